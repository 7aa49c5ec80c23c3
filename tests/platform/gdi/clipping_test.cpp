// Clipping: the application's clip region, and coordinates of any size
// never reaching outside the bitmap or the clip.
#include <climits>

#include "canvas.h"

namespace {

using namespace gditest;

TEST(SelectClipRgn, LimitsDrawingAndReadingToTheRegion) {
    Canvas c(6, 6);
    HRGN rgn = CreateRectRgn(1, 1, 3, 3);
    HRGN other = CreateRectRgn(4, 4, 6, 6);
    // The union of two disjoint 2 x 2 squares is not a rectangle, hence COMPLEXREGION.
    CombineRgn(rgn, rgn, other, RGN_OR);
    EXPECT_EQ(SelectClipRgn(c.dc(), rgn), COMPLEXREGION);
    // The regions are deleted right after selection, yet drawing stays clipped, so the DC must
    // keep its own copy of the clip.
    DeleteObject(rgn);
    DeleteObject(other);
    RECT all{0, 0, 6, 6};
    FillRect(c.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Reading outside the clip gives CLR_INVALID even though (0,0) lies inside the bitmap.
    EXPECT_EQ(GetPixel(c.dc(), 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc(), 1, 1), kBlack);
    RECT box{};
    EXPECT_EQ(GetClipBox(c.dc(), &box), COMPLEXREGION);
    // The clip box is the bounding rectangle of both squares.
    EXPECT_EQ(box, (RECT{1, 1, 6, 6}));

    // Passing null gives back the whole bitmap as a simple clip, and the art then shows only the
    // two squares that were inside it.
    EXPECT_EQ(SelectClipRgn(c.dc(), nullptr), SIMPLEREGION);
    EXPECT_EQ(c.Art(), (std::vector<std::string>{
                           "......",
                           ".##...",
                           ".##...",
                           "......",
                           "....##",
                           "....##",
                       }));
}

TEST(ClipRects, IntersectAndExcludeNarrowTheClip) {
    Canvas c(6, 4);
    EXPECT_EQ(IntersectClipRect(c.dc(), 1, 0, 5, 4), SIMPLEREGION);
    // Cutting (2,1)-(4,3) out of the column band leaves a ring, which is no longer a rectangle.
    EXPECT_EQ(ExcludeClipRect(c.dc(), 2, 1, 4, 3), COMPLEXREGION);
    Rectangle(c.dc(), -10, -10, 20, 20);  // the white brush fills, the pen is far out
    c.Clear(kWhite);                      // FillRect is clipped too
    // Nothing visible changed above. This half checks that clearing the clip restores the full
    // bitmap box.
    SelectClipRgn(c.dc(), nullptr);
    RECT box{};
    GetClipBox(c.dc(), &box);
    EXPECT_EQ(box, (RECT{0, 0, 6, 4}));
    Canvas d(6, 4);
    IntersectClipRect(d.dc(), 1, 0, 5, 4);
    ExcludeClipRect(d.dc(), 2, 1, 4, 3);
    RECT all{0, 0, 6, 4};
    // Only the ring takes the fill. Columns 0 and 5 lie outside the band, and the excluded block
    // leaves the 2 x 2 hole.
    FillRect(d.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectClipRgn(d.dc(), nullptr);
    EXPECT_EQ(d.Art(), (std::vector<std::string>{
                           ".####.",
                           ".#..#.",
                           ".#..#.",
                           ".####.",
                       }));
}

TEST(ClipRects, EmptyClipDrawsNothingAndReadsNothing) {
    Canvas c(3, 3);
    // A zero-sized rectangle empties the clip, so both drawing and reading do nothing.
    IntersectClipRect(c.dc(), 2, 2, 2, 2);
    RECT box{};
    EXPECT_EQ(GetClipBox(c.dc(), &box), NULLREGION);
    Rectangle(c.dc(), 0, 0, 3, 3);
    EXPECT_EQ(GetPixel(c.dc(), 1, 1), CLR_INVALID);
    SelectClipRgn(c.dc(), nullptr);
    EXPECT_EQ(c.PointsOf(kWhite).size(), 9u);
}

// Every drawing call with coordinates at the ends of the 32-bit range,
// inverted, or far outside, inside a clip: pixels outside the clip stay, and
// each call returns at once (the work is bounded by the clip).
struct Extreme {
    const char *name;
    // Each draw gets a fresh 12 x 12 canvas clipped to (3,3)-(9,9), with a black brush selected.
    void (*draw)(HDC dc);
};

class ExtremeCoordinates : public ::testing::TestWithParam<Extreme> {};

TEST_P(ExtremeCoordinates, NeverWriteOutsideTheClip) {
    Canvas c(12, 12);
    IntersectClipRect(c.dc(), 3, 3, 9, 9);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    // R2_NOT inverts whatever the pen crosses, so a stray pen pixel outside the clip would turn
    // dark and fail the check.
    SetROP2(c.dc(), R2_NOT);
    GetParam().draw(c.dc());
    SelectClipRgn(c.dc(), nullptr);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (x < 3 || x >= 9 || y < 3 || y >= 9) {
                // ASSERT stops at the first stray pixel instead of reporting up to 108 of them.
                ASSERT_EQ(c.At(x, y), kWhite) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtremeCoordinates,
    ::testing::Values(
        Extreme{"HugeRectangle", [](HDC dc) { Rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
        Extreme{"InvertedHugeRectangle", [](HDC dc) { Rectangle(dc, INT_MAX, INT_MAX, INT_MIN, INT_MIN); }},
        Extreme{"HugeEllipse", [](HDC dc) { Ellipse(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
        Extreme{"FarEllipse", [](HDC dc) { Ellipse(dc, INT_MAX - 5, 4, INT_MAX, 8); }},
        Extreme{"HugeLines",
                [](HDC dc) {
                    // The first segment spans the whole int range horizontally while passing
                    // through the clipped rows.
                    MoveToEx(dc, INT_MIN, 5, nullptr);
                    LineTo(dc, INT_MAX, 6);
                    LineTo(dc, INT_MIN, INT_MAX);
                    LineTo(dc, 4, INT_MIN);
                }},
        Extreme{"HugePolygon",
                [](HDC dc) {
                    // The edges run between opposite ends of the int range, and the last vertex
                    // lies outside the bitmap.
                    POINT pts[] = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}, {-7, 7}};
                    Polygon(dc, pts, 4);
                }},
        Extreme{"HugeFillAndFrame",
                [](HDC dc) {
                    RECT r{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
                    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
                    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
                    // This frame lies one pixel outside the 12 x 12 bitmap on every side, so it
                    // must touch nothing.
                    RECT edge{-1, -1, 13, 13};
                    FrameRect(dc, &edge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                }},
        Extreme{"HugeFocusRect",
                [](HDC dc) {
                    RECT r{INT_MIN, 4, INT_MAX, INT_MAX};
                    DrawFocusRect(dc, &r);
                    RECT edge{-1, -1, 13, 13};
                    // The same check for the focus rectangle's outline, which is drawn by
                    // inverting.
                    DrawFocusRect(dc, &edge);
                }},
        Extreme{"HugeBlits",
                [](HDC dc) {
                    PatBlt(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, BLACKNESS);
                    PatBlt(dc, INT_MAX, INT_MAX, INT_MIN, INT_MIN, BLACKNESS);
                    // These are self-blits: one reads from a source offset far outside the bitmap,
                    // and the other XORs the DC with itself over the whole range.
                    BitBlt(dc, -20, -20, 100, 100, dc, INT_MIN, INT_MAX, SRCCOPY);
                    BitBlt(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, dc, 0, 0, SRCINVERT);
                }},
        Extreme{"Pixels", [](HDC dc) {
                    SetPixel(dc, INT_MIN, INT_MIN, 0);
                    // (2,5) is inside the bitmap but left of the clip, and (12,5) is one past the
                    // right edge; neither may change.
                    SetPixel(dc, 2, 5, 0);
                    SetPixel(dc, 12, 5, 0);
                }}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
