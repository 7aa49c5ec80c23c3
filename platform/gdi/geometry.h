// Which pixels a line or an ellipse covers.  Pure functions of the shape,
// kept apart from where the pixels go.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kv::gdi {

using Wide = __int128;

// Quotients rounded toward minus and plus infinity; `d` > 0.
constexpr Wide FloorDiv(Wide n, Wide d) { return n / d - ((n % d != 0 && n < 0) ? 1 : 0); }
constexpr Wide CeilDiv(Wide n, Wide d) { return n / d + ((n % d != 0 && n > 0) ? 1 : 0); }

// A rectangle of logical coordinates, right and bottom excluded.
struct Bounds {
    int64_t left, top, right, bottom;
};

// Visits the pixels of the line from (x0, y0) to (x1, y1) with the end point
// left out, one pixel per column of a line more wide than tall and one per row
// of one more tall than wide: the pixel nearest the exact line, and where the
// line passes exactly between two pixels, the upper one (or the left one of a
// steep line).  Only the part of the line whose major coordinate lies within
// `b` is visited, so the work is bounded by the clip, not by the line.
template <typename Visit>
void ForEachLinePixel(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Bounds &b, Visit visit) {
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    const int64_t adx = dx < 0 ? -dx : dx;
    const int64_t ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0) return;
    const bool xMajor = adx >= ady;
    const int64_t major0 = xMajor ? x0 : y0;
    const int64_t minor0 = xMajor ? y0 : x0;
    const int64_t length = xMajor ? adx : ady;
    const int64_t step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t lo = xMajor ? b.left : b.top;
    const int64_t hi = xMajor ? b.right : b.bottom;
    int64_t first = 0;
    int64_t last = length;  // steps [first, last)
    if (step > 0) {
        first = std::max(first, lo - major0);
        last = std::min(last, hi - major0);
    } else {
        first = std::max(first, major0 - hi + 1);
        last = std::min(last, major0 - lo + 1);
    }
    for (int64_t i = first; i < last; ++i) {
        // nearest minor coordinate, ties to the smaller one
        const int64_t minor =
            minorDelta == 0
                ? minor0
                : minor0 + static_cast<int64_t>(CeilDiv(Wide{2} * minorDelta * i - length, Wide{2} * length));
        const int64_t major = major0 + step * i;
        if (xMajor) {
            visit(major, minor);
        } else {
            visit(minor, major);
        }
    }
}

// One row of an ellipse drawn in a box of w x h pixels (w, h >= 1), with x
// measured from the box's left edge: the pixels an outline pen touches are
// [touchFirst, touchLast], those wholly inside it (the brush's part when a pen
// outlines the ellipse) [innerFirst, innerLast], and those a brush alone fills
// [fillFirst, fillLast].  Empty ranges have first > last.
struct EllipseRow {
    int64_t touchFirst, touchLast;
    int64_t innerFirst, innerLast;
    int64_t fillFirst, fillLast;
};
EllipseRow EllipseRowAt(int64_t w, int64_t h, int64_t row);

}  // namespace kv::gdi
