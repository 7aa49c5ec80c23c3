// Lines: the current position, LineTo and Polyline.
#include "gdi/geometry.h"
#include "gdi/raster.h"

using namespace kv::gdi;

namespace {

// Draws nothing when PenInk fails. The painter's bounds limit the steps taken to the visible part
// of the line. The end point is left out, so in a Polyline the pixel two segments share is drawn
// once, by the later segment.
void DrawLine(DcObject &dc, POINT from, POINT to) {
    Ink ink{};
    if (!PenInk(dc, ink)) return;
    Painter painter(dc);
    if (painter.NothingVisible()) return;
    const Bounds bounds{painter.Left(), painter.Top(), painter.Right(), painter.Bottom()};
    ForEachLinePixel(from.x, from.y, to.x, to.y, bounds,
                     [&](int64_t x, int64_t y) { painter.Pixel(x, y, ink); });
}

}  // namespace

KV_API BOOL WINAPI MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return FALSE;
    if (previous != nullptr) *previous = dc->state.position;
    dc->state.position = POINT{x, y};
    return TRUE;
}

// The position moves to (x, y) even when the pen draws nothing.
KV_API BOOL WINAPI LineTo(HDC handle, int x, int y) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return FALSE;
    DrawLine(*dc, dc->state.position, POINT{x, y});
    dc->state.position = POINT{x, y};
    return TRUE;
}

KV_API BOOL WINAPI Polyline(HDC handle, const POINT *points, int count) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr || points == nullptr || count < 2) return FALSE;
    // Unlike LineTo, Polyline neither reads nor moves the current position.
    for (int i = 1; i < count; ++i) DrawLine(*dc, points[i - 1], points[i]);
    return TRUE;
}
