/* The shell's globals that the rest of the program reads. */
#ifndef KV_APP_SHELL_STATE_H
#define KV_APP_SHELL_STATE_H

#include <windows.h>

/* The program's instance handle: its string table is registered under it. */
extern HINSTANCE appInstance;
/* The main mixer window; null until it exists. */
extern HWND mainWindow;
/* The Recording Control dialog; null while it is closed. */
extern HWND recordDialog;

/* The user's options, kept as the low 16 bits of what the settings file
 * held until a command sets them to 0 or 1; not 0 means on. */
extern WORD SliderLock;  /* a slider move also moves its left/right partner */
extern WORD SaveOnExit;  /* only the value 1 saves the settings at close */
extern WORD AlwaysOnTop; /* the main window stays above other windows */

/* Set once the Recording Control dialog has been opened in this run: only
 * then does the model hold recording values read from the card, so only
 * then are they saved. */
extern int recordSettingsUsed;

#endif
