/* The up/down control's halves, frames and arrows as pure functions. */
#include <gtest/gtest.h>

#include "controls/incdec_geometry.h"

namespace {

::testing::AssertionResult RectIs(const RECT &a, const RECT &e)
{
    // Compares all four edges. On a mismatch, the failure prints both rectangles as (left, top,
    // right, bottom), the actual one first.
    if (a.left == e.left && a.top == e.top && a.right == e.right && a.bottom == e.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.left << ", " << a.top << ", " << a.right << ", " << a.bottom
                                         << ") instead of (" << e.left << ", " << e.top << ", " << e.right << ", "
                                         << e.bottom << ")";
}

// One control size, with the layout IncDecComputeHalves is expected to return: the inside, both
// halves, and the first separator row.
struct HalvesCase {
    int width, height, border;
    RECT inner, upper, lower;
    int separatorY;
};

TEST(IncDecGeometry, HalvesSplitBelowTheMiddleOfTheInside)
{
    // For 12 x 20 with border 1, the inside drops the one-pixel ring to (1, 1, 11, 19). The upper
    // half takes rows 1 to 8, row 9 separates, and the lower half takes rows 10 to 18. In the 2 x
    // 2 case the inside is empty, the upper half's bottom, 0, lies above its top, and separatorY
    // is 0.
    static const HalvesCase kCases[] = {
        /* the mixer's size: 12 x 20, border 1 */
        {12, 20, 1, {1, 1, 11, 19}, {1, 1, 11, 9}, {1, 10, 11, 19}, 9},
        /* one row taller: the extra row goes to the lower half */
        {12, 21, 1, {1, 1, 11, 20}, {1, 1, 11, 9}, {1, 10, 11, 20}, 9},
        /* a two-pixel separator */
        {16, 24, 2, {1, 1, 15, 23}, {1, 1, 15, 10}, {1, 12, 15, 23}, 10},
        /* no separator rows at all */
        {10, 10, 0, {1, 1, 9, 9}, {1, 1, 9, 4}, {1, 4, 9, 9}, 4},
        /* too small for any half */
        {2, 2, 1, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 1}, 0},
    };
    for (const HalvesCase &c : kCases) {
        // Labels each failure with the case's size and border, since the table rows have no names.
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " border " << c.border);
        const IncDecLayout layout = IncDecComputeHalves(c.width, c.height, c.border);
        EXPECT_TRUE(RectIs(layout.inner, c.inner));
        EXPECT_TRUE(RectIs(layout.upper, c.upper));
        EXPECT_TRUE(RectIs(layout.lower, c.lower));
        EXPECT_EQ(layout.separatorY, c.separatorY);
    }
}

// A point in client coordinates and the INCDEC_PRESS_ value IncDecHalfAt must return for it.
struct HitCase {
    POINT point;
    int half;
};

TEST(IncDecGeometry, OnlyTheHalvesAreHit)
{
    const IncDecLayout layout = IncDecComputeHalves(12, 20, 1);
    // Right and bottom edges are exclusive. (1, 1) and (10, 8) are the first and last pixels of
    // the upper half (1, 1, 11, 9), while (5, 9) falls on the separator row and (11, 5) on the
    // ring.
    static const HitCase kCases[] = {
        {{5, 5}, INCDEC_PRESS_UPPER},   {{1, 1}, INCDEC_PRESS_UPPER},   {{10, 8}, INCDEC_PRESS_UPPER},
        {{5, 10}, INCDEC_PRESS_LOWER},  {{10, 18}, INCDEC_PRESS_LOWER}, {{1, 10}, INCDEC_PRESS_LOWER},
        {{5, 9}, INCDEC_PRESS_NONE},    /* separator row */
        {{0, 5}, INCDEC_PRESS_NONE},    {{11, 5}, INCDEC_PRESS_NONE},   /* ring, left and right */
        {{5, 0}, INCDEC_PRESS_NONE},    {{5, 19}, INCDEC_PRESS_NONE},   /* ring, top and bottom */
        {{5, 40}, INCDEC_PRESS_NONE},   {{30, 5}, INCDEC_PRESS_NONE},   /* outside */
        {{65535, 5}, INCDEC_PRESS_NONE}, {{5, 65535}, INCDEC_PRESS_NONE}, /* left of / above, as unsigned words */
    };
    for (const HitCase &c : kCases)
        EXPECT_EQ(IncDecHalfAt(layout, c.point), c.half) << "(" << c.point.x << ", " << c.point.y << ")";
}

