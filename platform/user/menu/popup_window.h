// The window of one open pop-up menu: a top-level window of the menu class
// "#32768", owned by the menu's window, never activated.  Internal to the
// platform library.
#pragma once

#include "windows.h"

namespace kv::user::menu {

constexpr const char *kPopupMenuClass = "#32768";

// Creates and shows the window of `menu` with its client area at the
// screen rectangle `client`.
HWND OpenPopupWindow(HWND owner, HMENU menu, const RECT &client);

}  // namespace kv::user::menu
