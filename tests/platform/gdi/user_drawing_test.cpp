// FillRect, FrameRect, DrawFocusRect and the system colours.
#include <climits>

#include "canvas.h"
#include "kv/kvtest_gdi.h"

namespace {

using namespace gditest;

// Only the brush paints: the selected red pen and R2_NOT leave no trace. The rectangle is
// half-open, so {1, 1, 4, 3} fills columns 1-3 of rows 1-2.
TEST(FillRect, CopiesTheBrushIgnoringPenAndDrawingMode) {
    Canvas c(5, 4);
    Selected pen(c.dc(), CreatePen(PS_SOLID, 1, kRed));
    SetROP2(c.dc(), R2_NOT);
    RECT r{1, 1, 4, 3};
    EXPECT_NE(FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(c.Art(), (std::vector<std::string>{
                           ".....",
                           ".###.",
                           ".###.",
                           ".....",
                       }));
}

// A zero-width rectangle and one with left > right and top > bottom both fill nothing; neither is
// normalised.
TEST(FillRect, EmptyOrInvertedRectanglesFillNothing) {
    Canvas c(4, 4);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT empty{2, 2, 2, 4}, inverted{3, 3, 1, 1};
    FillRect(c.dc(), &empty, black);
    FillRect(c.dc(), &inverted, black);
    EXPECT_TRUE(c.PointsOf(kBlack).empty());
}

// The value COLOR_BTNSHADOW + 1, cast to a brush handle, is taken as that system colour, so the
// fill is grey.
TEST(FillRect, AcceptsASystemColourIndexPlusOneAsBrush) {
    Canvas c(2, 2);
    RECT r{0, 0, 2, 2};
    FillRect(c.dc(), &r, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNSHADOW + 1)));
    EXPECT_EQ(c.At(1, 1), kGrey);
}

// NULL_BRUSH, a handle that names no brush, and a null DC each make FillRect return 0, and all 4
// pixels stay white.
TEST(FillRect, NullBrushOrBadHandleFails) {
    Canvas c(2, 2);
    RECT r{0, 0, 2, 2};
    EXPECT_EQ(FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 0);
    EXPECT_EQ(FillRect(c.dc(), &r, reinterpret_cast<HBRUSH>(0x5555)), 0);
    EXPECT_EQ(FillRect(nullptr, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(c.PointsOf(kWhite).size(), 4u);
}

// The frame is the rectangle's outer ring: {1, 1, 5, 5} covers columns 1-4 and rows 1-4. The
// one-pixel-wide {0, 0, 1, 3} becomes a solid column 0 over rows 0-2.
TEST(FrameRect, DrawsAOnePixelBorderWithTheBrush) {
    Canvas c(6, 5);
    RECT r{1, 1, 5, 5};
    FrameRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT thin{0, 0, 1, 3};
    FrameRect(c.dc(), &thin, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.Art(), (std::vector<std::string>{
                           "#.....",
                           "#####.",
                           "##..#.",
                           ".#..#.",
                           ".####.",
                       }));
}

// Alternate edge pixels are inverted, turning white to black, and on this 7 x 5 rectangle at the
// origin every corner gets a dot.
TEST(DrawFocusRect, InvertsEveryOtherPixelOfTheEdge) {
    Canvas c(7, 5);
    RECT r{0, 0, 7, 5};
    DrawFocusRect(c.dc(), &r);
    EXPECT_EQ(c.Art(), (std::vector<std::string>{
                           "#.#.#.#",  // dots where x + y is even
                           ".......",
                           "#.....#",
                           ".......",
                           "#.#.#.#",
                       }));
}

// The dot pattern follows canvas coordinates, not the rectangle's corner. Rectangles starting at
// (1, 0) and (0, 1), where x + y is odd, must still blacken only pixels where x + y is even.
TEST(DrawFocusRect, KeepsItsDotsOnTheSameCoordinatesWhereverTheRectangleIs) {
    Canvas c(8, 8);
    RECT a{1, 0, 6, 4};
    DrawFocusRect(c.dc(), &a);
    for (const POINT &p : c.PointsOf(kBlack)) EXPECT_EQ((p.x + p.y) % 2, 0) << p.x << "," << p.y;
    c.Clear(kWhite);
    RECT b{0, 1, 5, 6};
    DrawFocusRect(c.dc(), &b);
    for (const POINT &p : c.PointsOf(kBlack)) EXPECT_EQ((p.x + p.y) % 2, 0) << p.x << "," << p.y;
}

// Each rectangle, including one that runs off the canvas from (-5, -5), must change some pixel on
// the first call and restore the gradient exactly on the second.
TEST(DrawFocusRect, DrawnTwiceRestoresEveryPixel) {
    Canvas c(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) SetPixel(c.dc(), x, y, RGB(x * 20, y * 25, (x * y) % 256));
    // Positions of one gradient colour, checked again after all four rectangles.
    const auto before = c.PointsOf(RGB(40, 50, 4));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) pixels.push_back(c.At(x, y));
    for (RECT r : {RECT{0, 0, 9, 9}, RECT{2, 3, 3, 8}, RECT{1, 1, 8, 2}, RECT{-5, -5, 4, 4}}) {
        DrawFocusRect(c.dc(), &r);
        bool changed = false;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) changed = changed || c.At(x, y) != pixels[y * 9 + x];
        EXPECT_TRUE(changed);
        DrawFocusRect(c.dc(), &r);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) ASSERT_EQ(c.At(x, y), pixels[y * 9 + x]) << x << "," << y;
    }
    EXPECT_EQ(c.PointsOf(RGB(40, 50, 4)), before);
}

