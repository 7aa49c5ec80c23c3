// A plain menu band until menus draw themselves.

#include "user/menu/menu_bar_hooks.h"

namespace kv::user {

void PaintMenuBarHook(HWND, HMENU, HDC dc, const RECT &bar) {
    FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
}

void TrackMenuBarHook(HWND, int, bool, UINT) {}

int MenuBarItemAtHook(HWND, HMENU, const RECT &, POINT) { return -1; }

}  // namespace kv::user
