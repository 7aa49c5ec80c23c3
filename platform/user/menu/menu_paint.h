// Drawing a menu bar and a pop-up menu in the classic look.  Internal to
// the platform library.
#pragma once

#include "windows.h"

namespace kv::user::menu {

// Draws the whole pop-up `menu` on `dc`, whose (0, 0) is the pop-up
// window's top-left corner.
void PaintPopup(HDC dc, HMENU menu);

}  // namespace kv::user::menu
