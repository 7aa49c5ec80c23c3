// Single pixels and block transfers.
#include <algorithm>

#include "gdi/raster.h"

using namespace kv::gdi;

KV_API COLORREF WINAPI GetPixel(HDC handle, int x, int y) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return CLR_INVALID;
    uint32_t pixel = 0;
    if (!Painter(*dc).Read(x, y, pixel)) return CLR_INVALID;
    return ToColorRef(pixel);
}

// Answers the colour set, or CLR_INVALID (-1) where nothing can be drawn.
KV_API COLORREF WINAPI SetPixel(HDC handle, int x, int y, COLORREF color) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return CLR_INVALID;
    Painter painter(*dc);
    uint32_t old = 0;
    if (!painter.Read(x, y, old)) return CLR_INVALID;
    painter.Pixel(x, y, Ink{ToPixel(color), R2_COPYPEN});
    return color & 0xFFFFFF;
}

namespace {

uint8_t RopCode(DWORD rop) { return static_cast<uint8_t>((rop >> 16) & 0xFF); }
bool UsesSource(uint8_t code) { return (((code >> 2) ^ code) & 0x33) != 0; }
bool UsesPattern(uint8_t code) { return (((code >> 4) ^ code) & 0x0F) != 0; }

// The brush colour for pattern raster operations; false for the null brush,
// which paints nothing.
bool PatternPixel(DcObject &dc, uint32_t &pattern) {
    const BrushObject *brush = FindBrush(dc.state.brush);
    if (brush == nullptr || brush->style == BS_NULL) return false;
    pattern = ToPixel(brush->color);
    return true;
}

// Applies `code` over the destination rectangle [x, x+w) x [y, y+h) (logical),
// with the source pixel from `source(dx, dy)` for each destination pixel's
// offset from (x, y), when there is one.
template <typename Source>
void Transfer(DcObject &dst, int64_t x, int64_t y, int64_t w, int64_t h, uint8_t code, uint32_t pattern,
              Source source) {
    const Region &clip = dst.Clip();
    for (const RECT &c : clip.Rects()) {
        const int64_t x0 = std::max<int64_t>(x + dst.origin.x, c.left);
        const int64_t x1 = std::min<int64_t>(x + w + dst.origin.x, c.right);
        const int64_t y0 = std::max<int64_t>(y + dst.origin.y, c.top);
        const int64_t y1 = std::min<int64_t>(y + h + dst.origin.y, c.bottom);
        for (int64_t sy = y0; sy < y1; ++sy) {
            uint32_t *row = dst.surface->Row(static_cast<int>(sy));
            for (int64_t sx = x0; sx < x1; ++sx) {
                uint32_t s = 0;
                if (!source(sx - dst.origin.x - x, sy - dst.origin.y - y, s)) continue;
                row[sx] = code == 0xCC ? s : ApplyRop3(code, pattern, s, row[sx]);
            }
        }
    }
}

}  // namespace

KV_API BOOL WINAPI BitBlt(HDC dstHandle, int x, int y, int width, int height, HDC srcHandle, int srcX, int srcY,
                          DWORD rop) {
    DcObject *dst = FindDc(dstHandle);
    if (dst == nullptr) return FALSE;
    const uint8_t code = RopCode(rop);
    uint32_t pattern = 0;
    if (UsesPattern(code) && !PatternPixel(*dst, pattern)) return TRUE;
    if (width <= 0 || height <= 0) return TRUE;
    if (!UsesSource(code)) {
        Transfer(*dst, x, y, width, height, code, pattern, [](int64_t, int64_t, uint32_t &s) {
            s = 0;
            return true;
        });
        return TRUE;
    }
    DcObject *src = FindDc(srcHandle);
    if (src == nullptr) return FALSE;
    const Surface *from = src->surface;
    if (from == nullptr) return TRUE;

    // The source rectangle in source surface coordinates, cut to the surface;
    // pixels with no source stay as they are.  Copied first, as source and
    // destination may share a surface and overlap.
    const int64_t fx0 = std::max<int64_t>(int64_t{srcX} + src->origin.x, 0);
    const int64_t fy0 = std::max<int64_t>(int64_t{srcY} + src->origin.y, 0);
    const int64_t fx1 = std::min<int64_t>(int64_t{srcX} + src->origin.x + width, from->width);
    const int64_t fy1 = std::min<int64_t>(int64_t{srcY} + src->origin.y + height, from->height);
    if (fx0 >= fx1 || fy0 >= fy1) return TRUE;
    if (from->pixels.size() < static_cast<size_t>(from->width) * static_cast<size_t>(from->height)) return TRUE;
    const int64_t cw = fx1 - fx0;
    std::vector<uint32_t> copy(static_cast<size_t>(cw * (fy1 - fy0)));
    for (int64_t sy = fy0; sy < fy1; ++sy) {
        const uint32_t *row = from->pixels.data() + sy * from->width;
        std::copy(row + fx0, row + fx1, copy.begin() + (sy - fy0) * cw);
    }
    // offsets into the copy of the destination's (0, 0)
    const int64_t ox = int64_t{srcX} + src->origin.x - fx0;
    const int64_t oy = int64_t{srcY} + src->origin.y - fy0;
    const int64_t ch = fy1 - fy0;
    Transfer(*dst, x, y, width, height, code, pattern, [&](int64_t dx, int64_t dy, uint32_t &s) {
        const int64_t cx = dx + ox;
        const int64_t cy = dy + oy;
        if (cx < 0 || cy < 0 || cx >= cw || cy >= ch) return false;
        s = copy[static_cast<size_t>(cy * cw + cx)];
        return true;
    });
    return TRUE;
}

KV_API BOOL WINAPI PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return FALSE;
    const uint8_t code = RopCode(rop);
    if (UsesSource(code)) return FALSE;
    uint32_t pattern = 0;
    if (UsesPattern(code) && !PatternPixel(*dc, pattern)) return TRUE;
    int64_t l = x, t = y, w = width, h = height;
    if (w < 0) {
        l += w;
        w = -w;
    }
    if (h < 0) {
        t += h;
        h = -h;
    }
    Transfer(*dc, l, t, w, h, code, pattern, [](int64_t, int64_t, uint32_t &s) {
        s = 0;
        return true;
    });
    return TRUE;
}
