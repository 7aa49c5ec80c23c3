#include "app/shell_state.h"

HINSTANCE appInstance = GetModuleHandleA(nullptr);
HWND mainWindow = nullptr;
HWND recordDialog = nullptr;
