/* The main mixer window: its dialog procedure, the set-up of its controls,
 * its commands and menu marks. */
#ifndef KV_APP_MAIN_WINDOW_H
#define KV_APP_MAIN_WINDOW_H

#include <windows.h>

/* The window that had the focus when the main window was last deactivated. */
extern HWND savedFocus;
/* The side of the Recording Control dialog that the focus keys address:
 * 0 for "Left In", 7 for "Right In". */
extern int recordSide;
/* The source labels 210-213, in the main window's client coordinates. */
extern RECT recordLabelRect;
/* The Gain and Output group boxes, in the main window's client coordinates. */
extern HRGN gainOutputRegion;
/* The table "appAccelerators", loaded when the main window initialises. */
extern HACCEL accelerators;

INT_PTR CALLBACK MainDlgProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Ranges, steps and mark colours of the main window's controls. */
void InitMainControls();
/* recordLabelRect and gainOutputRegion, once the window is in place. */
void ComputeLayout();

/* WM_COMMAND of the main window: the id in the low word, a check box's new
 * state in the high word. */
void MainCommand(WPARAM wParam, LPARAM lParam);
/* Ctrl+N / Ctrl+F: switches the focused check box on (1) or off (0) and
 * tells its window, as a click would. */
void SetFocusedCheckBox(int on);
void ToggleSliderLock();
void ToggleAlwaysOnTop();

/* The main window's menu item of `command`: check mark and greying. */
void CheckMenuCommand(UINT command);
void UncheckMenuCommand(UINT command);
void EnableMenuCommand(UINT command);
void GrayMenuCommand(UINT command);

/* The main window's paint and its title for the current show state. */
void PaintMainWindow(HWND wnd);
void SetMainTitle(HWND wnd);

#endif
