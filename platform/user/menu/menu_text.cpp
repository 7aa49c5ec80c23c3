// Menu labels through the text engine.
#include "user/menu/menu_text.h"

namespace kv::user::menu {
namespace {

// Until the text engine draws glyphs, a label takes the dialog font's
// average cell per character and draws nothing.
constexpr int kCellWidth = 6;
constexpr int kCellHeight = 13;

int VisibleLength(const std::string &label) {
    int n = 0;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) ++i;
        ++n;
    }
    return n;
}

}  // namespace

std::string LabelOf(const std::string &text) { return text.substr(0, text.find('\t')); }

std::string ShortcutOf(const std::string &text) {
    size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

SIZE MeasureLabel(HDC, const std::string &label) { return SIZE{kCellWidth * VisibleLength(label), kCellHeight}; }

void DrawLabel(HDC, const RECT &, const std::string &, COLORREF, bool) {}

}  // namespace kv::user::menu
