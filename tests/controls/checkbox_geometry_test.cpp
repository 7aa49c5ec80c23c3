/* The check box's frame, dot and bitmap placement as pure functions. */
#include <gtest/gtest.h>

#include "controls/checkbox_geometry.h"

namespace {

bool SameRect(const RECT &a, const RECT &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

::testing::AssertionResult RectIs(const RECT &actual, const RECT &expected)
{
    if (SameRect(actual, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                         << actual.bottom << ") instead of (" << expected.left << ", " << expected.top
                                         << ", " << expected.right << ", " << expected.bottom << ")";
}

TEST(CheckBoxGeometry, FrameOfATwelveByThirteenBox)
{
    /* Client 12 x 13: the frame is drawn in (1, 1, 11, 12), light on column
     * 10 and row 11, shadow on column 1 and row 1, without overlaps. */
    static const CheckBoxFrameStrip kExpected[CHECKBOX_FRAME_STRIPS] = {
        {{10, 1, 11, 12}, TRUE},
        {{1, 11, 11, 12}, TRUE},
        {{1, 1, 2, 11}, FALSE},
        {{1, 1, 10, 2}, FALSE},
    };
    CheckBoxFrameStrip strips[CHECKBOX_FRAME_STRIPS];
    CheckBoxFrameStrips(RECT{1, 1, 11, 12}, strips);
    for (int i = 0; i < CHECKBOX_FRAME_STRIPS; i++) {
        EXPECT_TRUE(RectIs(strips[i].rect, kExpected[i].rect)) << "strip " << i;
        EXPECT_EQ(strips[i].light, kExpected[i].light) << "strip " << i;
    }
}

struct DotCase {
    RECT area;
    int radius;
    RECT box;
};

TEST(CheckBoxGeometry, DotRadiusFollowsTheWidthAlone)
{
    static const DotCase kCases[] = {
        {{1, 1, 11, 12}, 1, {5, 5, 7, 7}},     /* a 12 x 13 client area */
        {{1, 1, 11, 30}, 1, {5, 14, 7, 16}},   /* height does not matter */
        {{1, 1, 15, 15}, 2, {6, 6, 10, 10}},   /* 14 wide */
        {{1, 1, 21, 21}, 4, {7, 7, 15, 15}},   /* 20 wide */
        {{1, 1, 8, 8}, 0, {4, 4, 4, 4}},       /* 7 wide: an empty box */
        {{1, 1, 4, 4}, 0, {2, 2, 2, 2}},       /* (3 - 4) / 4 truncates to 0 */
        {{1, 1, 1, 1}, -1, {1, 1, 1, 1}},      /* nothing inside: still empty */
        {{10, 20, 30, 40}, 4, {16, 26, 24, 34}}, /* away from the origin */
    };
    for (const DotCase &c : kCases) {
        EXPECT_EQ(CheckBoxDotRadius(c.area), c.radius) << "width " << c.area.right - c.area.left;
        EXPECT_TRUE(RectIs(CheckBoxDotBox(c.area), c.box)) << "width " << c.area.right - c.area.left;
    }
}

struct BlitCase {
    RECT area;
    int bw, bh;
    CheckBoxBitmapBlit blit;
};

TEST(CheckBoxGeometry, BitmapMarkIsTheMiddleCutToTheArea)
{
    static const BlitCase kCases[] = {
        /* small bitmap: whole, centred */
        {{2, 2, 10, 11}, 4, 4, {4, 4, 4, 4, 0, 0}},
        /* big bitmap: its middle, cut to 8 x 9 */
        {{2, 2, 10, 11}, 20, 20, {2, 2, 8, 9, 6, 6}},
        /* odd sizes truncate on both sides alike */
        {{2, 2, 10, 11}, 5, 3, {4, 5, 5, 3, 0, 0}},
        /* wider than the area, shorter than it */
        {{0, 0, 6, 6}, 10, 2, {0, 2, 6, 2, 2, 0}},
        /* no bitmap pixels at all */
        {{2, 2, 10, 11}, 0, 0, {6, 6, 0, 0, 0, 0}},
        /* an area with nothing inside copies nothing */
        {{5, 5, 3, 3}, 4, 4, {4, 4, 0, 0, 2, 2}},
    };
    for (const BlitCase &c : kCases) {
        const CheckBoxBitmapBlit b = CheckBoxBitmapPlacement(c.area, c.bw, c.bh);
        SCOPED_TRACE(::testing::Message() << "bitmap " << c.bw << "x" << c.bh);
        EXPECT_EQ(b.x, c.blit.x);
        EXPECT_EQ(b.y, c.blit.y);
        EXPECT_EQ(b.width, c.blit.width);
        EXPECT_EQ(b.height, c.blit.height);
        EXPECT_EQ(b.srcX, c.blit.srcX);
        EXPECT_EQ(b.srcY, c.blit.srcY);
    }
}

} // namespace
