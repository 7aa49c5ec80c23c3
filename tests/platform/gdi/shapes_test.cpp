// Rectangle, Ellipse and Polygon: outline with the pen, inside with the brush.
#include <climits>

#include "canvas.h"

namespace {

using namespace gditest;

// Maps the black pen, grey brush and white background to the letters Art uses for them.
const std::map<COLORREF, char> kPenBrush = {{kBlack, '#'}, {kGrey, '+'}, {kWhite, '.'}};

// Each test gets a fresh 7 by 6 canvas with the stock grey brush selected; the pen is left as the
// DC gives it, which the expected pictures show as black.
class Shapes : public ::testing::Test {
protected:
    void SetUp() override { SelectObject(c.dc(), GetStockObject(GRAY_BRUSH)); }
    Canvas c{7, 6};
};

TEST_F(Shapes, RectangleOutlinesItsEdgesAndFillsTheInside) {
    // Right and bottom are exclusive: the outline covers columns 1 to 5 and rows 1 to 4, leaving a
    // 3 by 2 grey inside.
    Rectangle(c.dc(), 1, 1, 6, 5);
    EXPECT_EQ(c.Art(kPenBrush), (std::vector<std::string>{
                                    ".......",
                                    ".#####.",
                                    ".#+++#.",
                                    ".#+++#.",
                                    ".#####.",
                                    ".......",
                                }));
}

TEST_F(Shapes, RectangleCornersGivenInAnyOrderDrawTheSame) {
    // Reversed corners are sorted first, unlike Ellipse, which draws nothing for an inverted box.
    Rectangle(c.dc(), 6, 5, 1, 1);
    Canvas expected(7, 6);
    SelectObject(expected.dc(), GetStockObject(GRAY_BRUSH));
    Rectangle(expected.dc(), 1, 1, 6, 5);
    EXPECT_EQ(c.Art(kPenBrush), expected.Art(kPenBrush));
}

// With no outline the fill stops short of where the right and bottom edges would be: columns 1 to
// 4, rows 1 to 3.
TEST_F(Shapes, RectangleWithoutPenFillsOnePixelLessEachWay) {
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    Rectangle(c.dc(), 1, 1, 6, 5);
    EXPECT_EQ(c.Art(kPenBrush), (std::vector<std::string>{
                                    ".......",
                                    ".++++..",
                                    ".++++..",
                                    ".++++..",
                                    ".......",
                                    ".......",
                                }));
}

TEST_F(Shapes, RectangleWithNullBrushDrawsOnlyTheOutline) {
    SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    // The outline covers columns 1 to 3 and rows 1 to 5; the null brush leaves the inside white.
    Rectangle(c.dc(), 1, 1, 4, 6);
    EXPECT_EQ(c.Art(kPenBrush), (std::vector<std::string>{
                                    ".......",
                                    ".###...",
                                    ".#.#...",
                                    ".#.#...",
                                    ".#.#...",
                                    ".###...",
                                }));
}

TEST_F(Shapes, EmptyRectangleDrawsNothing) {
    Rectangle(c.dc(), 2, 2, 2, 5);
    Rectangle(c.dc(), 2, 2, 5, 2);
    // 7 by 6 is 42 pixels, so all still white means zero-width and zero-height rectangles drew no
    // outline either.
    EXPECT_EQ(c.PointsOf(kWhite).size(), 42u);
}

struct EllipseCase {
    const char *name;
    RECT box;
    std::vector<std::string> art;  // '#' pen, '+' brush
};

class EllipsePixels : public ::testing::TestWithParam<EllipseCase> {};

// A parameterised test gets no fixture, so it builds its own 7 by 7 canvas and selects the grey
// brush itself.
TEST_P(EllipsePixels, StayInsideTheBoxWithRoundedCorners) {
    const EllipseCase &e = GetParam();
    Canvas c(7, 7);
    SelectObject(c.dc(), GetStockObject(GRAY_BRUSH));
    EXPECT_TRUE(Ellipse(c.dc(), e.box.left, e.box.top, e.box.right, e.box.bottom));
    EXPECT_EQ(c.Art(kPenBrush), e.art);
}

// TwoByTwo reaches the canvas corner and is all outline; ThreeByThree is a diamond round one grey
// pixel; OneWide is a single column of pen; empty and inverted boxes draw nothing, though Ellipse
// still answers TRUE.
INSTANTIATE_TEST_SUITE_P(
    Table, EllipsePixels,
    ::testing::Values(
        EllipseCase{"TwoByTwo", {5, 5, 7, 7}, {".......", ".......", ".......", ".......", ".......", ".....##", ".....##"}},
        EllipseCase{"ThreeByThree", {0, 0, 3, 3}, {".#.....", "#+#....", ".#.....", ".......", ".......", ".......", "......."}},
        EllipseCase{"FourByFour", {0, 0, 4, 4}, {".##....", "#++#...", "#++#...", ".##....", ".......", ".......", "......."}},
        EllipseCase{"FiveByFive", {1, 1, 6, 6}, {".......", "..###..", ".#+++#.", ".#+++#.", ".#+++#.", "..###..", "......."}},
        EllipseCase{"Wide", {0, 2, 7, 5}, {".......", ".......", ".#####.", "#+++++#", ".#####.", ".......", "......."}},
        EllipseCase{"OneWide", {3, 1, 4, 6}, {".......", "...#...", "...#...", "...#...", "...#...", "...#...", "......."}},
        EllipseCase{"EmptyBox", {2, 2, 2, 6}, {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
        EllipseCase{"InvertedBox", {6, 6, 1, 1}, {".......", ".......", ".......", ".......", ".......", ".......", "......."}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Shapes, EllipseWithoutPenIsFilledByTheBrushAlone) {
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    // Box 0..5 each way: the centre is grey, and the corner pixels (0, 0) and (5, 5) lie outside
    // the curve.
    Ellipse(c.dc(), 0, 0, 6, 6);
    EXPECT_TRUE(c.PointsOf(kBlack).empty());
    EXPECT_EQ(c.At(2, 2), kGrey);
    EXPECT_EQ(c.At(0, 0), kWhite);
    EXPECT_EQ(c.At(5, 5), kWhite);
}

TEST_F(Shapes, PolygonFillsAndOutlinesIncludingEveryVertex) {
    // Unlike Rectangle's right and bottom, polygon vertices are inclusive: corners (1, 1) to (5,
    // 4) give the same picture as Rectangle(1, 1, 6, 5).
    POINT square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    Polygon(c.dc(), square, 4);
    EXPECT_EQ(c.Art(kPenBrush), (std::vector<std::string>{
                                    ".......",
                                    ".#####.",
                                    ".#+++#.",
                                    ".#+++#.",
                                    ".#####.",
                                    ".......",
                                }));
}

TEST_F(Shapes, PolygonWithoutPenLeavesOutRightAndBottomEdges) {
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    POINT square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    // Filling alone leaves out column 5 and row 4, as Rectangle does without a pen.
    Polygon(c.dc(), square, 4);
    EXPECT_EQ(c.Art(kPenBrush), (std::vector<std::string>{
                                    ".......",
                                    ".++++..",
                                    ".++++..",
                                    ".++++..",
                                    ".......",
                                    ".......",
                                }));
}

TEST_F(Shapes, PolygonFillModeDecidesOverlappingParts) {
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    // the same square traced twice: inside it the winding number is 2
    POINT twice[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {6, 0}, {6, 6}, {0, 6}};
    // ALTERNATE is the default; it fills only where the crossing count is odd, and every point
    // inside crosses this doubled outline twice, so nothing is filled.
    EXPECT_EQ(GetPolyFillMode(c.dc()), ALTERNATE);
    Polygon(c.dc(), twice, 8);
    EXPECT_TRUE(c.PointsOf(kGrey).empty());
    // WINDING fills any nonzero winding number: columns 0 to 5 and rows 0 to 5, 36 pixels, since
    // right and bottom edges stay outside.
    SetPolyFillMode(c.dc(), WINDING);
    Polygon(c.dc(), twice, 8);
    EXPECT_EQ(c.PointsOf(kGrey).size(), 36u);
}

TEST_F(Shapes, NullPenAndNullBrushDrawNothing) {
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    POINT tri[] = {{0, 0}, {6, 0}, {3, 5}};
    // The rectangle spans all 42 pixels, so a count of 42 white shows that not even it touched
    // anything.
    Rectangle(c.dc(), 0, 0, 7, 6);
    Ellipse(c.dc(), 0, 0, 7, 6);
    Polygon(c.dc(), tri, 3);
    EXPECT_EQ(c.PointsOf(kWhite).size(), 42u);
}

// Inverting drawing modes must touch every pixel of a figure exactly once,
// so that drawing it twice gives back the picture.
TEST_F(Shapes, XorFiguresDrawnTwiceRestoreThePicture) {
    c.Clear(RGB(10, 200, 30));
    // before is never drawn on, so it holds the picture c must come back to.
    Canvas before(7, 6, RGB(10, 200, 30));
    // XOR with the same pen and brush colours twice cancels, pixel by pixel.
    SetROP2(c.dc(), R2_XORPEN);
    Selected pen(c.dc(), CreatePen(PS_SOLID, 1, RGB(255, 0, 255)));
    POINT tri[] = {{0, 0}, {6, 1}, {2, 5}};
    for (int i = 0; i < 2; ++i) {
        Rectangle(c.dc(), 0, 0, 7, 6);
        Ellipse(c.dc(), 1, 0, 6, 6);
        Polygon(c.dc(), tri, 3);
    }
    EXPECT_EQ(c.Art({{RGB(10, 200, 30), '.'}}), before.Art({{RGB(10, 200, 30), '.'}}));
}

struct RopCase {
    int rop;
    COLORREF result;  // of pen 0x0FF033 over 0x555555
};

class Rop2 : public ::testing::TestWithParam<RopCase> {};

// Each expected value follows per channel from pen 0x33, 0xF0, 0x0F over destination 0x55: XOR
// gives 0x66, 0xA5, 0x5A; OR gives 0x77, 0xF5, 0x5F; AND gives 0x11, 0x50, 0x05; NOT of the
// destination gives 0xAA.
TEST_P(Rop2, CombinesPenAndBrushWithThePixels) {
    const COLORREF pen = RGB(0x33, 0xF0, 0x0F), dst = RGB(0x55, 0x55, 0x55);
    Canvas c(4, 4, dst);
    Selected p(c.dc(), CreatePen(PS_SOLID, 1, pen));
    // The brush has the pen's colour, so one expected value serves the line pixel (1, 0) and the
    // inside pixel (1, 2).
    Selected b(c.dc(), CreateSolidBrush(pen));
    SetROP2(c.dc(), GetParam().rop);
    MoveToEx(c.dc(), 0, 0, nullptr);
    // The line covers row 0; the rectangle's outline runs on columns 0 and 3 and rows 1 and 3,
    // leaving (1, 2) to the brush.
    LineTo(c.dc(), 4, 0);
    Rectangle(c.dc(), 0, 1, 4, 4);
    EXPECT_EQ(c.At(1, 0), GetParam().result) << "pen";
    EXPECT_EQ(c.At(1, 2), GetParam().result) << "brush";
}

INSTANTIATE_TEST_SUITE_P(Table, Rop2,
                         ::testing::Values(RopCase{R2_COPYPEN, RGB(0x33, 0xF0, 0x0F)},
                                           RopCase{R2_NOT, RGB(0xAA, 0xAA, 0xAA)},
                                           RopCase{R2_XORPEN, RGB(0x66, 0xA5, 0x5A)},
                                           RopCase{R2_NOTXORPEN, RGB(0x99, 0x5A, 0xA5)},
                                           RopCase{R2_BLACK, RGB(0, 0, 0)},
                                           RopCase{R2_WHITE, RGB(255, 255, 255)},
                                           RopCase{R2_NOP, RGB(0x55, 0x55, 0x55)},
                                           RopCase{R2_MERGEPEN, RGB(0x77, 0xF5, 0x5F)},
                                           RopCase{R2_MASKPEN, RGB(0x11, 0x50, 0x05)},
                                           RopCase{R2_NOTCOPYPEN, RGB(0xCC, 0x0F, 0xF0)}));

TEST(SetROP2, AnswersThePreviousModeAndRefusesUnknownOnes) {
    Canvas c(1, 1);
    EXPECT_EQ(SetROP2(c.dc(), R2_XORPEN), R2_COPYPEN);
    // 0 and 17 fall outside the modes from R2_BLACK to R2_WHITE; refusing answers 0 and keeps the
    // mode, as the last check shows.
    EXPECT_EQ(SetROP2(c.dc(), 0), 0);
    EXPECT_EQ(SetROP2(c.dc(), 17), 0);
    EXPECT_EQ(GetROP2(c.dc()), R2_XORPEN);
}

}  // namespace
