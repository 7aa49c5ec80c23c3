// The classic look: a light grey band or box, black labels with the
// mnemonic underlined, the selected item in the highlight colours, greyed
// items in the grey text colour, check marks, etched separators, and a
// raised edge around a pop-up.  Everything is filled with the system colour
// brushes, so a paint creates no drawing object.
#include <algorithm>

#include "user/menu/menu.h"
#include "user/menu/menu_bar_hooks.h"
#include "user/menu/menu_layout.h"
#include "user/menu/menu_paint.h"
#include "user/menu/menu_text.h"

namespace kv::user::menu {
namespace {

void Fill(HDC dc, int left, int top, int right, int bottom, int colour) {
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, GetSysColorBrush(colour));
}

// The pair of colours an item is drawn in.
int TextColourOf(const Item &item) {
    if (item.flags & MF_HILITE) return COLOR_HIGHLIGHTTEXT;
    return item.Disabled() ? COLOR_GRAYTEXT : COLOR_MENUTEXT;
}

// A check mark of 7 x 7 pixels, three pixels thick, centred at (cx, cy).
void DrawCheckMark(HDC dc, int cx, int cy, int colour) {
    // The mark's columns: the top of each three-pixel stroke.
    static const int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
    int left = cx - 3, top = cy - 3;
    for (int i = 0; i < 7; ++i) Fill(dc, left + i, top + kTop[i], left + i + 1, top + kTop[i] + 3, colour);
}

// The radio mark: a round dot of 6 x 6 pixels centred at (cx, cy).
void DrawRadioMark(HDC dc, int cx, int cy, int colour) {
    static const int kHalfWidth[6] = {1, 2, 3, 3, 2, 1};
    for (int row = 0; row < 6; ++row) {
        int y = cy - 3 + row;
        Fill(dc, cx - kHalfWidth[row], y, cx + kHalfWidth[row], y + 1, colour);
    }
}

void DrawEdge(HDC dc, int width, int height) {
    // Outer lines: light at the top and left, dark at the bottom and right.
    Fill(dc, 0, 0, width, 1, COLOR_MENU);
    Fill(dc, 0, 0, 1, height, COLOR_MENU);
    Fill(dc, 0, height - 1, width, height, COLOR_WINDOWFRAME);
    Fill(dc, width - 1, 0, width, height, COLOR_WINDOWFRAME);
    // Inner lines: white and grey.
    Fill(dc, 1, 1, width - 1, 2, COLOR_BTNHIGHLIGHT);
    Fill(dc, 1, 1, 2, height - 1, COLOR_BTNHIGHLIGHT);
    Fill(dc, 1, height - 2, width - 1, height - 1, COLOR_BTNSHADOW);
    Fill(dc, width - 2, 1, width - 1, height - 1, COLOR_BTNSHADOW);
}

void DrawPopupItem(HDC dc, const Item &item, const RECT &r) {
    if (item.IsSeparator()) {
        int mid = (r.top + r.bottom) / 2 - 1;
        Fill(dc, r.left + 1, mid, r.right - 1, mid + 1, COLOR_BTNSHADOW);
        Fill(dc, r.left + 1, mid + 1, r.right - 1, mid + 2, COLOR_BTNHIGHLIGHT);
        return;
    }
    if (item.flags & MF_HILITE) Fill(dc, r.left, r.top, r.right, r.bottom, COLOR_HIGHLIGHT);
    int colour = TextColourOf(item);
    if (item.flags & MF_CHECKED) {
        int cx = r.left + kCheckColumn / 2, cy = (r.top + r.bottom) / 2;
        if (item.flags & MFT_RADIOCHECK) DrawRadioMark(dc, cx, cy, colour);
        else DrawCheckMark(dc, cx, cy, colour);
    }
    RECT label{r.left + kCheckColumn, r.top, r.right - kPopupRightMargin, r.bottom};
    DrawLabel(dc, label, LabelOf(item.text), GetSysColor(colour));
    std::string shortcut = ShortcutOf(item.text);
    if (!shortcut.empty()) DrawLabel(dc, label, shortcut, GetSysColor(colour), true);
    if (item.IsPopup()) {
        // The arrow of a cascading item: a small triangle pointing right.
        int cx = r.right - kPopupRightMargin / 2, cy = (r.top + r.bottom) / 2;
        for (int i = 0; i < 4; ++i) Fill(dc, cx - 2 + i, cy - 3 + i, cx - 1 + i, cy + 4 - i, colour);
    }
}

}  // namespace

void PaintPopup(HDC dc, HMENU menu) {
    Menu *m = Find(menu);
    if (m == nullptr) return;
    PopupLayout layout = LayoutPopup(menu);
    Fill(dc, 0, 0, layout.size.cx, layout.size.cy, COLOR_MENU);
    DrawEdge(dc, layout.size.cx, layout.size.cy);
    for (size_t i = 0; i < m->items.size(); ++i) DrawPopupItem(dc, m->items[i], layout.items[i]);
}

}  // namespace kv::user::menu

namespace kv::user {

void PaintMenuBarHook(HWND, HMENU menu, HDC dc, const RECT &bar) {
    RECT band = bar;
    FillRect(dc, &band, GetSysColorBrush(COLOR_MENU));
    menu::Menu *m = menu::Find(menu);
    if (m == nullptr) return;
    std::vector<RECT> rects = menu::BarItemRects(menu, bar);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const menu::Item &item = m->items[i];
        RECT r = rects[i];
        if (item.IsSeparator() || r.left >= bar.right) continue;
        r.right = std::min(r.right, bar.right);
        if (item.flags & MF_HILITE) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        RECT label{r.left + menu::kBarItemPadding, r.top, r.right - menu::kBarItemPadding, r.bottom};
        menu::DrawLabel(dc, label, menu::LabelOf(item.text), GetSysColor(menu::TextColourOf(item)));
    }
}

int MenuBarItemAtHook(HWND, HMENU menu, const RECT &bar, POINT windowPt) {
    if (windowPt.x < bar.left || windowPt.x >= bar.right || windowPt.y < bar.top || windowPt.y >= bar.bottom) {
        return -1;
    }
    menu::Menu *m = menu::Find(menu);
    if (m == nullptr) return -1;
    int at = menu::ItemAt(menu::BarItemRects(menu, bar), windowPt);
    return at >= 0 && !m->items[static_cast<size_t>(at)].IsSeparator() ? at : -1;
}

}  // namespace kv::user
