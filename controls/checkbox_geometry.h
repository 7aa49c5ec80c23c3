/* Pure geometry of the check box: its sunken frame, the dot and the place of
 * a bitmap mark.  Nothing here touches a window; callers pass rectangles as
 * the platform's RECT (right and bottom excluded).  Halvings and quarterings
 * truncate toward zero. */
#ifndef KV_CONTROLS_CHECKBOX_GEOMETRY_H
#define KV_CONTROLS_CHECKBOX_GEOMETRY_H

#include <windows.h>

/* One filled strip of the sunken frame. */
struct CheckBoxFrameStrip {
    RECT rect;
    BOOL light; /* white; otherwise the button shadow colour */
};

#define CHECKBOX_FRAME_STRIPS 4

/* The frame drawn inside `frame` (the client rectangle shrunk by 1), in
 * drawing order: light right column, light bottom row, shadow left column
 * without its bottom pixel, shadow top row without its right pixel. */
void CheckBoxFrameStrips(const RECT &frame, CheckBoxFrameStrip strips[CHECKBOX_FRAME_STRIPS]);

/* The dot's radius follows the width of `area` alone: (width - 4) / 4. */
int CheckBoxDotRadius(const RECT &area);
/* The ellipse box of the dot centred in `area`; a radius of 0 or less gives
 * the empty box at the centre. */
RECT CheckBoxDotBox(const RECT &area);

/* Where a bitmap mark of bw x bh pixels goes in `area`: its middle part, cut
 * to the area, centred in it. */
struct CheckBoxBitmapBlit {
    int x, y;          /* destination */
    int width, height; /* size copied */
    int srcX, srcY;    /* source origin in the bitmap */
};
CheckBoxBitmapBlit CheckBoxBitmapPlacement(const RECT &area, int bw, int bh);

#endif
