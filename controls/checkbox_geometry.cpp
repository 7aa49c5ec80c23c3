/*
 * Pure arithmetic on RECT values for the check box paint: the frame strips, the dot's box and
 * where a bitmap copy lands, all from the rectangles the paint passes in.
 */
#include "controls/checkbox_geometry.h"

#include <algorithm>

void CheckBoxFrameStrips(const RECT &frame, CheckBoxFrameStrip strips[CHECKBOX_FRAME_STRIPS])
{
    const LONG l = frame.left, t = frame.top, r = frame.right, b = frame.bottom;
    // The light strips go first and the shadow strips stop one pixel short, so the bottom-left and
    // top-right corners stay light.
    strips[0] = {{r - 1, t, r, b}, TRUE};
    strips[1] = {{l, b - 1, r, b}, TRUE};
    strips[2] = {{l, t, l + 1, b - 1}, FALSE};
    strips[3] = {{l, t, r - 1, t + 1}, FALSE};
}

int CheckBoxDotRadius(const RECT &area)
{
    // With a width of 20 the radius is (20 - 4) / 4 = 4, an 8 by 8 dot; below a width of 8 it is 0
    // or less.
    return (area.right - area.left - 4) / 4;
}

RECT CheckBoxDotBox(const RECT &area)
{
    const int radius = std::max(0, CheckBoxDotRadius(area));
    const int cx = (area.left + area.right) / 2;
    const int cy = (area.top + area.bottom) / 2;
    return RECT{cx - radius, cy - radius, cx + radius, cy + radius};
}

CheckBoxBitmapBlit CheckBoxBitmapPlacement(const RECT &area, int bw, int bh)
{
    CheckBoxBitmapBlit blit{};
    // With an area 10 wide and a bitmap 16 wide: width 10, srcX 8 - 5 = 3, so bitmap columns 3 to
    // 12 are copied.
    blit.width = std::max(0, std::min<int>(area.right - area.left, bw));
    blit.height = std::max(0, std::min<int>(area.bottom - area.top, bh));
    blit.x = (area.left + area.right) / 2 - blit.width / 2;
    blit.y = (area.top + area.bottom) / 2 - blit.height / 2;
    blit.srcX = bw / 2 - blit.width / 2;
    blit.srcY = bh / 2 - blit.height / 2;
    return blit;
}
