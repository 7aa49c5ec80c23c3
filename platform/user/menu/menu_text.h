// How menus measure and draw their labels: the one place that knows the
// text engine.  A label is an item's text up to its tab; '&' marks the
// mnemonic, drawn underlined, and "&&" is a plain ampersand.  Internal to
// the platform library.
#pragma once

#include <string>

#include "windows.h"

namespace kv::user::menu {

// The label before the tab, and the accelerator text after it ("" when none).
std::string LabelOf(const std::string &text);
std::string ShortcutOf(const std::string &text);

// The size the label takes when drawn.
SIZE MeasureLabel(HDC dc, const std::string &label);

// Draws the label in `box`, vertically centred, left-aligned (or against
// the right edge), in `color` on the background already there.
void DrawLabel(HDC dc, const RECT &box, const std::string &label, COLORREF color, bool alignRight = false);

}  // namespace kv::user::menu
