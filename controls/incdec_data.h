/* The state of one QXIncDec window: its moveable block (window long 0) and
 * the accessors that read or change one field per lock.  Each changes
 * nothing and returns 0 when the window has no block or it cannot be
 * locked.  Neither the input nor the paint keeps any state of its own. */
#ifndef KV_CONTROLS_INCDEC_DATA_H
#define KV_CONTROLS_INCDEC_DATA_H

#include <windows.h>

#include "controls/incdec_geometry.h"

/* Attaches a zero-filled block at creation (the window long stays 0 when
 * that fails); FreeControlBlock frees it at destruction. */
void IncDecAllocBlock(HWND wnd);

LONG IncDecGetValue(HWND wnd);
/* Stores `value` only when min <= value <= max; no repaint, no
 * notification.  Returns the previous value, also when `value` is refused. */
LONG IncDecSetValue(HWND wnd, LONG value);
/* The range packed as MAKELONG(min, max). */
DWORD IncDecGetRange(HWND wnd);
/* Stores both bounds, then raises the value to min when below it and after
 * that lowers it to max when above it (so with min above max it becomes
 * max).  Returns the previous range, packed. */
DWORD IncDecSetRange(HWND wnd, LONG min, LONG max);
/* value + delta, clamped the same way, becomes the value.  Returns 1 when
 * the value changed, else 0. */
BOOL IncDecMoveValue(HWND wnd, LONG delta);
/* INCDEC_PRESS_NONE, INCDEC_PRESS_LOWER or INCDEC_PRESS_UPPER. */
LONG IncDecGetPressState(HWND wnd);
/* Stores the state without repainting; returns the previous one. */
LONG IncDecSetPressState(HWND wnd, LONG state);

/* The halves of the window's client area, as its input and paint see them. */
IncDecLayout IncDecHalves(HWND wnd);

#endif
