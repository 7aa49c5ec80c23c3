/* Pure geometry of the up/down control: its two halves, the frames of a
 * half and the arrows.  Nothing here touches a window; rectangles are the
 * platform's RECT (right and bottom excluded) and halvings truncate toward
 * zero. */
#ifndef KV_CONTROLS_INCDEC_GEOMETRY_H
#define KV_CONTROLS_INCDEC_GEOMETRY_H

#include <windows.h>

/* Which half is shown pushed in (the control's press state). */
#define INCDEC_PRESS_NONE 0
#define INCDEC_PRESS_LOWER 1 /* decrement */
#define INCDEC_PRESS_UPPER 2 /* increment */

/* The parts of a client area of width x height.  The rows from separatorY to
 * separatorY + border - 1 belong to neither half, nor does the outer ring. */
struct IncDecLayout {
    RECT inner;
    RECT upper;
    RECT lower;
    int separatorY; /* m = (height - 1 - border) / 2 */
};
IncDecLayout IncDecComputeHalves(int width, int height, int border);

/* The press state of the half that holds `point`, INCDEC_PRESS_NONE when it
 * lies on the ring, the separator or outside. */
int IncDecHalfAt(const IncDecLayout &layout, POINT point);

/* One filled strip of a half's frame. */
struct IncDecFrameStrip {
    RECT rect;
    BOOL light; /* white; otherwise the button shadow colour */
};
#define INCDEC_RAISED_STRIPS 4
#define INCDEC_PUSHED_STRIPS 2
/* Raised, in drawing order: shadow on the right two columns and the bottom
 * two rows, then light on the left column without its bottom pixel and the
 * top row without its right-most pixel. */
void IncDecRaisedFrameStrips(const RECT &half, IncDecFrameStrip strips[INCDEC_RAISED_STRIPS]);
/* Pushed: shadow on the left column, then on the top row. */
void IncDecPushedFrameStrips(const RECT &half, IncDecFrameStrip strips[INCDEC_PUSHED_STRIPS]);

/* The area the arrow of a pushed half is centred in: the half moved in by 1
 * on the left and 2 on the top. */
RECT IncDecPushedArrowArea(const RECT &half);
/* The triangle of an up arrow (`up` TRUE) or down arrow centred in `area`:
 * the tip first, then the two base corners. */
void IncDecArrowPoints(const RECT &area, BOOL up, POINT points[3]);

#endif
