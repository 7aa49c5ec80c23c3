// The outer size of a dialog for the client size its template gives.
// Internal to the platform library.
#pragma once

#include "windows.h"

namespace kv::user {

// The frame the host puts around a window of these styles, and the menu
// bar when the dialog has a menu.
inline SIZE OuterSizeForClient(DWORD style, DWORD exStyle, bool hasMenu, SIZE client) {
    RECT r{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&r, style, hasMenu ? TRUE : FALSE, exStyle);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace kv::user
