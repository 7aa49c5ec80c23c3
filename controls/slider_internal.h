/* What the slider's own source files share: the state block's allocation,
 * the press state with its success reported, the window's geometry, and the
 * thumb repaint. */
#ifndef KV_CONTROLS_SLIDER_INTERNAL_H
#define KV_CONTROLS_SLIDER_INTERNAL_H

#include <windows.h>

#include "controls/slider_geometry.h"

BOOL SliderIsVertical(HWND wnd);
/* Client size and orientation, read anew at each use. */
SliderFrame SliderFrameOf(HWND wnd);
RECT SliderThumbRect(HWND wnd, LONG pos);
RECT SliderGrooveRect(HWND wnd);

/* Attaches a state block of the slider's size at creation (the window long
 * stays 0 when that fails); FreeControlBlock frees it at destruction. */
void SliderAllocBlock(HWND wnd);
/* FALSE when the block is missing or cannot be locked. */
BOOL SliderReadPressState(HWND wnd, UINT *state);
BOOL SliderSwapPressState(HWND wnd, UINT state, UINT *previous);
/* The stored minimum, signed (the packed range holds its low word). */
LONG SliderGetMin(HWND wnd);

/* Repaints the old and the new thumb at once and moves the caret along. */
void SliderRepaintMove(HWND wnd, LONG oldPos, LONG newPos);

/* WM_PAINT. */
void SliderPaint(HWND wnd);

#endif
