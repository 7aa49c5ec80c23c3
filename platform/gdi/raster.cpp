// Clipped pixel writes and the raster operations.
#include "gdi/raster.h"

#include <algorithm>
#include <cstring>

namespace kv::gdi {

// Any rop2 code outside the sixteen listed behaves as R2_COPYPEN.
uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dst) {
    uint32_t r = 0;
    switch (rop2) {
    case R2_BLACK: r = 0; break;
    case R2_NOTMERGEPEN: r = ~(pen | dst); break;
    case R2_MASKNOTPEN: r = ~pen & dst; break;
    case R2_NOTCOPYPEN: r = ~pen; break;
    case R2_MASKPENNOT: r = pen & ~dst; break;
    case R2_NOT: r = ~dst; break;
    case R2_XORPEN: r = pen ^ dst; break;
    case R2_NOTMASKPEN: r = ~(pen & dst); break;
    case R2_MASKPEN: r = pen & dst; break;
    case R2_NOTXORPEN: r = ~(pen ^ dst); break;
    case R2_NOP: r = dst; break;
    case R2_MERGENOTPEN: r = ~pen | dst; break;
    case R2_COPYPEN: r = pen; break;
    case R2_MERGEPENNOT: r = pen | ~dst; break;
    case R2_MERGEPEN: r = pen | dst; break;
    case R2_WHITE: r = 0xFFFFFF; break;
    default: r = pen; break;
    }
    // Negation also sets the top byte, so the result is masked back to 0x00RRGGBB; R2_NOT of
    // 0x000000FF gives 0x00FFFF00.
    return r & 0xFFFFFF;
}

// Bit k of the code (k = 4P + 2S + D) is the result for those input bits.
uint32_t ApplyRop3(uint8_t code, uint32_t pattern, uint32_t source, uint32_t dst) {
    uint32_t r = 0;
    // Each set bit adds the pixels whose pattern, source and destination bits match k. For
    // example, code 0xF0 sets bits 4 to 7, which all have P = 1 and cover every S and D, so r
    // becomes pattern.
    for (unsigned k = 0; k < 8; ++k) {
        if (((code >> k) & 1u) == 0) continue;
        const uint32_t p = (k & 4u) ? pattern : ~pattern;
        const uint32_t s = (k & 2u) ? source : ~source;
        const uint32_t d = (k & 1u) ? dst : ~dst;
        r |= p & s & d;
    }
    return r & 0xFFFFFF;
}

// Fails and leaves ink untouched when the DC's pen handle finds no pen or the pen is PS_NULL.
// Otherwise it pairs the pen colour, converted by ToPixel, with the DC's current binary raster
// operation.
bool PenInk(DcObject &dc, Ink &ink) {
    const PenObject *pen = FindPen(dc.state.pen);
    if (pen == nullptr || pen->style == PS_NULL) return false;
    ink = Ink{ToPixel(pen->color), dc.state.rop2};
    return true;
}

// Works like PenInk, but for the DC's brush, with BS_NULL meaning no fill.
bool BrushInk(DcObject &dc, Ink &ink) {
    const BrushObject *brush = FindBrush(dc.state.brush);
    if (brush == nullptr || brush->style == BS_NULL) return false;
    ink = Ink{ToPixel(brush->color), dc.state.rop2};
    return true;
}

// The clip bounds are in surface coordinates, and subtracting the DC origin gives the logical
// limits that Left() to Bottom() report. An empty clip leaves all four at 0, so NothingVisible()
// is true.
Painter::Painter(DcObject &dc) : surface_(dc.surface), clip_(dc.Clip()), ox_(dc.origin.x), oy_(dc.origin.y) {
    if (clip_.Empty()) return;
    const RECT b = clip_.Bounds();
    left_ = b.left - ox_;
    top_ = b.top - oy_;
    right_ = b.right - ox_;
    bottom_ = b.bottom - oy_;
}

