// The slider's pure geometry: thumb and groove rectangles, press regions, the
// drag offset and the mapping from pixel offsets to positions.
#include <gtest/gtest.h>

#include "controls/slider_geometry.h"

namespace {

// Checks the slider's geometry functions against tables of hand-worked cases: thumb, groove and
// caret rectangles, press regions, the drag offset, and the mapping from offset to position. Each
// case gives a SliderFrame (client width, height and whether it is vertical) and a range packed by
// Range. Most expected values are worked out for the 12 by 110 vertical frame, whose span is 100
// rows under a 10-pixel thumb. The last test joins SliderThumbGeometry and SliderPosFromOffset in
// a round trip.
constexpr BOOL kVertical = TRUE;
constexpr BOOL kHorizontal = FALSE;

// Packs min into the low word and max into the high word, as MAKELONG does. A reversed pair such
// as Range(10, 5) is kept as given, so the geometry sees a maximum below its minimum.
DWORD Range(int min, int max)
{
    return (DWORD)MAKELONG(min, max);
}

std::string Show(const RECT &r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// All four edges are compared in one check, so a failure prints both rectangles whole rather than
// one mismatched field.
void ExpectRect(const RECT &expected, const RECT &actual)
{
    EXPECT_TRUE(expected.left == actual.left && expected.top == actual.top && expected.right == actual.right &&
                expected.bottom == actual.bottom)
        << "expected " << Show(expected) << ", got " << Show(actual);
}

struct ThumbCase {
    const char *what;
    SliderFrame frame;
    DWORD range;
    LONG pos;
    RECT thumb;
};

// The expected tops equal the span less its truncated share: at 10 of 0 to 31, 100 - floor(100 *
// 10 / 31) = 100 - 32 = 68, and at 7 of 0 to 15, 100 - floor(46.7) = 54. In the tall case the
// product 40000 * 60000 exceeds 2^31, and the top is 40000 - floor(36621.6) = 3379.
const ThumbCase kThumbCases[] = {
    {"worked example", {12, 110, kVertical}, Range(0, 31), 10, {0, 68, 12, 78}},
    {"vertical at max is at the top", {12, 110, kVertical}, Range(0, 31), 31, {0, 0, 12, 10}},
    {"vertical at min is at the bottom", {12, 110, kVertical}, Range(0, 31), 0, {0, 100, 12, 110}},
    {"vertical, range 0-15", {12, 110, kVertical}, Range(0, 15), 7, {0, 54, 12, 64}},
    {"vertical, range 0-3", {12, 110, kVertical}, Range(0, 3), 1, {0, 67, 12, 77}},
    {"non-zero minimum", {12, 110, kVertical}, Range(5, 15), 10, {0, 50, 12, 60}},
    {"horizontal", {110, 12, kHorizontal}, Range(0, 31), 10, {32, 0, 42, 12}},
    {"horizontal at max is at the right", {110, 12, kHorizontal}, Range(0, 31), 31, {100, 0, 110, 12}},
    {"full 16-bit range at max", {12, 110, kVertical}, Range(0, 65535), 65535, {0, 0, 12, 10}},
    {"full 16-bit range, middle", {12, 110, kVertical}, Range(0, 65535), 32768, {0, 50, 12, 60}},
    {"tall slider, product beyond 31 bits", {12, 40010, kVertical}, Range(0, 65535), 60000, {0, 3379, 12, 3389}},
    // A slider that cannot travel keeps its thumb at the leading edge.
    {"empty range", {12, 110, kVertical}, Range(5, 5), 5, {0, 0, 12, 10}},
    {"empty range, horizontal", {110, 12, kHorizontal}, Range(5, 5), 5, {0, 0, 10, 12}},
    {"reversed range", {12, 110, kVertical}, Range(10, 5), 7, {0, 0, 12, 10}},
    {"span zero", {12, 10, kVertical}, Range(0, 31), 10, {0, 0, 12, 10}},
    {"span negative", {12, 4, kVertical}, Range(0, 31), 31, {0, 0, 12, 10}},
    {"empty client", {0, 0, kVertical}, Range(0, 31), 31, {0, 0, 0, 10}},
    // Positions beyond the packed range still keep the thumb in the window.
    {"above the range", {12, 110, kVertical}, Range(0, 31), 40, {0, 0, 12, 10}},
    {"below the range", {12, 110, kVertical}, Range(5, 31), 2, {0, 100, 12, 110}},
};

TEST(SliderGeometry, ThumbRectangles)
{
    for (const ThumbCase &c : kThumbCases) {
        SCOPED_TRACE(c.what);
        ExpectRect(c.thumb, SliderThumbGeometry(c.frame, c.range, c.pos));
    }
}

TEST(SliderGeometry, SpanAndTravel)
{
    // The span is the length along the axis less the 10-pixel thumb: 110 - 10 = 100 vertically,
    // and 12 - 10 = 2 for the same frame laid horizontally.
    EXPECT_EQ(100, SliderSpan({12, 110, kVertical}));
    EXPECT_EQ(2, SliderSpan({12, 110, kHorizontal}));
    // Travel needs both a positive span and a maximum above the minimum; a height of 11 leaves a
    // span of 1, which is enough for range 0 to 1.
    EXPECT_TRUE(SliderCanTravel({12, 110, kVertical}, Range(0, 31)));
    EXPECT_TRUE(SliderCanTravel({12, 11, kVertical}, Range(0, 1)));
    EXPECT_FALSE(SliderCanTravel({12, 10, kVertical}, Range(0, 31)));
    EXPECT_FALSE(SliderCanTravel({12, 110, kVertical}, Range(3, 3)));
    EXPECT_FALSE(SliderCanTravel({12, 110, kVertical}, Range(4, 3)));
    // A new slider's block-less reading: range 0.
    EXPECT_FALSE(SliderCanTravel({12, 110, kVertical}, 0));
}

TEST(SliderGeometry, GrooveIsFourPixelsCentred)
{
    // The left edge is half the width less 2, using integer division: 12 and 13 give 4, 14 gives
    // 5, and a width of 3 gives -1, so the groove may start left of the client area.
    ExpectRect({4, 0, 8, 110}, SliderGrooveGeometry({12, 110, kVertical}));
    ExpectRect({4, 0, 8, 110}, SliderGrooveGeometry({13, 110, kVertical}));
    ExpectRect({5, 0, 9, 110}, SliderGrooveGeometry({14, 110, kVertical}));
    ExpectRect({0, 4, 110, 8}, SliderGrooveGeometry({110, 12, kHorizontal}));
    ExpectRect({-1, 0, 3, 20}, SliderGrooveGeometry({3, 20, kVertical}));
}

TEST(SliderGeometry, CaretSitsThreePixelsInsideTheThumb)
{
    // 6 by 4 at (3, 71) in the worked example.
    ExpectRect({3, 71, 9, 75}, SliderCaretGeometry({0, 68, 12, 78}));
    // The same 3-pixel inset on a horizontal thumb gives a caret 4 wide and 6 high instead.
    ExpectRect({35, 3, 39, 9}, SliderCaretGeometry({32, 0, 42, 12}));
}

struct HitCase {
    int x, y;
    SliderHit hit;
};

TEST(SliderGeometry, RegionsOfTheWorkedExample)
{
    const SliderFrame frame = {12, 110, kVertical};
    const RECT thumb = {0, 68, 12, 78};
    // Rows 67 and 78, one on each side of the thumb, belong to no region. Above the thumb presses
    // toward the maximum, below it toward the minimum, and any point outside the 12 by 110 client
    // area is none.
    static const HitCase cases[] = {
        {0, 0, SLIDER_HIT_TOWARD_MAX},   {11, 66, SLIDER_HIT_TOWARD_MAX}, {5, 67, SLIDER_HIT_NONE},
        {5, 68, SLIDER_HIT_THUMB},       {5, 77, SLIDER_HIT_THUMB},       {5, 78, SLIDER_HIT_NONE},
        {5, 79, SLIDER_HIT_TOWARD_MIN},  {0, 109, SLIDER_HIT_TOWARD_MIN}, {5, 110, SLIDER_HIT_NONE},
        {12, 30, SLIDER_HIT_NONE},       {-1, 30, SLIDER_HIT_NONE},       {5, -1, SLIDER_HIT_NONE},
        // Captured points left of or above the window arrive as large words.
        {65535, 30, SLIDER_HIT_NONE},    {5, 65535, SLIDER_HIT_NONE},     {5, 65534, SLIDER_HIT_NONE},
    };
    for (const HitCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(c.hit, SliderHitTest(frame, thumb, c.x, c.y));
    }
}

TEST(SliderGeometry, RegionsOfAHorizontalSlider)
{
    const SliderFrame frame = {110, 12, kHorizontal};
    const RECT thumb = {32, 0, 42, 12};
    // Horizontally the sides swap: left of the thumb is toward the minimum and right of it toward
    // the maximum, again with one-pixel gaps at columns 31 and 42.
    static const HitCase cases[] = {
        {0, 5, SLIDER_HIT_TOWARD_MIN},  {30, 11, SLIDER_HIT_TOWARD_MIN}, {31, 5, SLIDER_HIT_NONE},
        {32, 5, SLIDER_HIT_THUMB},      {41, 5, SLIDER_HIT_THUMB},       {42, 5, SLIDER_HIT_NONE},
        {43, 5, SLIDER_HIT_TOWARD_MAX}, {109, 0, SLIDER_HIT_TOWARD_MAX}, {110, 5, SLIDER_HIT_NONE},
        {50, 12, SLIDER_HIT_NONE},
    };
    for (const HitCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(c.hit, SliderHitTest(frame, thumb, c.x, c.y));
    }
}

TEST(SliderGeometry, ThumbAtTheTopLeavesNoTrackAbove)
{
    const SliderFrame frame = {12, 110, kVertical};
    const RECT thumb = {0, 0, 12, 10};
    // With the thumb at the top, the gap row is 10 and no row is left for pressing toward the
    // maximum.
    EXPECT_EQ(SLIDER_HIT_THUMB, SliderHitTest(frame, thumb, 5, 0));
    EXPECT_EQ(SLIDER_HIT_NONE, SliderHitTest(frame, thumb, 5, 10));
    EXPECT_EQ(SLIDER_HIT_TOWARD_MIN, SliderHitTest(frame, thumb, 5, 11));
}

struct DragCase {
    const char *what;
    LONG cursor;
    BOOL fits;
    LONG offset;
};

TEST(SliderGeometry, DragOffsetFromTheCursor)
{
    // The worked example's window at screen rows 200 to 310, grabbed 5 pixels
    // below the thumb's top.
    const SliderFrame frame = {12, 110, kVertical};
    // The offset is the cursor row less the window top and the grab: 255 - 200 - 5 = 50. A cursor
    // beyond the window's rows is clamped to 0 or to the span of 100. A cursor within them whose
    // feedback would leave 0 to 100, such as 204, 306 or 310, gives FALSE instead.
    static const DragCase cases[] = {
        {"inside", 255, TRUE, 50},
        {"at the top", 205, TRUE, 0},
        {"one above the top", 204, FALSE, 0},
        {"at the bottom", 305, TRUE, 100},
        {"one below the bottom", 306, FALSE, 0},
        {"on the window's bottom edge", 310, FALSE, 0},
        {"above the window", 150, TRUE, 0},
        {"below the window", 400, TRUE, 100},
    };
    for (const DragCase &c : cases) {
        SCOPED_TRACE(c.what);
        // -7 is a sentinel that shows a FALSE result leaves the output untouched.
        LONG offset = -7;
        EXPECT_EQ(c.fits, SliderDragOffset(frame, 5, c.cursor, 200, 310, &offset));
        EXPECT_EQ(c.fits ? c.offset : -7, offset);
    }
}

TEST(SliderGeometry, DragOffsetOnATinySlider)
{
    LONG offset = -7;
    // A height of 8 leaves a span of -2, so no cursor row fits, whether inside the window or above
    // it.
    EXPECT_FALSE(SliderDragOffset({12, 8, kVertical}, 3, 103, 100, 108, &offset));
    EXPECT_FALSE(SliderDragOffset({12, 8, kVertical}, 3, 50, 100, 108, &offset));
    EXPECT_EQ(-7, offset);
}

struct MapCase {
    const char *what;
    SliderFrame frame;
    DWORD range;
    LONG min;
    LONG offset;
    LONG pos;
};

// The expected positions equal min plus (span - offset) * (max - min) / span rounded half up, with
// offset in place of span - offset on a horizontal slider. So 50 * 31 / 100 = 15.5 gives 16, 32 *
// 31 / 100 = 9.92 gives 10, 30 * 31 / 100 = 9.3 gives 9, and 5 + 70 * 10 / 100 = 12.
const MapCase kMapCases[] = {
    {"15.5 rounds up", {12, 110, kVertical}, Range(0, 31), 0, 50, 16},
    {"top is max", {12, 110, kVertical}, Range(0, 31), 0, 0, 31},
    {"bottom is min", {12, 110, kVertical}, Range(0, 31), 0, 100, 0},
    {"worked thumb maps back", {12, 110, kVertical}, Range(0, 31), 0, 68, 10},
    {"below a half rounds down", {12, 110, kVertical}, Range(0, 31), 0, 70, 9},
    {"non-zero minimum", {12, 110, kVertical}, Range(5, 15), 5, 30, 12},
    {"horizontal 15.5", {110, 12, kHorizontal}, Range(0, 31), 0, 50, 16},
    {"horizontal left is min", {110, 12, kHorizontal}, Range(0, 31), 0, 0, 0},
    {"horizontal right is max", {110, 12, kHorizontal}, Range(0, 31), 0, 100, 31},
    // 55796.499 in double precision is 55796.5 in single precision.
    {"single-precision quotient", {12, 5010, kVertical}, Range(0, 65535), 0, 743, 55797},
    {"empty range gives min", {12, 110, kVertical}, Range(7, 7), 7, 50, 7},
    {"no span gives min", {12, 10, kVertical}, Range(0, 31), 0, 0, 0},
};

TEST(SliderGeometry, PositionFromOffset)
{
    for (const MapCase &c : kMapCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.pos, SliderPosFromOffset(c.frame, c.range, c.min, c.offset));
    }
}

TEST(SliderGeometry, EveryPositionMapsBackToItself)
{
    // A thumb dropped where a position draws it gives that position back.
    const SliderFrame frames[] = {{12, 110, kVertical}, {110, 12, kHorizontal}, {12, 40, kVertical}};
    // The 12 by 40 frame has a span of 30, so the skip below leaves it only ranges 0 to 15 and 0
    // to 3, while the other two frames, with a span of 100, check all three.
    const int tops[] = {31, 15, 3};
    for (const SliderFrame &frame : frames) {
        for (int top : tops) {
            // With fewer than two pixels a position, neighbours share pixels.
            if (SliderSpan(frame) < 2 * top)
                continue;
            for (LONG pos = 0; pos <= top; ++pos) {
                RECT thumb = SliderThumbGeometry(frame, Range(0, top), pos);
                // The thumb's leading edge is the offset a drag reports for that thumb, so feeding
                // it back must return the same position.
                LONG offset = frame.vertical ? thumb.top : thumb.left;
                EXPECT_EQ(pos, SliderPosFromOffset(frame, Range(0, top), 0, offset))
                    << "top " << top << " pos " << pos << " size " << frame.width << "x" << frame.height;
            }
        }
    }
}

}  // namespace