TEST(IncDecGeometry, RaisedAndPushedFrames)
{
    // Expected strips in the exact order the function writes them, since the loop compares them
    // index by index. The two dark strips cover the right and bottom two pixels. The light left
    // column and top row each stop one pixel short.
    static const IncDecFrameStrip kRaised[INCDEC_RAISED_STRIPS] = {
        {{9, 1, 11, 9}, FALSE}, /* right two columns */
        {{1, 7, 11, 9}, FALSE}, /* bottom two rows */
        {{1, 1, 2, 8}, TRUE},   /* left column without its bottom pixel */
        {{1, 1, 10, 2}, TRUE},  /* top row without its right-most pixel */
    };
    // A pushed half gets only dark strips: a one-pixel left column and a one-pixel top row, each
    // running the full length of the half.
    static const IncDecFrameStrip kPushed[INCDEC_PUSHED_STRIPS] = {
        {{1, 1, 2, 9}, FALSE},
        {{1, 1, 11, 2}, FALSE},
    };
    IncDecFrameStrip raised[INCDEC_RAISED_STRIPS];
    // Both functions fill a caller-supplied array whose length is their INCDEC_*_STRIPS constant.
    IncDecRaisedFrameStrips(RECT{1, 1, 11, 9}, raised);
    for (int i = 0; i < INCDEC_RAISED_STRIPS; i++) {
        EXPECT_TRUE(RectIs(raised[i].rect, kRaised[i].rect)) << "raised strip " << i;
        EXPECT_EQ(raised[i].light, kRaised[i].light) << "raised strip " << i;
    }
    IncDecFrameStrip pushed[INCDEC_PUSHED_STRIPS];
    IncDecPushedFrameStrips(RECT{1, 1, 11, 9}, pushed);
    for (int i = 0; i < INCDEC_PUSHED_STRIPS; i++) {
        EXPECT_TRUE(RectIs(pushed[i].rect, kPushed[i].rect)) << "pushed strip " << i;
        EXPECT_EQ(pushed[i].light, kPushed[i].light) << "pushed strip " << i;
    }
}

// A half, the arrow's direction and press state, and the three points IncDecArrowPoints must
// produce: the apex first, then both ends of the base.
struct ArrowCase {
    const char *name;
    RECT half;
    BOOL up;
    BOOL pushed;
    POINT points[3];
};

TEST(IncDecGeometry, ArrowsOfATwelveByTwentyControl)
{
    // In the raised upper half (1, 1, 11, 9), the apex is at (5, 3) and the base runs from (2, 6)
    // to (8, 6). The down arrow puts its apex below its base. Each pushed arrow keeps the raised
    // arrow's x values and sits one row lower.
    static const ArrowCase kCases[] = {
        {"raised up", {1, 1, 11, 9}, TRUE, FALSE, {{5, 3}, {2, 6}, {8, 6}}},
        {"raised down", {1, 10, 11, 19}, FALSE, FALSE, {{5, 15}, {2, 12}, {8, 12}}},
        {"pushed up", {1, 1, 11, 9}, TRUE, TRUE, {{5, 4}, {2, 7}, {8, 7}}},
        {"pushed down", {1, 10, 11, 19}, FALSE, TRUE, {{5, 16}, {2, 13}, {8, 13}}},
    };
    for (const ArrowCase &c : kCases) {
        // A pushed half is first shrunk with IncDecPushedArrowArea, so the arrow is computed
        // inside the shifted area, as it would be drawn.
        const RECT area = c.pushed ? IncDecPushedArrowArea(c.half) : c.half;
        POINT points[3];
        IncDecArrowPoints(area, c.up, points);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(points[i].x, c.points[i].x) << c.name << " point " << i;
            EXPECT_EQ(points[i].y, c.points[i].y) << c.name << " point " << i;
        }
    }
}

TEST(IncDecGeometry, PushedArrowAreaMovesInByOneAndTwo)
{
    // The left edge moves in by one and the top by two, while right and bottom stay put: (1, 10,
    // 11, 19) becomes (2, 12, 11, 19).
    EXPECT_TRUE(RectIs(IncDecPushedArrowArea(RECT{1, 10, 11, 19}), RECT{2, 12, 11, 19}));
}

} // namespace
