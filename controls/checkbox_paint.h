/* Painting of a QXCheckBox window (its WM_PAINT). */
#ifndef KV_CONTROLS_CHECKBOX_PAINT_H
#define KV_CONTROLS_CHECKBOX_PAINT_H

#include <windows.h>

/* Paints the update region from the window's current state: the parent's
 * background, the focus ring while focused, the sunken frame and, when the
 * state is exactly 1, the dot or the bitmap mark. */
void CheckBoxPaint(HWND wnd);

#endif
