/*
 * Defines the shell's globals; options stay 0 until RestoreOptions reads them.
 */
#include "app/shell_state.h"

HINSTANCE appInstance = GetModuleHandleA(nullptr);
HWND mainWindow = nullptr;
HWND recordDialog = nullptr;

WORD SliderLock = 0;
WORD SaveOnExit = 0;
WORD AlwaysOnTop = 0;

int recordSettingsUsed = 0;
