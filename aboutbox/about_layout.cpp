// Where the box's parts lie: the icon at the top left, the text lines to
// its right, the OK button centred at the bottom.
#include "aboutbox/about_box.h"

namespace qx {
namespace {

constexpr int kMargin = 16;
constexpr int kIconSize = 32;
constexpr int kTextLeft = kMargin + kIconSize + 16;
constexpr int kLineHeight = 18;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kFocusInset = 4;

}  // namespace

POINT IconPosition() { return POINT{kMargin, kMargin}; }

RECT TextLineRect(size_t line) {
    const int top = kMargin + static_cast<int>(line) * kLineHeight;
    return RECT{kTextLeft, top, kClientWidth - kMargin, top + kLineHeight};
}

RECT ButtonRect() {
    const int left = (kClientWidth - kButtonWidth) / 2;
    const int top = kClientHeight - kMargin - kButtonHeight;
    return RECT{left, top, left + kButtonWidth, top + kButtonHeight};
}

RECT FocusRect() {
    RECT r = ButtonRect();
    return RECT{r.left + kFocusInset, r.top + kFocusInset, r.right - kFocusInset, r.bottom - kFocusInset};
}

}  // namespace qx
