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

#endif
