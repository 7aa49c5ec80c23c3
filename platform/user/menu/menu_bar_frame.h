// Where a frame's menu bar lies and how it is redrawn while a menu is
// tracked.  Internal to the platform library.
#pragma once

#include "user/user_internal.h"

namespace kv::user::menu {

// The band of the menu bar in screen coordinates (MenuBarRect gives it in
// window coordinates).
RECT BarScreenRect(Window *frame);

// Draws the frame's menu bar again at once (selection changes).
void RedrawBar(HWND frame);

}  // namespace kv::user::menu
