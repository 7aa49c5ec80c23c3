// Lines: which pixels, the end point left out, the current position.
#include <climits>

#include "canvas.h"

namespace {

using namespace gditest;

// One row of the line table: a name that doubles as the test name, the two end points, and the
// pixels expected to light.
struct LineCase {
    const char *name;
    POINT from, to;
    std::vector<POINT> pixels;  // in row order
};

class LinePixels : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinePixels, LightExactlyTheNearestPixelsWithoutTheEndPoint) {
    const LineCase &c = GetParam();
    Canvas canvas(8, 8);
    MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
    LineTo(canvas.dc(), c.to.x, c.to.y);
    // PointsOf answers in row order, matching the table.
    EXPECT_EQ(canvas.PointsOf(kBlack), c.pixels);
}

// The end point is never lit, so a reversed line lights the other end instead: Horizontal lights x
// 1 to 4, while HorizontalLeftward lights 2 to 5. ZeroLength lights nothing. StartsOutside and
// EndsOutside keep just the pixels of the whole line that fall on the 8 by 8 canvas.
INSTANTIATE_TEST_SUITE_P(
    Table, LinePixels,
    ::testing::Values(
        LineCase{"Horizontal", {1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        LineCase{"HorizontalLeftward", {5, 1}, {1, 1}, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        LineCase{"Vertical", {2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
        LineCase{"VerticalUpward", {2, 3}, {2, 0}, {{2, 1}, {2, 2}, {2, 3}}},
        LineCase{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"AntiDiagonal", {3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        // where the line runs exactly between two pixels, the upper one is lit
        LineCase{"ShallowTiesGoUp", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        LineCase{"ShallowTiesGoUpBackwards", {4, 2}, {0, 0}, {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        // and for a steep line the left one
        LineCase{"SteepTiesGoLeft", {0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        LineCase{"Shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        LineCase{"OnePixel", {3, 3}, {4, 3}, {{3, 3}}},
        LineCase{"ZeroLength", {3, 3}, {3, 3}, {}},
        LineCase{"StartsOutside", {-3, 2}, {3, 2}, {{0, 2}, {1, 2}, {2, 2}}},
        LineCase{"EndsOutside", {6, 6}, {9, 9}, {{6, 6}, {7, 7}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LineTo, MovesTheCurrentPositionToItsEndPoint) {
    Canvas c(8, 8);
    POINT previous{-1, -1};
    MoveToEx(c.dc(), 1, 1, nullptr);
    LineTo(c.dc(), 5, 1);
    LineTo(c.dc(), 5, 5);  // starts at (5, 1), which the first line left out
    MoveToEx(c.dc(), 0, 0, &previous);
    // MoveToEx hands back the old position, which is the last line's end.
    EXPECT_EQ(previous, (POINT{5, 5}));
    EXPECT_EQ(c.At(5, 1), kBlack);
    EXPECT_EQ(c.At(5, 4), kBlack);
    // (5, 5), the end of the last line, stays white.
    EXPECT_EQ(c.At(5, 5), kWhite);
}

TEST(LineTo, NullPenDrawsNothingButStillMoves) {
    Canvas c(8, 8);
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    MoveToEx(c.dc(), 0, 0, nullptr);
    // LineTo still reports success although the null pen lights nothing.
    EXPECT_TRUE(LineTo(c.dc(), 7, 7));
    POINT at{};
    GetCurrentPositionEx(c.dc(), &at);
    EXPECT_EQ(at, (POINT{7, 7}));
    EXPECT_TRUE(c.PointsOf(kBlack).empty());
}

TEST(LineTo, UsesTheSelectedPenColour) {
    Canvas c(4, 1);
    Selected pen(c.dc(), CreatePen(PS_SOLID, 1, kRed));
    MoveToEx(c.dc(), 0, 0, nullptr);
    // On a 4 by 1 canvas a line to x = 4 lights x 0 to 3, the whole row.
    LineTo(c.dc(), 4, 0);
    EXPECT_EQ(c.Art(kRed), (std::vector<std::string>{"####"}));
}

TEST(Polyline, DrawsEverySegmentLeavingOutOnlyTheLastPoint) {
    Canvas c(5, 5);
    POINT pts[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    MoveToEx(c.dc(), 2, 2, nullptr);
    // Drawing begins at pts[0], not at the current position (2, 2), and lights every vertex but
    // the last, so (0, 4) stays background.
    EXPECT_TRUE(Polyline(c.dc(), pts, 4));
    EXPECT_EQ(c.Art(), (std::vector<std::string>{
                           "#####",
                           "....#",
                           "....#",
                           "....#",
                           ".####",
                       }));
    POINT at{};
    GetCurrentPositionEx(c.dc(), &at);
    // Polyline leaves the current position where MoveToEx put it.
    EXPECT_EQ(at, (POINT{2, 2}));
    // A single point makes no segment, and the call fails.
    EXPECT_FALSE(Polyline(c.dc(), pts, 1));
}

TEST(LineTo, HugeCoordinatesDrawOnlyTheVisiblePartExactly) {
    Canvas c(10, 10);
    // The end points sit at the int limits; the visible part must still be the exact diagonal,
    // with no drift.
    MoveToEx(c.dc(), INT_MIN, INT_MIN, nullptr);
    LineTo(c.dc(), INT_MAX, INT_MAX);
    std::vector<POINT> diagonal;
    for (int i = 0; i < 10; ++i) diagonal.push_back(POINT{i, i});
    EXPECT_EQ(c.PointsOf(kBlack), diagonal);

    Canvas d(10, 3);
    // Across these ten columns the line's y is 1 plus a few billionths, so only row 1 lights, all
    // ten pixels of it.
    MoveToEx(d.dc(), -1000000000, 0, nullptr);
    LineTo(d.dc(), 1000000000, 2);
    EXPECT_EQ(d.Art(), (std::vector<std::string>{"..........", "##########", ".........."}));
}

}  // namespace
