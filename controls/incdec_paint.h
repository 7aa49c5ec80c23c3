/* Painting of a QXIncDec window (its WM_PAINT). */
#ifndef KV_CONTROLS_INCDEC_PAINT_H
#define KV_CONTROLS_INCDEC_PAINT_H

#include <windows.h>

/* Paints the update region from the window's current press state: the
 * framed face, the separator and each half that meets the update rectangle,
 * raised or pushed, with its arrow, and the focus ring while the control has
 * the focus. */
void IncDecPaint(HWND wnd);

#endif
