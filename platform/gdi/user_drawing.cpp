// The window system's rectangle drawing: FillRect, FrameRect and
// DrawFocusRect.  They copy the brush whatever the DC's drawing mode, and
// use neither its pen nor its brush.
#include <algorithm>

#include "gdi/raster.h"

using namespace kv::gdi;

namespace {

// A brush handle, or a system colour index + 1 in its place as window
// classes give it.
bool BrushPixel(HBRUSH handle, uint32_t &pixel) {
    const BrushObject *brush = FindBrush(handle);
    if (brush == nullptr) {
        const auto value = reinterpret_cast<uintptr_t>(handle);
        if (value >= 1 && value <= 32) brush = FindBrush(SysColorBrush(static_cast<int>(value) - 1));
    }
    if (brush == nullptr || brush->style == BS_NULL) return false;
    pixel = ToPixel(brush->color);
    return true;
}

// Inverts every other pixel of row y from x0 to x1 (excluded): those whose
// x + y is even, so the dots stay put wherever the rectangle is drawn.
void DotRow(Painter &p, int64_t y, int64_t x0, int64_t x1, const Ink &ink) {
    x0 = std::max(x0, p.Left());
    x1 = std::min(x1, p.Right());
    if (((x0 + y) & 1) != 0) ++x0;
    for (int64_t x = x0; x < x1; x += 2) p.Pixel(x, y, ink);
}

void DotColumn(Painter &p, int64_t x, int64_t y0, int64_t y1, const Ink &ink) {
    y0 = std::max(y0, p.Top());
    y1 = std::min(y1, p.Bottom());
    if (((x + y0) & 1) != 0) ++y0;
    for (int64_t y = y0; y < y1; y += 2) p.Pixel(x, y, ink);
}

}  // namespace

KV_API int WINAPI FillRect(HDC handle, const RECT *rect, HBRUSH brush) {
    DcObject *dc = FindDc(handle);
    uint32_t pixel = 0;
    if (dc == nullptr || rect == nullptr || !BrushPixel(brush, pixel)) return 0;
    Painter(*dc).Fill(rect->left, rect->top, rect->right, rect->bottom, Ink{pixel, R2_COPYPEN});
    return 1;
}

KV_API int WINAPI FrameRect(HDC handle, const RECT *rect, HBRUSH brush) {
    DcObject *dc = FindDc(handle);
    uint32_t pixel = 0;
    if (dc == nullptr || rect == nullptr || !BrushPixel(brush, pixel)) return 0;
    const int64_t l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
    if (l >= r || t >= b) return 1;
    Painter p(*dc);
    const Ink ink{pixel, R2_COPYPEN};
    p.Fill(l, t, r, t + 1, ink);
    p.Fill(l, b - 1, r, b, ink);
    p.Fill(l, t + 1, l + 1, b - 1, ink);
    p.Fill(r - 1, t + 1, r, b - 1, ink);
    return 1;
}

KV_API BOOL WINAPI DrawFocusRect(HDC handle, const RECT *rect) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr || rect == nullptr) return FALSE;
    const int64_t l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
    if (l >= r || t >= b) return TRUE;
    Painter p(*dc);
    if (p.NothingVisible()) return TRUE;
    const Ink invert{0xFFFFFF, R2_XORPEN};
    DotRow(p, t, l, r, invert);
    if (b - 1 > t) DotRow(p, b - 1, l, r, invert);
    DotColumn(p, l, t + 1, b - 1, invert);
    if (r - 1 > l) DotColumn(p, r - 1, t + 1, b - 1, invert);
    return TRUE;
}
