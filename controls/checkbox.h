/* QXCheckBox: the program's two-state switch window class.
 *
 * A small square with a sunken one-pixel frame that shows a filled dot in
 * its mark colour while it is on.  A left-button press or the space bar
 * toggles it; every toggle is sent to the parent at once as WM_COMMAND with
 * the control id in the low word of wParam, the new state in the high word
 * and the control in lParam.  What the owner sets through the functions
 * below is never notified.
 *
 * Each window keeps its state in a moveable memory block whose handle is in
 * window long 0 (checkbox_data.h, whose accessors are the owner's functions
 * too).  Every function that takes a window changes nothing and returns 0
 * when that block is missing or cannot be locked (except
 * CheckBoxSetBitmapName, which then returns 1). */
#ifndef KV_CONTROLS_CHECKBOX_H
#define KV_CONTROLS_CHECKBOX_H

#include <windows.h>

#include "controls/checkbox_data.h"

#define CHECKBOX_CLASS_NAME "QXCheckBox"

/* Registers the class; returns its atom, 0 on failure. */
ATOM CheckBoxRegisterClass(HINSTANCE instance);
/* Creates a visible tab-stop check box child of `parent`, with the parent's
 * instance.  Returns the window or NULL. */
HWND CheckBoxCreate(int id, HWND parent, int x, int y, int width, int height);

/* The user's toggle: inverts the state (any non-zero state turns off) and
 * sends the parent the WM_COMMAND notification with the new state. */
void CheckBoxToggle(HWND wnd);

LRESULT CALLBACK CheckBoxWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

#endif
