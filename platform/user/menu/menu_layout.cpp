/*
 * Works out where menu items lie by measuring their labels on a screen DC. BarItemRects lines bar
 * items up left to right, LayoutPopup stacks pop-up items under one shared width, and ItemAt
 * hit-tests either list of rectangles.
 */
#include "user/menu/menu_layout.h"

#include <algorithm>

#include "user/menu/menu.h"
#include "user/menu/menu_text.h"

namespace kv::user::menu {
namespace {

// Labels are measured on a screen DC, in the font menus draw with.
struct MeasureDC {
    // The destructor releases the DC, so every return after construction gives it back.
    HDC dc = GetDC(nullptr);
    ~MeasureDC() { ReleaseDC(nullptr, dc); }
};

}  // namespace

std::vector<RECT> BarItemRects(HMENU menu, const RECT &bar) {
    std::vector<RECT> rects;
    Menu *m = Find(menu);
    // An unknown handle gives an empty list.
    if (m == nullptr) return rects;
    MeasureDC measure;
    int x = bar.left;
    for (const Item &item : m->items) {
        int width = MeasureLabel(measure.dc, LabelOf(item.text)).cx + 2 * kBarItemPadding;
        // A separator still gets a zero-width rectangle, so indices stay aligned with items.
        if (item.IsSeparator()) width = 0;
        rects.push_back(RECT{x, bar.top, x + width, bar.bottom});
        x += width;
    }
    return rects;
}

PopupLayout LayoutPopup(HMENU menu) {
    PopupLayout layout;
    Menu *m = Find(menu);
    if (m == nullptr) return layout;
    MeasureDC measure;
    int labelWidth = 0, shortcutWidth = 0;
    for (const Item &item : m->items) {
        if (item.IsSeparator()) continue;
        labelWidth = std::max<int>(labelWidth, MeasureLabel(measure.dc, LabelOf(item.text)).cx);
        std::string shortcut = ShortcutOf(item.text);
        if (!shortcut.empty()) shortcutWidth = std::max<int>(shortcutWidth, MeasureLabel(measure.dc, shortcut).cx);
    }
    // Example: label 60 and shortcut 30 give 18+60+16+30+18 = 142; with no shortcut, 18+60+18 =
    // 96.
    int inner = kCheckColumn + labelWidth + (shortcutWidth > 0 ? kShortcutGap + shortcutWidth : 0) + kPopupRightMargin;
    int y = kPopupBorder;
    for (const Item &item : m->items) {
        int height = item.IsSeparator() ? kPopupSeparatorHeight : kPopupItemHeight;
        layout.items.push_back(RECT{kPopupBorder, y, kPopupBorder + inner, y + height});
        y += height;
    }
    // Two items and a separator: y ends at 3+18+18+8 = 47, so the height is 50.
    layout.size = SIZE{inner + 2 * kPopupBorder, y + kPopupBorder};
    return layout;
}

int ItemAt(const std::vector<RECT> &rects, POINT pt) {
    for (size_t i = 0; i < rects.size(); ++i) {
        const RECT &r = rects[i];
        // Right and bottom edges are exclusive, and the first match wins.
        if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kv::user::menu
