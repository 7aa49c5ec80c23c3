// Where the items of a menu bar and of a pop-up menu lie.  Geometry only;
// the drawing is in menu_paint.cpp.  Internal to the platform library.
#pragma once

#include <vector>

#include "windows.h"

namespace kv::user::menu {

// The pop-up frame: a raised edge of two lines and a line of menu colour.
constexpr int kPopupBorder = 3;
constexpr int kPopupItemHeight = 18;
constexpr int kPopupSeparatorHeight = 8;
constexpr int kCheckColumn = 18;    // left of the labels, where check marks go
constexpr int kPopupRightMargin = 18;
constexpr int kShortcutGap = 16;    // between a label and its accelerator text
constexpr int kBarItemPadding = 6;  // either side of a bar item's label

// The bar items' rectangles in the coordinates of `bar`, left to right.
std::vector<RECT> BarItemRects(HMENU menu, const RECT &bar);

struct PopupLayout {
    SIZE size{0, 0};           // the whole pop-up window
    std::vector<RECT> items;   // in the pop-up window's coordinates
};
PopupLayout LayoutPopup(HMENU menu);

// The index of the rectangle holding `pt`, or -1.
int ItemAt(const std::vector<RECT> &rects, POINT pt);

}  // namespace kv::user::menu
