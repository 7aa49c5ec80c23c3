// What the window core asks of the menus: drawing the menu bar of a frame
// and starting to track it.  Internal to the platform library.
#pragma once

#include "windows.h"

namespace kv::user {

// Draws the menu bar `menu` of `frame` in `bar` (window coordinates of the
// window DC `dc`).
void PaintMenuBarHook(HWND frame, HMENU menu, HDC dc, const RECT &bar);

// Starts modal tracking of the menu bar of `frame`: by the mouse on `item`,
// or by the keyboard (`ch` the mnemonic typed with Alt, 0 for Alt alone or
// F10).
void TrackMenuBarHook(HWND frame, int item, bool byKeyboard, UINT ch);

// The bar item under `windowPt` (window coordinates), or -1.
int MenuBarItemAtHook(HWND frame, HMENU menu, const RECT &bar, POINT windowPt);

}  // namespace kv::user
