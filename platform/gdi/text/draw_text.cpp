// DrawTextA: text laid out in a rectangle.
#include <algorithm>
#include <cstring>

#include "gdi/text/text_layout.h"

using namespace kv::gdi;
using namespace kv::gdi::text;

namespace {

// Works in 64 bits so that wide rectangles cannot overflow. DT_CENTER is tested first, so it wins
// over DT_RIGHT. It splits the spare width evenly: a rect from 0 to 100 and a 40-pixel line give a
// left of 30, while DT_RIGHT gives 60.
int64_t LineLeft(const RECT &rect, int lineWidth, UINT flags) {
    if ((flags & DT_CENTER) != 0) return rect.left + (int64_t{rect.right} - rect.left - lineWidth) / 2;
    if ((flags & DT_RIGHT) != 0) return int64_t{rect.right} - lineWidth;
    return rect.left;
}

// Only single-line text moves vertically; multiline text always starts at rect.top. With top 0,
// bottom 20 and 13-pixel lines, DT_VCENTER gives 7/2 = 3 and DT_BOTTOM gives 7.
int64_t FirstLineTop(const RECT &rect, int lineHeight, UINT flags) {
    if ((flags & DT_SINGLELINE) == 0) return rect.top;
    if ((flags & DT_VCENTER) != 0) return rect.top + (int64_t{rect.bottom} - rect.top - lineHeight) / 2;
    if ((flags & DT_BOTTOM) != 0) return int64_t{rect.bottom} - lineHeight;
    return rect.top;
}

}  // namespace

KV_API int WINAPI DrawTextA(HDC handle, LPCSTR text, int count, LPRECT rect, UINT format) {
    DcObject *dc = FindDc(handle);
    // Null text is accepted only with a count of 0; the layout then gets an empty view, not the
    // null pointer.
    if (dc == nullptr || rect == nullptr || (text == nullptr && count != 0)) return 0;
    const size_t length = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
    const TextFormat f = ReadFormat(format);
    const TextFont font = FontOf(*dc);
    const StrikeMetrics &m = font.strike->Metrics();
    const int lineHeight = m.Height() + ((f.flags & DT_EXTERNALLEADING) != 0 ? m.externalLeading : 0);
    // An inverted rectangle gives width 0, which wraps before every word that has a break point
    // ahead of it.
    const int width = static_cast<int>(std::clamp<int64_t>(int64_t{rect->right} - rect->left, 0, INT32_MAX));
    const std::vector<TextLine> lines =
        LayOutText(*font.strike, std::string_view(length == 0 ? "" : text, length), f, width);
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;

    // Only measures: right and bottom are set from the widest line and the line count, left and
    // top stay, and nothing is drawn.
    if ((f.flags & DT_CALCRECT) != 0) {
        int widest = 0;
        for (const TextLine &line : lines) widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + textHeight;
        return textHeight;
    }

    LineStyle style;
    style.glyphs = (f.flags & DT_PREFIXONLY) == 0;
    // The background is filled only in OPAQUE mode and only when glyphs are drawn, so
    // DT_PREFIXONLY never paints it.
    style.opaque = dc->state.bkMode == OPAQUE && style.glyphs;
    style.clip = (f.flags & DT_NOCLIP) != 0 ? nullptr : rect;
    const int64_t top = FirstLineTop(*rect, lineHeight, f.flags);
    int64_t y = top;
    for (const TextLine &line : lines) {
        DrawLine(*dc, font, LineLeft(*rect, line.width, f.flags), y, line, style);
        y += lineHeight;
    }
    // Returns the distance from rect.top to the bottom of the line: top 0, bottom 20 and
    // lineHeight 13 under DT_VCENTER give 3 + 13 = 16.
    if ((f.flags & DT_SINGLELINE) != 0 && (f.flags & (DT_VCENTER | DT_BOTTOM)) != 0) {
        return static_cast<int>(top + lineHeight - rect->top);
    }
    return textHeight;
}
