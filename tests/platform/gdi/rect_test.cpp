// Rectangle arithmetic, as tables.
#include <climits>

#include "canvas.h"

namespace {

// One table row: two inputs, then what IntersectRect and UnionRect should write and return; the
// name becomes the test's suffix.
struct TwoRects {
    const char *name;
    RECT a, b;
    RECT intersection;
    BOOL intersects;
    RECT united;
    BOOL unitedNonEmpty;
};

class RectPairs : public ::testing::TestWithParam<TwoRects> {};

TEST_P(RectPairs, IntersectAndUnite) {
    const TwoRects &c = GetParam();
    // Starting from nines proves the call writes its output even when it fails, since the failing
    // rows expect all zeros.
    RECT out{9, 9, 9, 9};
    EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.intersects);
    EXPECT_EQ(out, c.intersection);
    RECT u{9, 9, 9, 9};
    // Empty or inverted inputs drop out of the union: OneEmpty and Inverted give b alone, and
    // BothEmpty gives zeros and FALSE.
    EXPECT_EQ(UnionRect(&u, &c.a, &c.b), c.unitedNonEmpty);
    EXPECT_EQ(u, c.united);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RectPairs,
    ::testing::Values(TwoRects{"Overlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE, {0, 0, 15, 15}, TRUE},
                      TwoRects{"Nested", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, TRUE, {0, 0, 10, 10}, TRUE},
                      // sharing only an edge is no overlap: right and bottom are outside
                      TwoRects{"Touching", {0, 0, 5, 5}, {5, 0, 9, 5}, {0, 0, 0, 0}, FALSE, {0, 0, 9, 5}, TRUE},
                      TwoRects{"Apart", {0, 0, 2, 2}, {4, 4, 6, 6}, {0, 0, 0, 0}, FALSE, {0, 0, 6, 6}, TRUE},
                      TwoRects{"OneEmpty", {0, 0, 0, 10}, {1, 1, 3, 3}, {0, 0, 0, 0}, FALSE, {1, 1, 3, 3}, TRUE},
                      TwoRects{"BothEmpty", {5, 5, 5, 5}, {7, 7, 2, 2}, {0, 0, 0, 0}, FALSE, {0, 0, 0, 0}, FALSE},
                      TwoRects{"Inverted", {10, 10, 0, 0}, {0, 0, 10, 10}, {0, 0, 0, 0}, FALSE, {0, 0, 10, 10}, TRUE}),
    [](const auto &info) { return std::string(info.param.name); });

struct PointCase {
    POINT p;
    BOOL inside;
};

class PointsInRect : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointsInRect, IncludeLeftAndTopExcludeRightAndBottom) {
    // The rectangle covers x 2 to 5 and y 3 to 7, so (6, 3) and (2, 8) lie on the excluded right
    // and bottom edges.
    const RECT r{2, 3, 6, 8};
    EXPECT_EQ(PtInRect(&r, GetParam().p), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Table, PointsInRect,
                         ::testing::Values(PointCase{{2, 3}, TRUE}, PointCase{{5, 7}, TRUE}, PointCase{{6, 3}, FALSE},
                                           PointCase{{2, 8}, FALSE}, PointCase{{1, 5}, FALSE},
                                           PointCase{{3, 2}, FALSE}));

TEST(RectHelpers, SetCopyInflateOffset) {
    RECT r{};
    SetRect(&r, 1, 2, 3, 4);
    EXPECT_EQ(r, (RECT{1, 2, 3, 4}));
    RECT copy{};
    CopyRect(&copy, &r);
    EXPECT_TRUE(EqualRect(&copy, &r));
    // Left 1 - 2 = -1, right 3 + 2 = 5, top 2 + 1 = 3, bottom 4 - 1 = 3; equal top and bottom
    // leave it empty.
    InflateRect(&r, 2, -1);
    EXPECT_EQ(r, (RECT{-1, 3, 5, 3}));
    EXPECT_TRUE(IsRectEmpty(&r));
    // An empty rectangle still moves, and stays empty.
    OffsetRect(&r, 10, -3);
    EXPECT_EQ(r, (RECT{9, 0, 15, 0}));
    SetRectEmpty(&r);
    EXPECT_EQ(r, (RECT{0, 0, 0, 0}));
    EXPECT_FALSE(EqualRect(&r, &copy));
}

TEST(RectHelpers, NullPointersFailWithoutCrashing) {
    RECT r{0, 0, 1, 1};
    EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(CopyRect(nullptr, &r));
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(IntersectRect(&r, nullptr, &r));
    EXPECT_FALSE(UnionRect(nullptr, &r, &r));
    // A null rectangle counts as empty, the only null case here answering TRUE.
    EXPECT_TRUE(IsRectEmpty(nullptr));
    EXPECT_FALSE(EqualRect(nullptr, &r));
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
}

TEST(RectHelpers, ArithmeticWrapsAtThirtyTwoBits) {
    // INT_MIN - 1 wraps to INT_MAX and INT_MAX + 1 to INT_MIN, rather than clamping; the offset
    // then wraps the new left back round to INT_MIN.
    RECT r{INT_MIN, 0, INT_MAX, 1};
    InflateRect(&r, 1, 0);
    EXPECT_EQ(r, (RECT{INT_MAX, 0, INT_MIN, 1}));
    OffsetRect(&r, 1, 0);
    EXPECT_EQ(r, (RECT{INT_MIN, 0, INT_MIN + 1, 1}));
}

}  // namespace
