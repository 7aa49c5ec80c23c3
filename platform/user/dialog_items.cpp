// Text of a dialog's controls by id, and a window's placement.
#include <algorithm>

#include "user/user_internal.h"

using namespace kv::user;

KV_API BOOL WINAPI SetDlgItemTextA(HWND dlg, int id, LPCSTR text) {
    HWND item = GetDlgItem(dlg, id);
    return item != nullptr ? SetWindowTextA(item, text) : FALSE;
}

KV_API UINT WINAPI GetDlgItemTextA(HWND dlg, int id, LPSTR buffer, int size) {
    HWND item = GetDlgItem(dlg, id);
    if (item == nullptr) {
        if (buffer != nullptr && size > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(item, buffer, size));
}

// The normal rectangle is in the same screen coordinates MoveWindow takes, so
// a window closed while minimised or maximised reopens where it was.
KV_API BOOL WINAPI GetWindowPlacement(HWND wnd, WINDOWPLACEMENT *placement) {
    Window *w = Find(wnd);
    if (w == nullptr || w->foreign || placement == nullptr) return FALSE;
    placement->flags = 0;
    placement->showCmd = (w->style & WS_MINIMIZE)   ? SW_SHOWMINIMIZED
                         : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                                     : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    RECT r = (w->style & WS_MAXIMIZE) ? w->restoreRect : w->rect;
    placement->rcNormalPosition = r;
    return TRUE;
}
