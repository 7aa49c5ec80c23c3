/*
 * Splits a client area into an upper half, a lower half and a separator band between them, and
 * tells which half a point lies in. It also gives the frame strips and the arrow triangle for one
 * half. IncDecComputeHalves builds the layout that IncDecHalfAt and the painting take, and the
 * strip and arrow functions each take one half's rectangle from that layout.
 */
#include "controls/incdec_geometry.h"

IncDecLayout IncDecComputeHalves(int width, int height, int border)
{
    IncDecLayout layout{};
    layout.inner = {1, 1, width - 1, height - 1};
    /* Half of the inner bottom less the separator, not the midpoint between
     * the inner top and bottom: the upper half is the shorter one. */
    layout.separatorY = (height - 1 - border) / 2;
    // Example: width 20, height 30 and border 1 give separatorY (30 - 1 - 1) / 2 = 14. The upper
    // half is rows 1..13, the separator is row 14 and the lower half is rows 15..28.
    layout.upper = {1, 1, width - 1, layout.separatorY};
    layout.lower = {1, layout.separatorY + border, width - 1, height - 1};
    return layout;
}

namespace {

bool Contains(const RECT &r, POINT p)
{
    // Right and bottom are excluded, so a point on the separator row, such as y 14 in that
    // example, belongs to neither half.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

int IncDecHalfAt(const IncDecLayout &layout, POINT point)
{
    if (Contains(layout.upper, point))
        return INCDEC_PRESS_UPPER;
    if (Contains(layout.lower, point))
        return INCDEC_PRESS_LOWER;
    return INCDEC_PRESS_NONE;
}

void IncDecRaisedFrameStrips(const RECT &half, IncDecFrameStrip strips[INCDEC_RAISED_STRIPS])
{
    const LONG l = half.left, t = half.top, r = half.right, b = half.bottom;
    strips[0] = {{r - 2, t, r, b}, FALSE};
    strips[1] = {{l, b - 2, r, b}, FALSE};
    strips[2] = {{l, t, l + 1, b - 1}, TRUE};
    strips[3] = {{l, t, r - 1, t + 1}, TRUE};
}

void IncDecPushedFrameStrips(const RECT &half, IncDecFrameStrip strips[INCDEC_PUSHED_STRIPS])
{
    const LONG l = half.left, t = half.top, r = half.right, b = half.bottom;
    strips[0] = {{l, t, l + 1, b}, FALSE};
    strips[1] = {{l, t, r, t + 1}, FALSE};
}

RECT IncDecPushedArrowArea(const RECT &half)
{
    return RECT{half.left + 1, half.top + 2, half.right, half.bottom};
}

void IncDecArrowPoints(const RECT &area, BOOL up, POINT points[3])
{
    // For the upper half {1,1,19,14} of that example, cx is 20 / 2 - 1 = 9 and cy is 15 / 2 - 2 =
    // 5. That gives the tip (9,5) and the base corners (6,8) and (12,8).
    const LONG cx = (area.left + area.right) / 2 - 1;
    if (up) {
        const LONG cy = (area.top + area.bottom) / 2 - 2;
        points[0] = {cx, cy};
        points[1] = {cx - 3, cy + 3};
        points[2] = {cx + 3, cy + 3};
    } else {
        const LONG cy = (area.top + area.bottom) / 2 + 1;
        points[0] = {cx, cy};
        points[1] = {cx - 3, cy - 3};
        points[2] = {cx + 3, cy - 3};
    }
}
