// The menu bar of a top-level window: its drawing and hit testing, called
// by the non-client code, and the entry to tracking it.  Internal to the
// platform library.
#pragma once

#include "windows.h"

namespace kv::user {

// Draws `menu` in the band `bar`; `dc` draws on the frame's surface in
// window coordinates ((0, 0) is the window's outer top-left corner).
void PaintMenuBar(HWND frame, HMENU menu, HDC dc, const RECT &bar);

// The position of the bar item under `windowPt` (window coordinates), or
// -1 when there is none.
int MenuBarItemAt(HMENU menu, const RECT &bar, POINT windowPt);

// Runs the modal tracking of `frame`'s menu bar: from a press on bar item
// `item` (mouse), or from the keyboard with `ch` the mnemonic typed with
// Alt (0 for Alt alone or F10: the first item is selected).
void TrackMenuBar(HWND frame, int item, bool byKeyboard, UINT ch);

}  // namespace kv::user
