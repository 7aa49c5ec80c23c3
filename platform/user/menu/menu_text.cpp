// Menu labels through the text engine, in the 8-point interface font
// (DEFAULT_GUI_FONT) as classic menus have it.  DrawTextA does the '&'
// prefixes: the mnemonic is underlined and "&&" shows one ampersand.
#include "user/menu/menu_text.h"

namespace kv::user::menu {
namespace {

// Draws or measures in the menu font, leaving the DC as it was.
class MenuFontScope {
public:
    explicit MenuFontScope(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    }
    ~MenuFontScope() { RestoreDC(dc_, saved_); }
    MenuFontScope(const MenuFontScope &) = delete;
    MenuFontScope &operator=(const MenuFontScope &) = delete;

private:
    HDC dc_;
    int saved_;
};

}  // namespace

std::string LabelOf(const std::string &text) { return text.substr(0, text.find('\t')); }

std::string ShortcutOf(const std::string &text) {
    size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

SIZE MeasureLabel(HDC dc, const std::string &label) {
    MenuFontScope font(dc);
    RECT r{0, 0, 0, 0};
    DrawTextA(dc, label.c_str(), static_cast<int>(label.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void DrawLabel(HDC dc, const RECT &box, const std::string &label, COLORREF color, bool alignRight) {
    MenuFontScope font(dc);
    SetTextColor(dc, color);
    SetBkMode(dc, TRANSPARENT);
    RECT r = box;
    DrawTextA(dc, label.c_str(), static_cast<int>(label.size()), &r,
              DT_SINGLELINE | DT_VCENTER | (alignRight ? DT_RIGHT : DT_LEFT));
}

}  // namespace kv::user::menu
