// System colours: the classic Windows scheme, fixed.
#include <array>

#include "gdi/objects.h"

namespace kv::gdi {
namespace {

constexpr std::array<COLORREF, 25> kSysColors = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT (selection background)
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // 21: dark 3-D shadow
    RGB(223, 223, 223),  // 22: 3-D light
    RGB(0, 0, 0),        // 23: tooltip text
    RGB(255, 255, 225),  // 24: tooltip background
};

bool Known(int index) { return index >= 0 && static_cast<size_t>(index) < kSysColors.size(); }

}  // namespace

HBRUSH SysColorBrush(int index) {
    static std::array<HBRUSH, kSysColors.size()> brushes{};
    if (!Known(index)) return nullptr;
    HBRUSH &brush = brushes[static_cast<size_t>(index)];
    if (brush == nullptr) {
        auto b = std::make_unique<BrushObject>(BS_SOLID, kSysColors[static_cast<size_t>(index)]);
        b->stock = true;
        brush = static_cast<HBRUSH>(AddObject(std::move(b)));
    }
    return brush;
}

}  // namespace kv::gdi

KV_API DWORD WINAPI GetSysColor(int index) {
    return kv::gdi::Known(index) ? kv::gdi::kSysColors[static_cast<size_t>(index)] : 0;
}

KV_API HBRUSH WINAPI GetSysColorBrush(int index) { return kv::gdi::SysColorBrush(index); }
