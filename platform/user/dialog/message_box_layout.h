// Where the parts of a message box go, in pixels of its client area: the
// icon at the top left, the text to its right, the buttons centred in a row
// below both.  Internal to the platform library.
#pragma once

#include <vector>

#include "windows.h"

namespace kv::user {

constexpr int kBoxMargin = 12;
constexpr int kBoxButtonWidth = 75;   // 50 x 14 dialog units
constexpr int kBoxButtonHeight = 23;
constexpr int kBoxButtonGap = 6;
constexpr int kBoxTextWidthLimit = 400;  // text wider than this wraps

struct MessageBoxLayout {
    SIZE client{0, 0};
    RECT icon{0, 0, 0, 0};  // empty without an icon
    RECT text{0, 0, 0, 0};
    std::vector<RECT> buttons;
};

// `textSize` is the wrapped text's extent; `iconSize` 0 for no icon.
MessageBoxLayout LayOutMessageBox(SIZE textSize, int iconSize, int buttonCount);

// The box's screen rectangle, centred on `area` (the owner's window or the
// screen) and kept on `screen`.
RECT PlaceMessageBox(SIZE outer, const RECT &area, const RECT &screen);

}  // namespace kv::user
