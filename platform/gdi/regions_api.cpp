// Region handles.
#include <algorithm>

#include "gdi/objects.h"

using namespace kv::gdi;

namespace {

// Region rectangles may be given corner by corner in any order.
RECT Ordered(int left, int top, int right, int bottom) {
    // (10, 10, 0, 0) and (0, 0, 10, 10) give the same rectangle.
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

}  // namespace

// Equal x or equal y coordinates yield an empty region.
KV_API HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) {
    return NewRegion(Region(Ordered(left, top, right, bottom)));
}

KV_API HRGN WINAPI CreateRectRgnIndirect(const RECT *rect) {
    if (rect == nullptr) return nullptr;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

// Replaces the region's contents while the handle stays the same.
KV_API BOOL WINAPI SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
    Region *r = RegionFromHandle(rgn);
    if (r == nullptr) return FALSE;
    *r = Region(Ordered(left, top, right, bottom));
    return TRUE;
}

KV_API int WINAPI CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
    Region *out = RegionFromHandle(dst);
    const Region *ra = RegionFromHandle(a);
    if (out == nullptr || ra == nullptr) return ERROR;
    // RGN_COPY reads only a; b is never looked up.
    if (mode == RGN_COPY) {
        *out = *ra;
        return RegionType(*out);
    }
    const Region *rb = RegionFromHandle(b);
    if (rb == nullptr) return ERROR;
    // Working on a copy and assigning at the end lets dst be the same handle as a or b without the
    // operation reading its own output.
    Region result = *ra;
    switch (mode) {
    case RGN_AND: result.Intersect(*rb); break;
    case RGN_OR: result.Union(*rb); break;
    case RGN_XOR: result.Xor(*rb); break;
    case RGN_DIFF: result.Subtract(*rb); break;
    // An unknown mode fails and leaves dst unchanged.
    default: return ERROR;
    }
    *out = std::move(result);
    return RegionType(*out);
}

KV_API int WINAPI OffsetRgn(HRGN rgn, int dx, int dy) {
    Region *r = RegionFromHandle(rgn);
    if (r == nullptr) return ERROR;
    // Offsets saturate at the coordinate limits rather than wrap.
    r->Offset(dx, dy);
    return RegionType(*r);
}

KV_API int WINAPI GetRgnBox(HRGN rgn, LPRECT rect) {
    const Region *r = RegionFromHandle(rgn);
    if (r == nullptr || rect == nullptr) return ERROR;
    *rect = r->Bounds();
    return RegionType(*r);
}

KV_API BOOL WINAPI PtInRegion(HRGN rgn, int x, int y) {
    const Region *r = RegionFromHandle(rgn);
    return r != nullptr && r->Contains(x, y) ? TRUE : FALSE;
}

KV_API BOOL WINAPI RectInRegion(HRGN rgn, const RECT *rect) {
    const Region *r = RegionFromHandle(rgn);
    if (r == nullptr || rect == nullptr) return FALSE;
    // Corners are reordered first, so a rectangle given with swapped corners still tests its area;
    // an empty one intersects nothing.
    return r->Intersects(Ordered(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE : FALSE;
}

KV_API BOOL WINAPI EqualRgn(HRGN a, HRGN b) {
    const Region *ra = RegionFromHandle(a);
    const Region *rb = RegionFromHandle(b);
    if (ra == nullptr || rb == nullptr) return ERROR;
    // Compares canonical rectangle lists, so equal pixel sets compare equal however they were
    // built.
    return *ra == *rb ? TRUE : FALSE;
}
