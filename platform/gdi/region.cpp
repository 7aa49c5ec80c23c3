// Regions as y-x banded rectangle lists in one canonical form, so that two
// regions hold the same pixels exactly when their lists are equal:
//  - rectangles are sorted by top, then left;
//  - the rectangles of one band share top and bottom, and their x-spans
//    neither overlap nor touch;
//  - two touching bands never have the same spans (they would be one band).
// Every operation is one sweep over the bands of both operands, but for the
// common cases of single rectangles, which need no sweep.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "gdi/gdi_internal.h"

namespace kv::gdi {
namespace {

// The x-extent [left, right) of one rectangle within a band; equality lets whole span lists of
// neighbouring bands be compared.
struct Span {
    LONG left;
    LONG right;
    bool operator==(const Span &) const = default;
};

// Rows [top, bottom) and the sorted, disjoint x-spans that all rectangles of the band share.
struct Band {
    LONG top;
    LONG bottom;
    std::vector<Span> spans;
};

// Groups canonical rectangles into their bands.
std::vector<Band> ToBands(const std::vector<RECT> &rects) {
    // Relies on canonical input, where rectangles of one band sit together and share top. A new
    // band starts exactly when top changes, and its bottom comes from its first rectangle.
    std::vector<Band> bands;
    for (const RECT &r : rects) {
        if (bands.empty() || bands.back().top != r.top) {
            bands.push_back(Band{r.top, r.bottom, {}});
        }
        bands.back().spans.push_back(Span{r.left, r.right});
    }
    return bands;
}

// Spans of `in` ∘ `other` for one boolean operation on membership.
template <typename Op>
void CombineSpans(const std::vector<Span> &a, const std::vector<Span> &b, Op op, std::vector<Span> &out) {
    out.clear();
    std::vector<LONG> xs;
    xs.reserve((a.size() + b.size()) * 2);
    for (const Span &s : a) {
        xs.push_back(s.left);
        xs.push_back(s.right);
    }
    for (const Span &s : b) {
        xs.push_back(s.left);
        xs.push_back(s.right);
    }
    // Every edge of either list becomes a breakpoint. Between two neighbouring breakpoints,
    // membership in a and in b cannot change, so one test per interval is enough.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    size_t ia = 0;
    size_t ib = 0;
    // Spans are sorted and disjoint, so ia and ib only move forward: a span ending at or before x0
    // cannot cover any later interval.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const LONG x0 = xs[i];
        const LONG x1 = xs[i + 1];
        while (ia < a.size() && a[ia].right <= x0) ++ia;
        while (ib < b.size() && b[ib].right <= x0) ++ib;
        const bool inA = ia < a.size() && a[ia].left <= x0;
        const bool inB = ib < b.size() && b[ib].left <= x0;
        if (!op(inA, inB)) continue;
        // Joining touching intervals keeps output spans from touching. For example, with op = and,
        // a {[0,4)} and b {[2,6)} give breakpoints 0, 2, 4, 6; only [2,4) lies in both, so out is
        // {[2,4)}.
        if (!out.empty() && out.back().right == x0) {
            out.back().right = x1;
        } else {
            out.push_back(Span{x0, x1});
        }
    }
}

// Runs the same breakpoint sweep on y. Each elementary row range takes the spans of whichever band
// of each operand covers it, combines them with CombineSpans, and becomes one band.
template <typename Op>
std::vector<RECT> Combine(const std::vector<RECT> &rectsA, const std::vector<RECT> &rectsB, Op op) {
    const std::vector<Band> a = ToBands(rectsA);
    const std::vector<Band> b = ToBands(rectsB);
    std::vector<LONG> ys;
    ys.reserve((a.size() + b.size()) * 2);
    for (const Band &band : a) {
        ys.push_back(band.top);
        ys.push_back(band.bottom);
    }
    for (const Band &band : b) {
        ys.push_back(band.top);
        ys.push_back(band.bottom);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    // Stands in for a row range that an operand does not cover, so CombineSpans sees no spans from
    // that side.
    static const std::vector<Span> kNone;
    std::vector<Band> result;
    std::vector<Span> spans;
    size_t ia = 0;
    size_t ib = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const LONG y0 = ys[i];
        const LONG y1 = ys[i + 1];
        while (ia < a.size() && a[ia].bottom <= y0) ++ia;
        while (ib < b.size() && b[ib].bottom <= y0) ++ib;
        const std::vector<Span> &sa = (ia < a.size() && a[ia].top <= y0) ? a[ia].spans : kNone;
        const std::vector<Span> &sb = (ib < b.size() && b[ib].top <= y0) ? b[ib].spans : kNone;
        CombineSpans(sa, sb, op, spans);
        if (spans.empty()) continue;
        // A range that touches the previous band and has the same spans extends that band, so
        // touching bands never end up with equal spans.
        if (!result.empty() && result.back().bottom == y0 && result.back().spans == spans) {
            result.back().bottom = y1;
        } else {
            result.push_back(Band{y0, y1, spans});
        }
    }

    // Flattening band by band, with spans left to right, yields rectangles sorted by top, then
    // left.
    std::vector<RECT> rects;
    for (const Band &band : result) {
        for (const Span &s : band.spans) rects.push_back(RECT{s.left, band.top, s.right, band.bottom});
    }
    return rects;
}

bool Covers(const RECT &outer, const RECT &inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Both non-empty.
bool Overlap(const RECT &a, const RECT &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

LONG Saturate(int64_t v) {
    // Clamps to the LONG range instead of wrapping, so a coordinate pushed past a limit stops at
    // that limit.
    return static_cast<LONG>(std::clamp<int64_t>(v, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

}  // namespace

Region::Region(const RECT &r) {
    // An empty or inverted rectangle gives the empty region, so no list ever holds an empty
    // rectangle.
    if (r.left < r.right && r.top < r.bottom) rects_.push_back(r);
}

RECT Region::Bounds() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    // The first rectangle already has the least top, since the list is sorted by top; left, right
    // and bottom need the scan.
    RECT b = rects_.front();
    for (const RECT &r : rects_) {
        b.left = std::min(b.left, r.left);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

bool Region::Contains(int x, int y) const {
    for (const RECT &r : rects_) {
        // Once a rectangle starts below y, no later one can contain the point.
        if (r.top > y) break;
        if (y < r.bottom && x >= r.left && x < r.right) return true;
    }
    return false;
}

bool Region::Intersects(const RECT &q) const {
    if (q.left >= q.right || q.top >= q.bottom) return false;
    for (const RECT &r : rects_) {
        // This rectangle and all after it start at or below the query's bottom edge.
        if (r.top >= q.bottom) break;
        if (r.bottom > q.top && r.left < q.right && r.right > q.left) return true;
    }
    return false;
}

void Region::Union(const Region &other) {
    // Fast paths avoid the sweep: an empty side, one rectangle covering the other, or two that
    // merge into one.
    if (other.rects_.empty()) return;
    if (rects_.empty()) {
        rects_ = other.rects_;
        return;
    }
    if (rects_.size() == 1 && other.rects_.size() == 1) {
        const RECT &a = rects_.front();
        const RECT &b = other.rects_.front();
        if (Covers(a, b)) return;
        if (Covers(b, a)) {
            rects_ = other.rects_;
            return;
        }
        // Two rectangles of one column, or of one row, that meet make one.
        const bool column = a.left == b.left && a.right == b.right && a.top <= b.bottom && b.top <= a.bottom;
        const bool row = a.top == b.top && a.bottom == b.bottom && a.left <= b.right && b.left <= a.right;
        // (0, 0, 10, 5) and (0, 5, 10, 8) touch and become (0, 0, 10, 8). Touching counts, because
        // the canonical form forbids two touching bands with equal spans.
        if (column || row) {
            rects_.front() = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                                  std::max(a.bottom, b.bottom)};
            return;
        }
    }
    rects_ = Combine(rects_, other.rects_, [](bool a, bool b) { return a || b; });
}

void Region::Intersect(const Region &other) {
    if (rects_.empty()) return;
    // Disjoint bounds share no pixel, so the sweep is skipped.
    if (other.rects_.empty() || !Overlap(Bounds(), other.Bounds())) {
        rects_.clear();
        return;
    }
    // A single rectangle covering all of this region leaves it unchanged.
    if (other.rects_.size() == 1 && Covers(other.rects_.front(), Bounds())) return;
    // With one rectangle on each side, the bounds test above has already shown the overlap is
    // non-empty, so the direct result is a valid one-rectangle region.
    if (rects_.size() == 1 && other.rects_.size() == 1) {
        RECT &a = rects_.front();
        const RECT &b = other.rects_.front();
        a = RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
        return;
    }
    rects_ = Combine(rects_, other.rects_, [](bool a, bool b) { return a && b; });
}

void Region::Subtract(const Region &other) {
    // Nothing is removed when either side is empty or the bounds are disjoint.
    if (rects_.empty() || other.rects_.empty() || !Overlap(Bounds(), other.Bounds())) return;
    if (other.rects_.size() == 1 && Covers(other.rects_.front(), Bounds())) {
        rects_.clear();
        return;
    }
    rects_ = Combine(rects_, other.rects_, [](bool a, bool b) { return a && !b; });
}

void Region::Xor(const Region &other) {
    // No shortcut is taken; the sweep also handles either side being empty.
    rects_ = Combine(rects_, other.rects_, [](bool a, bool b) { return a != b; });
}

void Region::Offset(int dx, int dy) {
    bool clamped = false;
    for (RECT &r : rects_) {
        // Each edge moves in 64 bits and then saturates; a right of LONG max - 5 with dx = 10
        // stops at LONG max, which narrows that rectangle.
        const int64_t l = int64_t{r.left} + dx;
        const int64_t t = int64_t{r.top} + dy;
        const int64_t rr = int64_t{r.right} + dx;
        const int64_t b = int64_t{r.bottom} + dy;
        r = RECT{Saturate(l), Saturate(t), Saturate(rr), Saturate(b)};
        clamped = clamped || r.left != l || r.top != t || r.right != rr || r.bottom != b;
    }
    // An unclamped move shifts everything alike, so the list stays canonical.
    if (!clamped) return;
    // Pushed against the coordinate limits: rebuild, dropping what flattened.
    std::vector<RECT> old;
    old.swap(rects_);
    // Region(r) drops rectangles that became empty, and the unions restore canonical form where
    // squeezed rectangles now touch or overlap.
    for (const RECT &r : old) Union(Region(r));
}

// Canonical form makes list equality the same as equality of the pixel sets.
bool Region::operator==(const Region &other) const {
    return std::equal(rects_.begin(), rects_.end(), other.rects_.begin(), other.rects_.end(),
                      [](const RECT &a, const RECT &b) {
                          return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
                      });
}

}  // namespace kv::gdi
