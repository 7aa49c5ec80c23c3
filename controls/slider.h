/* QXSlider: the program's slider window class.
 *
 * A slider shows a 4-pixel groove and a 10-pixel thumb.  The user moves it
 * with clicks on the track (auto-repeating while held), by dragging the
 * thumb and with the arrow keys; every such move is posted to the parent as
 * WM_VSCROLL (vertical) or WM_HSCROLL (horizontal) in the scroll-bar form:
 * scroll code in the low word of wParam, position in the high word, the
 * slider in lParam.  The owner drives it through the plain functions below;
 * what the owner does is never notified.
 *
 * Each window keeps its state in a moveable memory block whose handle is in
 * window long 0.  Every function below that takes a window changes nothing
 * and returns 0 when that block is missing or cannot be locked. */
#ifndef KV_CONTROLS_SLIDER_H
#define KV_CONTROLS_SLIDER_H

#include <windows.h>

#define SLIDER_CLASS_NAME "QXSlider"

/* Style bit: set for a vertical slider (maximum at the top), clear for a
 * horizontal one (minimum at the left). */
#define SLS_VERT 0x0001L

/* What the held mouse button is on (SliderGetPressState). */
#define PRESS_NONE 0
#define PRESS_TRACK_MIN 1 /* track, minimum side of the thumb */
#define PRESS_TRACK_MAX 2 /* track, maximum side of the thumb */
#define PRESS_THUMB 3     /* the thumb is being dragged */

/* Auto-repeat timers: the first delay, then the repeat period. */
#define SLIDER_TIMER_DELAY 1
#define SLIDER_TIMER_REPEAT 2
#define SLIDER_DELAY_MS 500
#define SLIDER_REPEAT_MS 125

/* Registers the class once per process; returns its atom, 0 on failure. */
ATOM SliderRegisterClass(HINSTANCE instance);
/* Creates a visible tab-stop slider child; vertical unless it is wider than
 * high.  Returns the window or NULL. */
HWND SliderCreate(int id, HWND parent, int x, int y, int width, int height);

LONG SliderGetPos(HWND wnd);
/* Stores `pos` when it lies in [min, max]; repaints the thumb when `repaint`
 * is non-zero and the position changed.  Returns the previous position, also
 * when `pos` was refused. */
LONG SliderSetPos(HWND wnd, LONG pos, BOOL repaint);
/* Moves by `delta`, clamped to the range, and repaints the thumb when it
 * moved.  Returns 1 when the position changed, else 0. */
BOOL SliderMovePos(HWND wnd, LONG delta);
/* The range packed as MAKELONG(min, max). */
DWORD SliderGetRange(HWND wnd);
/* Stores min and max as given and clamps the position into them, without
 * repainting.  Returns the previous range, packed. */
DWORD SliderSetRange(HWND wnd, LONG min, LONG max);
UINT SliderGetLineStep(HWND wnd);
UINT SliderSetLineStep(HWND wnd, UINT step);
UINT SliderGetPressState(HWND wnd);
UINT SliderSetPressState(HWND wnd, UINT state);

LRESULT CALLBACK SliderWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Class-wide interaction state: one press or held key at a time, which the
 * mouse capture and the keyboard focus guarantee. */
extern BOOL sliderTrackRepeat;   /* a track press with auto-repeat is under way */
extern BOOL sliderThumbDrag;     /* a thumb drag is under way */
extern BOOL sliderKeyStepped;    /* a handled key went down, no release seen yet */
extern LONG sliderGrabOffset;    /* thumb's leading edge to the grab point */
extern LONG sliderLastFeedbackY; /* top of the drawn drag feedback, -1 = none */
extern LONG sliderLastFeedbackX; /* left of the drawn drag feedback, -1 = none */
extern HCURSOR sliderSavedCursor; /* the cursor the drag hid */

#endif
