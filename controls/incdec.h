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

#include "controls/incdec_data.h"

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

/* Moves the value by `delta` (+1 or -1) and sends the parent the WM_VSCROLL
 * notification. */
void IncDecStep(HWND wnd, LONG delta);

LRESULT CALLBACK IncDecWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Class-wide interaction state: the mouse and the keyboard never work on up/
 * down controls at the same time. */
extern BOOL incDecMouseTracking; /* a mouse press on a half runs; arrow keys are ignored */
extern BOOL incDecKeyHeld;       /* an arrow key press was handled, no key release seen yet */

#endif
