// The keyboard side of menus in DefWindowProcA: Alt pressed and released
// alone, F10 and Alt+letter become WM_SYSCOMMAND SC_KEYMENU; SC_KEYMENU
// opens the top-level window's menu.  Internal to the platform library.
#pragma once

#include "windows.h"

namespace kv::user::menu {

inline bool IsAltKey(WPARAM vk) { return vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU; }

// Default handling of WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP and
// WM_SYSCHAR for the menu keys and Alt+F4.
void DefaultMenuKey(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

// SC_KEYMENU: keyboard tracking of the menu bar of `wnd`'s top-level
// window, with the mnemonic character `ch` (0 for Alt alone or F10).
void KeyMenu(HWND wnd, LPARAM ch);

// A key pressed with Alt held was used (by an accelerator): releasing Alt
// then does not open the menu.
void ForgetMenuKeyPress();

}  // namespace kv::user::menu
