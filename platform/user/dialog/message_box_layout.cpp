// Message box geometry.
#include "user/dialog/message_box_layout.h"

#include <algorithm>

namespace kv::user {

// For text 200 x 30, a 32-pixel icon and two buttons: text at (56, 13), rows 156 wide, width 268,
// buttons at x 56 and 137 from y 56, and a client area of 268 x 91.
MessageBoxLayout LayOutMessageBox(SIZE textSize, int iconSize, int buttonCount) {
    MessageBoxLayout layout;
    int textLeft = kBoxMargin;
    // Without an icon its rectangle stays all zero, so it adds nothing to the content's bottom
    // edge.
    if (iconSize > 0) {
        layout.icon = RECT{kBoxMargin, kBoxMargin, kBoxMargin + iconSize, kBoxMargin + iconSize};
        textLeft = layout.icon.right + kBoxMargin;
    }
    // A text shorter than the icon stands centred beside it.
    int textTop = kBoxMargin;
    if (iconSize > textSize.cy) textTop += (iconSize - textSize.cy) / 2;
    layout.text = RECT{textLeft, textTop, textLeft + textSize.cx, textTop + textSize.cy};

    // std::max keeps the gap count at zero when there are no buttons.
    const int rowWidth = buttonCount * kBoxButtonWidth + std::max(buttonCount - 1, 0) * kBoxButtonGap;
    const int contentBottom = std::max(layout.text.bottom, layout.icon.bottom);
    // The box is wide enough for whichever is wider, the text or the button row.
    const int width = std::max(layout.text.right + kBoxMargin, rowWidth + 2 * kBoxMargin);
    const int rowTop = contentBottom + kBoxMargin;
    int x = (width - rowWidth) / 2;
    for (int i = 0; i < buttonCount; ++i) {
        layout.buttons.push_back(RECT{x, rowTop, x + kBoxButtonWidth, rowTop + kBoxButtonHeight});
        x += kBoxButtonWidth + kBoxButtonGap;
    }
    layout.client = SIZE{width, rowTop + kBoxButtonHeight + kBoxMargin};
    return layout;
}

RECT PlaceMessageBox(SIZE outer, const RECT &area, const RECT &screen) {
    int x = area.left + (area.right - area.left - outer.cx) / 2;
    int y = area.top + (area.bottom - area.top - outer.cy) / 2;
    // The box is clamped to the right edge first and then to the left one, so a box wider than
    // `screen` sits against its left edge; the same holds vertically.
    x = std::max(static_cast<int>(screen.left), std::min(x, static_cast<int>(screen.right) - outer.cx));
    y = std::max(static_cast<int>(screen.top), std::min(y, static_cast<int>(screen.bottom) - outer.cy));
    return RECT{x, y, x + outer.cx, y + outer.cy};
}

}  // namespace kv::user
