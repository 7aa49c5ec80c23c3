// Rectangle arithmetic.  Right and bottom edges are excluded; a rectangle
// whose right is not past its left, or bottom past its top, is empty.
// Arithmetic wraps at 32 bits, as the coordinates are 32-bit.
#include <algorithm>
#include <cstdint>

#include "windows.h"

namespace {

// Keeps the low 32 bits of the 64-bit sum, so results wrap: INT32_MIN - 1 becomes INT32_MAX.
LONG Wrap(int64_t v) { return static_cast<LONG>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// A rectangle with right equal to left, such as (5, 0, 5, 10), is empty.
bool Empty(const RECT &r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

// Stores the corners as given, without reordering; a null rect fails.
KV_API BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (rect == nullptr) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

KV_API BOOL WINAPI SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

KV_API BOOL WINAPI CopyRect(LPRECT dst, const RECT *src) {
    if (dst == nullptr || src == nullptr) return FALSE;
    *dst = *src;
    return TRUE;
}

// Moves each side outward by dx and dy, or inward for negative values; shrinking past the middle
// leaves right before left, which counts as empty.
KV_API BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy) {
    if (rect == nullptr) return FALSE;
    *rect = RECT{Wrap(int64_t{rect->left} - dx), Wrap(int64_t{rect->top} - dy), Wrap(int64_t{rect->right} + dx),
                 Wrap(int64_t{rect->bottom} + dy)};
    return TRUE;
}

// All four edges move by the same amount, so size is kept unless an edge wraps.
KV_API BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
    if (rect == nullptr) return FALSE;
    *rect = RECT{Wrap(int64_t{rect->left} + dx), Wrap(int64_t{rect->top} + dy), Wrap(int64_t{rect->right} + dx),
                 Wrap(int64_t{rect->bottom} + dy)};
    return TRUE;
}

// An empty intersection gives (0, 0, 0, 0) and FALSE.
KV_API BOOL WINAPI IntersectRect(LPRECT dst, const RECT *a, const RECT *b) {
    if (dst == nullptr || a == nullptr || b == nullptr) return FALSE;
    // The overlap takes the larger left and top and the smaller right and bottom: (0, 0, 10, 10)
    // and (5, 5, 20, 20) give (5, 5, 10, 10).
    const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                 std::min(a->bottom, b->bottom)};
    if (Empty(*a) || Empty(*b) || Empty(r)) {
        *dst = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

// Empty rectangles add nothing; both empty gives (0, 0, 0, 0) and FALSE.
KV_API BOOL WINAPI UnionRect(LPRECT dst, const RECT *a, const RECT *b) {
    if (dst == nullptr || a == nullptr || b == nullptr) return FALSE;
    const bool ea = Empty(*a);
    const bool eb = Empty(*b);
    if (ea && eb) {
        *dst = RECT{0, 0, 0, 0};
        return FALSE;
    }
    // With one operand empty, the result is the other one, copied unchanged.
    if (ea || eb) {
        *dst = ea ? *b : *a;
        return TRUE;
    }
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}

// A null pointer counts as empty.
KV_API BOOL WINAPI IsRectEmpty(const RECT *rect) { return rect == nullptr || Empty(*rect) ? TRUE : FALSE; }

KV_API BOOL WINAPI EqualRect(const RECT *a, const RECT *b) {
    if (a == nullptr || b == nullptr) return FALSE;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom ? TRUE : FALSE;
}

KV_API BOOL WINAPI PtInRect(const RECT *rect, POINT point) {
    if (rect == nullptr) return FALSE;
    // Right and bottom are excluded, so (10, 5) is outside (0, 0, 10, 10).
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom ? TRUE
                                                                                                              : FALSE;
}