struct SysColorCase {
    int index;
    COLORREF color;
};

// Each parameter pairs a system colour index with its colour; the test checks both GetSysColor and
// the colour stored in GetSysColorBrush's LOGBRUSH.
class SysColors : public ::testing::TestWithParam<SysColorCase> {};

TEST_P(SysColors, AreTheClassicScheme) {
    EXPECT_EQ(GetSysColor(GetParam().index), GetParam().color);
    LOGBRUSH lb{};
    ASSERT_NE(GetObjectA(GetSysColorBrush(GetParam().index), sizeof lb, &lb), 0);
    EXPECT_EQ(lb.lbColor, GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Table, SysColors,
                         ::testing::Values(SysColorCase{COLOR_WINDOW, RGB(255, 255, 255)},
                                           SysColorCase{COLOR_WINDOWFRAME, RGB(0, 0, 0)},
                                           SysColorCase{COLOR_WINDOWTEXT, RGB(0, 0, 0)},
                                           SysColorCase{COLOR_BTNFACE, RGB(192, 192, 192)},
                                           SysColorCase{COLOR_BTNSHADOW, RGB(128, 128, 128)},
                                           SysColorCase{COLOR_BTNTEXT, RGB(0, 0, 0)},
                                           SysColorCase{COLOR_GRAYTEXT, RGB(128, 128, 128)},
                                           SysColorCase{COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
                                           SysColorCase{COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
                                           SysColorCase{COLOR_ACTIVECAPTION, RGB(0, 0, 128)}));

// Asking for COLOR_BTNFACE twice gives the same handle. DeleteObject reports success, yet the
// handle is still a brush and the brush count is unchanged. An index of -1 gives a null brush and
// colour 0.
TEST(GetSysColorBrush, IsAStockBrushOnePerColour) {
    KVTEST_GDI_COUNTS before{}, after{};
    KvTestGetGdiCounts(&before);
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
    EXPECT_TRUE(DeleteObject(face));
    EXPECT_EQ(GetObjectType(face), static_cast<DWORD>(OBJ_BRUSH));
    KvTestGetGdiCounts(&after);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(GetSysColorBrush(-1), nullptr);
    EXPECT_EQ(GetSysColor(-1), 0u);
}

}  // namespace
