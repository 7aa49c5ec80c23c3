// Filled shapes: Rectangle, Ellipse and Polygon.  The pen outlines the shape
// and the brush fills what lies inside the outline; each pixel is written
// once, so that inverting raster operations give the same picture as copying
// ones would in shape.
#include <algorithm>
#include <utility>

#include "gdi/geometry.h"
#include "gdi/raster.h"

using namespace kv::gdi;

// Corners may come in any order. The pen takes the outer ring of [l, r) × [t, b) and the brush its
// inside.
KV_API BOOL WINAPI Rectangle(HDC handle, int left, int top, int right, int bottom) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return FALSE;
    const int64_t l = std::min(left, right), r = std::max(left, right);
    const int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    // A zero-width or zero-height rectangle draws nothing but still succeeds.
    if (l == r || t == b) return TRUE;
    Painter p(*dc);
    Ink pen{}, brush{};
    const bool hasPen = PenInk(*dc, pen);
    const bool hasBrush = BrushInk(*dc, brush);
    if (!hasPen) {
        // Without an outline the right column and bottom row stay out, as
        // for any filled figure.
        if (hasBrush) p.Fill(l, t, r - 1, b - 1, brush);
        return TRUE;
    }
    // Top and bottom rows take the full width, and the side columns cover only the rows between
    // them, so corners are not written twice. A one-row rectangle skips the bottom row, and a
    // one-column rectangle skips the right column.
    p.Span(t, l, r, pen);
    if (b - 1 > t) p.Span(b - 1, l, r, pen);
    p.Fill(l, t + 1, l + 1, b - 1, pen);
    if (r - 1 > l) p.Fill(r - 1, t + 1, r, b - 1, pen);
    // The brush fills strictly inside the outline, which for (0, 0, 10, 10) is [1, 9) × [1, 9).
    if (hasBrush) p.Fill(l + 1, t + 1, r - 1, b - 1, brush);
    return TRUE;
}

KV_API BOOL WINAPI Ellipse(HDC handle, int left, int top, int right, int bottom) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return FALSE;
    // Empty or inverted boxes draw nothing; unlike in Rectangle, the corners are not reordered.
    if (right <= left || bottom <= top) return TRUE;
    // Width and height are computed in 64 bits, since right - left can exceed int.
    const int64_t w = int64_t{right} - left;
    const int64_t h = int64_t{bottom} - top;
    Painter p(*dc);
    Ink pen{}, brush{};
    const bool hasPen = PenInk(*dc, pen);
    const bool hasBrush = BrushInk(*dc, brush);
    if ((!hasPen && !hasBrush) || p.NothingVisible()) return TRUE;
    // Only rows inside both the box and the painter's visible rows are computed.
    const int64_t firstRow = std::max<int64_t>(top, p.Top());
    const int64_t endRow = std::min<int64_t>(bottom, p.Bottom());
    for (int64_t y = firstRow; y < endRow; ++y) {
        // Row ranges from EllipseRowAt are offsets from left and are inclusive, hence the + 1 for
        // Span's excluded end.
        const EllipseRow row = EllipseRowAt(w, h, y - top);
        if (!hasPen) {
            p.Span(y, left + row.fillFirst, left + row.fillLast + 1, brush);
            continue;
        }
        // The brush range is the inner range clipped to the row's touched extent, and the pen
        // covers what is left on either side.
        const int64_t innerFirst = std::max(row.innerFirst, row.touchFirst);
        const int64_t innerLast = std::min(row.innerLast, row.touchLast);
        // With no inner range left, the whole touched extent is outline.
        if (innerFirst > innerLast) {
            p.Span(y, left + row.touchFirst, left + row.touchLast + 1, pen);
            continue;
        }
        p.Span(y, left + row.touchFirst, left + innerFirst, pen);
        p.Span(y, left + innerLast + 1, left + row.touchLast + 1, pen);
        if (hasBrush) p.Span(y, left + innerFirst, left + innerLast + 1, brush);
    }
    return TRUE;
}