void Painter::WriteRun(uint32_t *p, int64_t count, const Ink &ink) {
    switch (ink.rop2) {
    case R2_COPYPEN: {
        // two pixels a store: most runs are short rows of a control
        const uint64_t pair = (uint64_t{ink.pixel} << 32) | ink.pixel;
        // Pixels are written in 8-byte pairs, and an odd count ends with one single store; a count
        // of 5 makes two pair stores and one single. R2_NOP writes nothing, and other operations
        // read, combine and write back each pixel.
        for (; count >= 2; count -= 2, p += 2) std::memcpy(p, &pair, sizeof pair);
        if (count != 0) *p = ink.pixel;
        return;
    }
    case R2_NOP: return;
    default:
        for (int64_t i = 0; i < count; ++i) p[i] = ApplyRop2(ink.rop2, ink.pixel, p[i]);
        return;
    }
}

void Painter::Pixel(int64_t x, int64_t y, const Ink &ink) {
    const int64_t sx = x + ox_;
    const int64_t sy = y + oy_;
    // Clip rectangles are sorted by top, so once one starts below the row, no later one can hold
    // the point.
    for (const RECT &r : clip_.Rects()) {
        if (r.top > sy) return;
        if (sy < r.bottom && sx >= r.left && sx < r.right) {
            WriteRun(surface_->Row(static_cast<int>(sy)) + sx, 1, ink);
            return;
        }
    }
}

void Painter::Span(int64_t y, int64_t x0, int64_t x1, const Ink &ink) {
    const int64_t sy = y + oy_;
    const int64_t sx0 = x0 + ox_;
    const int64_t sx1 = x1 + ox_;
    if (sx0 >= sx1) return;
    for (const RECT &r : clip_.Rects()) {
        if (r.top > sy) return;
        // A span may cross several rectangles of one band. Each gets its own clipped run, and
        // those rectangles are disjoint, so no pixel is written twice.
        if (sy >= r.bottom) continue;
        const int64_t a = std::max<int64_t>(sx0, r.left);
        const int64_t b = std::min<int64_t>(sx1, r.right);
        if (a < b) WriteRun(surface_->Row(static_cast<int>(sy)) + a, b - a, ink);
    }
}

void Painter::Fill(int64_t l, int64_t t, int64_t r, int64_t b, const Ink &ink) {
    const int64_t sl = l + ox_, st = t + oy_, sr = r + ox_, sb = b + oy_;
    if (sl >= sr || st >= sb) return;
    // Every clip rectangle is cut against the request. Because clip rectangles are disjoint, each
    // pixel is written at most once, which keeps XOR-like operations from undoing themselves.
    for (const RECT &c : clip_.Rects()) {
        const int64_t x0 = std::max<int64_t>(sl, c.left);
        const int64_t x1 = std::min<int64_t>(sr, c.right);
        const int64_t y0 = std::max<int64_t>(st, c.top);
        const int64_t y1 = std::min<int64_t>(sb, c.bottom);
        // The x0 < x1 test skips rectangles that miss horizontally.
        for (int64_t y = y0; y < y1 && x0 < x1; ++y) {
            WriteRun(surface_->Row(static_cast<int>(y)) + x0, x1 - x0, ink);
        }
    }
}

bool Painter::Read(int64_t x, int64_t y, uint32_t &pixel) const {
    const int64_t sx = x + ox_;
    const int64_t sy = y + oy_;
    // The logical point plus the origin may not fit an int. Such a point cannot lie in a clip of
    // 32-bit rectangles, so it is rejected before narrowing.
    if (sx < INT32_MIN || sx > INT32_MAX || sy < INT32_MIN || sy > INT32_MAX) return false;
    if (!clip_.Contains(static_cast<int>(sx), static_cast<int>(sy))) return false;
    pixel = surface_->Row(static_cast<int>(sy))[sx];
    return true;
}

}  // namespace kv::gdi
