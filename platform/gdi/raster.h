// Writing pixels through a DC: logical coordinates in, clipped surface writes
// out.  Every pixel any drawing call changes passes through here, so this is
// where no coordinate, however large, can reach outside the surface.
#pragma once

#include <cstdint>

#include "gdi/dc.h"

namespace kv::gdi {

// dst after a binary raster operation (R2_*) with the pen or brush colour.
// Colours are surface pixels (0x00RRGGBB).
uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dst);
// dst after a ternary raster operation (the code byte of a BitBlt ROP) with
// pattern, source and destination.
uint32_t ApplyRop3(uint8_t code, uint32_t pattern, uint32_t source, uint32_t dst);

// A colour and how it combines with what is there.
struct Ink {
    uint32_t pixel;  // 0x00RRGGBB
    int rop2;
};

// Inks for a DC's current tools, if they draw at all.
bool PenInk(DcObject &dc, Ink &ink);
bool BrushInk(DcObject &dc, Ink &ink);

class Painter {
public:
    explicit Painter(DcObject &dc);

    // The logical rectangle (right and bottom excluded) outside which nothing
    // can be drawn; empty when nothing can.
    int64_t Left() const { return left_; }
    int64_t Top() const { return top_; }
    int64_t Right() const { return right_; }
    int64_t Bottom() const { return bottom_; }
    bool NothingVisible() const { return left_ >= right_ || top_ >= bottom_; }

    void Pixel(int64_t x, int64_t y, const Ink &ink);
    // Pixels [x0, x1) of row y.
    void Span(int64_t y, int64_t x0, int64_t x1, const Ink &ink);
    // Pixels [l, r) x [t, b).
    void Fill(int64_t l, int64_t t, int64_t r, int64_t b, const Ink &ink);
    // The surface pixel at a logical point, if it lies in the clip.
    bool Read(int64_t x, int64_t y, uint32_t &pixel) const;

private:
    void WriteRun(uint32_t *p, int64_t count, const Ink &ink);

    Surface *surface_;
    const Region &clip_;
    int64_t ox_;
    int64_t oy_;
    int64_t left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace kv::gdi