namespace {

using Pixel = std::pair<int64_t, int64_t>;  // (y, x), sorted by row

// Gathers the pixels of every edge, including the closing one from the last point back to the
// first, and keeps those inside bounds. Sorting and deduplicating means shared vertices and
// crossings are written once.
std::vector<Pixel> OutlinePixels(const POINT *pts, int count, const Bounds &bounds) {
    std::vector<Pixel> pixels;
    for (int i = 0; i < count; ++i) {
        const POINT &a = pts[i];
        const POINT &b = pts[(i + 1) % count];
        ForEachLinePixel(a.x, a.y, b.x, b.y, bounds, [&](int64_t x, int64_t y) {
            if (y >= bounds.top && y < bounds.bottom && x >= bounds.left && x < bounds.right) pixels.emplace_back(y, x);
        });
    }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

struct Crossing {
    int64_t x;      // first pixel centre at or right of the edge
    int direction;  // +1 downward edge, -1 upward
};

// The pixels of row y inside the polygon: centres on a left edge are in,
// centres on a right edge out.
void RowSpans(const POINT *pts, int count, int64_t y, int fillMode, std::vector<Crossing> &crossings,
              std::vector<std::pair<int64_t, int64_t>> &spans) {
    crossings.clear();
    spans.clear();
    for (int i = 0; i < count; ++i) {
        POINT a = pts[i];
        POINT b = pts[(i + 1) % count];
        // Horizontal edges are skipped; the edges that meet them supply the crossings.
        if (a.y == b.y) continue;
        int direction = 1;
        // Each edge is oriented top-down, and direction keeps its original sense for the winding
        // count.
        if (a.y > b.y) {
            std::swap(a, b);
            direction = -1;
        }
        // Each edge covers rows [a.y, b.y), so a vertex shared by two edges counts once.
        if (y < a.y || y >= b.y) continue;
        // For a = (0, 0), b = (3, 2) and y = 1: num = 3, CeilDiv(3, 2) = 2, so x = 2.
        const Wide num = Wide{y - a.y} * (int64_t{b.x} - a.x);
        const int64_t x = a.x + static_cast<int64_t>(CeilDiv(num, int64_t{b.y} - a.y));
        crossings.push_back(Crossing{x, direction});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing &p, const Crossing &q) { return p.x < q.x; });
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].direction;
        // Under WINDING, a gap is inside when the running sum is non-zero; otherwise it is inside
        // after an odd number of crossings, which is an even index i.
        const bool inside = fillMode == WINDING ? winding != 0 : (i % 2) == 0;
        // Equal crossings give an empty gap and are skipped, and touching spans are joined.
        if (inside && crossings[i].x < crossings[i + 1].x) {
            if (!spans.empty() && spans.back().second == crossings[i].x) {
                spans.back().second = crossings[i + 1].x;
            } else {
                spans.emplace_back(crossings[i].x, crossings[i + 1].x);
            }
        }
    }
}

}  // namespace

KV_API BOOL WINAPI Polygon(HDC handle, const POINT *points, int count) {
    DcObject *dc = FindDc(handle);
    // Fewer than two points fails.
    if (dc == nullptr || points == nullptr || count < 2) return FALSE;
    Painter p(*dc);
    Ink pen{}, brush{};
    const bool hasPen = PenInk(*dc, pen);
    const bool hasBrush = BrushInk(*dc, brush);
    if ((!hasPen && !hasBrush) || p.NothingVisible()) return TRUE;
    const Bounds bounds{p.Left(), p.Top(), p.Right(), p.Bottom()};

    std::vector<Pixel> outline;
    if (hasPen) outline = OutlinePixels(points, count, bounds);

    if (hasBrush) {
        // The fill covers rows [minY, maxY), matching the half-open edges in RowSpans.
        int64_t minY = points[0].y, maxY = points[0].y;
        for (int i = 1; i < count; ++i) {
            minY = std::min<int64_t>(minY, points[i].y);
            maxY = std::max<int64_t>(maxY, points[i].y);
        }
        std::vector<Crossing> crossings;
        std::vector<std::pair<int64_t, int64_t>> spans;
        auto next = outline.begin();
        for (int64_t y = std::max(minY, bounds.top); y < std::min(maxY, bounds.bottom); ++y) {
            RowSpans(points, count, y, dc->state.polyFillMode, crossings, spans);
            // Rows ascend, so the search for this row's first outline pixel can start where the
            // previous one stopped.
            next = std::lower_bound(next, outline.end(), Pixel{y, INT64_MIN});
            for (const auto &[from, to] : spans) {
                // the span less the outline's pixels in it
                int64_t x = from;
                auto o = std::lower_bound(next, outline.end(), Pixel{y, from});
                // For span [0, 10) with outline pixels at x = 0 and 9, this writes [0, 0), which
                // is empty, then [1, 9), then [10, 10), which is empty.
                for (; o != outline.end() && o->first == y && o->second < to; ++o) {
                    p.Span(y, x, o->second, brush);
                    x = o->second + 1;
                }
                p.Span(y, x, to, brush);
            }
        }
    }
    // Outline pixels go after the fill, each written once with the pen ink.
    for (const Pixel &px : outline) p.Pixel(px.second, px.first, pen);
    return TRUE;
}
