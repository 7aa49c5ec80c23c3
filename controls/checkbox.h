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
 * window long 0.  Every function below that takes a window changes nothing
 * and returns 0 when that block is missing or cannot be locked (except
 * CheckBoxSetBitmapName, which then returns 1). */
#ifndef KV_CONTROLS_CHECKBOX_H
#define KV_CONTROLS_CHECKBOX_H

#include <windows.h>

#define CHECKBOX_CLASS_NAME "QXCheckBox"

/* Size of the bitmap-name field, terminator included. */
#define CHECKBOX_BITMAP_NAME_SIZE 16

/* Registers the class; returns its atom, 0 on failure. */
ATOM CheckBoxRegisterClass(HINSTANCE instance);
/* Creates a visible tab-stop check box child of `parent`, with the parent's
 * instance.  Returns the window or NULL. */
HWND CheckBoxCreate(int id, HWND parent, int x, int y, int width, int height);

/* 0 off, 1 on; any other stored value shows no mark. */
LONG CheckBoxGetCheck(HWND wnd);
/* Stores the state and, when it changed, repaints the inside at once.
 * Returns the previous state. */
LONG CheckBoxSetCheck(HWND wnd, LONG state);
COLORREF CheckBoxGetMarkColor(HWND wnd);
/* Stores the dot colour and, when it changed, repaints the inside at once.
 * Returns the previous colour. */
COLORREF CheckBoxSetMarkColor(HWND wnd, COLORREF color);
/* Copies the bitmap name into `buffer` (at least CHECKBOX_BITMAP_NAME_SIZE
 * bytes), which is emptied first; returns `buffer`. */
LPSTR CheckBoxGetBitmapName(HWND wnd, LPSTR buffer);
/* Names a bitmap resource of the window's instance to draw as the mark in
 * place of the dot; an empty name goes back to the dot.  Nothing is
 * repainted.  Returns 0 when stored, 1 when the window has no block or the
 * name is refused: a NULL name, or one longer than 15 characters (cutting it
 * short would name some other resource). */
int CheckBoxSetBitmapName(HWND wnd, LPCSTR name);
/* The user's toggle: inverts the state (any non-zero state turns off) and
 * sends the parent the WM_COMMAND notification with the new state. */
void CheckBoxToggle(HWND wnd);

LRESULT CALLBACK CheckBoxWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

#endif
