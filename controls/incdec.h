/* QXIncDec: the program's up/down button pair.
 *
 * A framed box split into an upper half with an up arrow and a lower half
 * with a down arrow.  It holds an integer value in a range without showing
 * it.  Each press of a half, each auto-repeat tick while a half is held with
 * the mouse (200 ms, then every 60 ms) and each press or keyboard repeat of
 * VK_UP or VK_DOWN moves the value by one and is sent to the parent as
 * WM_VSCROLL: SB_THUMBTRACK with the new value in the high word of wParam,
 * or SB_TOP (at the maximum) / SB_BOTTOM (at the minimum) with 0 when the
 * value cannot move; lParam is the control.  What the owner sets through the
 * functions below is never notified.
 *
 * Each window keeps its state in a moveable memory block whose handle is in
 * window long 0.  Every function below that takes a window changes nothing
 * and returns 0 when that block is missing or cannot be locked. */
#ifndef KV_CONTROLS_INCDEC_H
#define KV_CONTROLS_INCDEC_H

#include <windows.h>

#include "controls/incdec_geometry.h"

#define INCDEC_CLASS_NAME "QXIncDec"

/* Auto-repeat of a held half: the first delay, then the repeat period. */
#define INCDEC_TIMER_DELAY 1
#define INCDEC_TIMER_REPEAT 2
#define INCDEC_DELAY_MS 200
#define INCDEC_REPEAT_MS 60

/* Registers the class; returns its atom, 0 on failure. */
ATOM IncDecRegisterClass(HINSTANCE instance);
/* Creates a visible tab-stop up/down child of `parent`, with the parent's
 * instance.  Returns the window or NULL. */
HWND IncDecCreate(int id, HWND parent, int x, int y, int width, int height);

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
/* Moves the value by `delta` (+1 or -1) and sends the parent the WM_VSCROLL
 * notification. */
void IncDecStep(HWND wnd, LONG delta);
/* The halves of the window's client area, as its input and paint see them. */
IncDecLayout IncDecHalves(HWND wnd);

LRESULT CALLBACK IncDecWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Class-wide interaction state: the mouse and the keyboard never work on up/
 * down controls at the same time. */
extern BOOL incDecMouseTracking; /* a mouse press on a half runs; arrow keys are ignored */
extern BOOL incDecKeyHeld;       /* an arrow key press was handled, no key release seen yet */

#endif
