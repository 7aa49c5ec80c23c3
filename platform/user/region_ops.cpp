/*
 * Provides rectangle and region helpers for the painting code. Each one takes a shortcut for the
 * common cases: an empty region, a single rectangle, or one rectangle that already covers the
 * other. Only otherwise does it fall back to gdi::Region's general Intersect, Union or Subtract.
 */
#include "user/region_ops.h"

#include <algorithm>

namespace kv::user {
namespace {

// Edges are inclusive, so equal rectangles cover each other.
bool Covers(const RECT &outer, const RECT &inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

bool Overlaps(const RECT &a, const RECT &b) {
    // Strict comparisons: rectangles that only touch do not overlap, and an empty rectangle
    // overlaps nothing.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom && a.left < a.right &&
           a.top < a.bottom && b.left < b.right && b.top < b.bottom;
}

RECT Intersection(const RECT &a, const RECT &b) {
    if (!Overlaps(a, b)) return RECT{0, 0, 0, 0};
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

void IntersectWith(gdi::Region &region, const RECT &rect) {
    const auto &rects = region.Rects();
    if (rects.empty()) return;
    if (rects.size() == 1) {
        region = gdi::Region(Intersection(rects.front(), rect));
        return;
    }
    // A rectangle containing the region's bounds leaves the region as it is.
    if (Covers(rect, region.Bounds())) return;
    region.Intersect(rect);
}

void IntersectWith(gdi::Region &region, const gdi::Region &other) {
    if (other.Rects().size() == 1) {
        IntersectWith(region, other.Rects().front());
    } else if (region.Rects().size() == 1) {
        // With the single rectangle on this side, the roles swap so that the rectangle path above
        // does the clipping.
        RECT rect = region.Rects().front();
        region = other;
        IntersectWith(region, rect);
    } else {
        region.Intersect(other);
    }
}

void UnionWith(gdi::Region &region, const gdi::Region &other) {
    if (other.Empty()) return;
    if (region.Empty()) {
        region = other;
        return;
    }
    if (other.Rects().size() == 1 && region.Rects().size() == 1) {
        const RECT &mine = region.Rects().front();
        const RECT &theirs = other.Rects().front();
        if (Covers(mine, theirs)) return;
        if (Covers(theirs, mine)) {
            region = other;
            return;
        }
        // Two rectangles in one column or one row that meet make one.
        bool column = mine.left == theirs.left && mine.right == theirs.right && mine.top <= theirs.bottom &&
                      theirs.top <= mine.bottom;
        bool row = mine.top == theirs.top && mine.bottom == theirs.bottom && mine.left <= theirs.right &&
                   theirs.left <= mine.right;
        // Touching counts: {0,0,10,5} with {0,5,10,9} becomes {0,0,10,9}.
        if (column || row) {
            region = gdi::Region(RECT{std::min(mine.left, theirs.left), std::min(mine.top, theirs.top),
                                      std::max(mine.right, theirs.right), std::max(mine.bottom, theirs.bottom)});
            return;
        }
    }
    region.Union(other);
}

void SubtractFrom(gdi::Region &region, const RECT &rect) {
    // Skips the general subtraction when the bounds miss the rectangle.
    if (region.Empty() || !Overlaps(region.Bounds(), rect)) return;
    region.Subtract(rect);
}

long Area(const gdi::Region &region) {
    long area = 0;
    // Width is cast to long before multiplying, so the product and the sum use long arithmetic.
    for (const RECT &r : region.Rects()) area += static_cast<long>(r.right - r.left) * (r.bottom - r.top);
    return area;
}

}  // namespace kv::user
