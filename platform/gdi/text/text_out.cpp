// TextOutA, ExtTextOutA, the text alignment, extents and metrics.
#include <cstring>

#include "gdi/raster.h"
#include "gdi/text/text_line.h"

using namespace kv::gdi;
using namespace kv::gdi::text;

namespace {

// The cell's top-left corner for text of `width` drawn at (x, y) with the
// DC's alignment.
POINT CellOrigin(const DcObject &dc, const StrikeMetrics &m, int64_t x, int64_t y, int width) {
    // TA_CENTER and TA_BASELINE each span two bits that include TA_RIGHT and TA_BOTTOM, so each is
    // tested whole before its one-bit partner. Centred text of width 41 at x 100 starts at 80;
    // baseline-aligned text moves up by the ascent so its baseline lands on y.
    const UINT align = dc.state.textAlign;
    if ((align & TA_CENTER) == TA_CENTER) {
        x -= width / 2;
    } else if ((align & TA_RIGHT) != 0) {
        x -= width;
    }
    if ((align & TA_BASELINE) == TA_BASELINE) {
        y -= m.ascent;
    } else if ((align & TA_BOTTOM) != 0) {
        y -= m.Height();
    }
    return POINT{static_cast<LONG>(x), static_cast<LONG>(y)};
}

// Where text goes with TA_UPDATECP, and where the current position moves.
void UpdateCurrentPosition(DcObject &dc, int width) {
    const UINT align = dc.state.textAlign;
    // Centred text leaves the current position where it is; right-aligned text moves it left by
    // the width, any other text right by it.
    if ((align & TA_CENTER) == TA_CENTER) return;
    dc.state.position.x += (align & TA_RIGHT) != 0 ? -width : width;
}

BOOL Output(HDC handle, int x, int y, UINT options, const RECT *rect, LPCSTR text, int count, const INT *dx) {
    DcObject *dc = FindDc(handle);
    // A null text is accepted only with a count of 0.
    if (dc == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
    const bool hasRect = rect != nullptr && (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    // The opaque rectangle is filled before the count check, so a call with no characters still
    // paints it, and before the text, which then draws over it.
    if (hasRect && (options & ETO_OPAQUE) != 0) {
        Painter(*dc).Fill(rect->left, rect->top, rect->right, rect->bottom,
                          Ink{ToPixel(dc->state.bkColor), R2_COPYPEN});
    }
    if (count == 0) return TRUE;
    const TextFont font = FontOf(*dc);
    // With dx the line's width follows the program's spacing, and so does the alignment below.
    const TextLine line = PlaceRun(*font.strike, std::string_view(text, static_cast<size_t>(count)), dx);
    const bool updateCp = (dc->state.textAlign & TA_UPDATECP) != 0;
    const POINT at = updateCp ? dc->state.position : POINT{x, y};
    const POINT cell = CellOrigin(*dc, font.strike->Metrics(), at.x, at.y, line.width);
    LineStyle style;
    style.opaque = dc->state.bkMode == OPAQUE;
    // The clip applies only when ETO_CLIPPED comes with a rectangle; otherwise the text may reach
    // beyond rect.
    style.clip = hasRect && (options & ETO_CLIPPED) != 0 ? rect : nullptr;
    DrawLine(*dc, font, cell.x, cell.y, line, style);
    if (updateCp) UpdateCurrentPosition(*dc, line.width);
    return TRUE;
}

}  // namespace

KV_API UINT WINAPI SetTextAlign(HDC handle, UINT align) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return GDI_ERROR;
    const UINT previous = dc->state.textAlign;
    // Other bits are dropped; TA_RIGHT and TA_BOTTOM survive as parts of TA_CENTER and
    // TA_BASELINE. The old value comes back, or GDI_ERROR for an unknown DC.
    dc->state.textAlign = align & (TA_UPDATECP | TA_CENTER | TA_BASELINE);
    return previous;
}

KV_API UINT WINAPI GetTextAlign(HDC handle) {
    DcObject *dc = FindDc(handle);
    return dc == nullptr ? GDI_ERROR : dc->state.textAlign;
}

KV_API BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
    return Output(dc, x, y, 0, nullptr, text, count, nullptr);
}

KV_API BOOL WINAPI ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT *rect, LPCSTR text, UINT count,
                               const INT *dx) {
    // A count above INT_MAX would turn negative in the cast below, so it fails here.
    if (count > 0x7FFFFFFF) return FALSE;
    return Output(dc, x, y, options, rect, text, static_cast<int>(count), dx);
}

KV_API BOOL WINAPI GetTextExtentPoint32A(HDC handle, LPCSTR text, int count, LPSIZE size) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
    Strike &strike = *FontOf(*dc).strike;
    int width = 0;
    // Only the strike's advances are summed; an empty string gives width 0 with the font's full
    // height.
    for (int i = 0; i < count; ++i) width += strike.Advance(static_cast<unsigned char>(text[i]));
    size->cx = width;
    size->cy = strike.Metrics().Height();
    return TRUE;
}

KV_API BOOL WINAPI GetTextExtentPointA(HDC dc, LPCSTR text, int count, LPSIZE size) {
    return GetTextExtentPoint32A(dc, text, count, size);
}

KV_API BOOL WINAPI GetTextMetricsA(HDC handle, LPTEXTMETRICA metrics) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr || metrics == nullptr) return FALSE;
    const TextFont font = FontOf(*dc);
    const StrikeMetrics &m = font.strike->Metrics();
    TEXTMETRICA tm{};
    tm.tmHeight = m.Height();
    tm.tmAscent = m.ascent;
    tm.tmDescent = m.descent;
    // Internal leading is the cell height above the em size, never negative: a cell of 16 with an
    // em of 13 gives 3.
    tm.tmInternalLeading = m.Height() - m.em > 0 ? m.Height() - m.em : 0;
    tm.tmExternalLeading = m.externalLeading;
    tm.tmAveCharWidth = m.aveCharWidth;
    tm.tmMaxCharWidth = m.maxCharWidth;
    tm.tmWeight = m.bold ? FW_BOLD : FW_NORMAL;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmItalic = 0;
    tm.tmUnderlined = font.underline ? 1 : 0;
    tm.tmStruckOut = font.strikeOut ? 1 : 0;
    // TMPF_FIXED_PITCH set means a variable pitch; the fallback font has a fixed one.
    tm.tmPitchAndFamily = m.outline ? (TMPF_FIXED_PITCH | TMPF_VECTOR | TMPF_TRUETYPE | FF_SWISS) : FF_MODERN;
    tm.tmCharSet = ANSI_CHARSET;
    std::memcpy(metrics, &tm, sizeof tm);
    return TRUE;
}
