// Region algebra, through the handles and through the class the window
// system uses directly (built into this test from its source).
#include <climits>

#include "canvas.h"
#include "gdi/gdi_internal.h"

namespace {

using kv::gdi::Region;

// One table row: the CombineRgn mode, the kind it should return, and the exact rectangle list the
// Region class should give.
struct CombineCase {
    const char *name;
    int mode;
    int type;
    std::vector<RECT> rects;  // the result, as the banded list
};

class Combine : public ::testing::TestWithParam<CombineCase> {};

// a = (0, 0, 4, 4), b = (2, 2, 6, 6)
TEST_P(Combine, GivesTheExpectedPixelsAndKind) {
    HRGN a = CreateRectRgn(0, 0, 4, 4);
    HRGN b = CreateRectRgn(2, 2, 6, 6);
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, b, GetParam().mode), GetParam().type);
    // The expected region is built by OR-ing each listed rectangle into an empty one, so EqualRgn
    // checks pixels only; the exact list is checked on the class below.
    HRGN expected = CreateRectRgn(0, 0, 0, 0);
    for (const RECT &r : GetParam().rects) {
        HRGN part = CreateRectRgnIndirect(&r);
        // Destination and first source are the same handle here, so combining in place must work.
        CombineRgn(expected, expected, part, RGN_OR);
        DeleteObject(part);
    }
    EXPECT_TRUE(EqualRgn(out, expected));
    for (HRGN h : {a, b, out, expected}) DeleteObject(h);

    Region r(RECT{0, 0, 4, 4});
    const Region other(RECT{2, 2, 6, 6});
    // RGN_COPY falls to default and leaves r as a, matching the Copy row.
    switch (GetParam().mode) {
    case RGN_AND: r.Intersect(other); break;
    case RGN_OR: r.Union(other); break;
    case RGN_XOR: r.Xor(other); break;
    case RGN_DIFF: r.Subtract(other); break;
    default: break;
    }
    // Lists run band by band from top to bottom and left to right within a band; for Or, rows 0 to
    // 2 span 0..4, rows 2 to 4 span 0..6, rows 4 to 6 span 2..6.
    EXPECT_EQ(r.Rects(), GetParam().rects);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Combine,
    ::testing::Values(CombineCase{"And", RGN_AND, SIMPLEREGION, {{2, 2, 4, 4}}},
                      CombineCase{"Or", RGN_OR, COMPLEXREGION, {{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}},
                      CombineCase{"Xor",
                                  RGN_XOR,
                                  COMPLEXREGION,
                                  {{0, 0, 4, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}},
                      CombineCase{"Diff", RGN_DIFF, COMPLEXREGION, {{0, 0, 4, 2}, {0, 2, 2, 4}}},
                      CombineCase{"Copy", RGN_COPY, SIMPLEREGION, {{0, 0, 4, 4}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Regions, TheSamePixelsBuiltDifferentlyAreEqual) {
    // two halves side by side, and two halves one above the other
    Region sideBySide(RECT{0, 0, 5, 10});
    sideBySide.Union(RECT{5, 0, 10, 10});
    Region stacked(RECT{0, 5, 10, 10});
    stacked.Union(RECT{0, 0, 10, 5});
    // Touching spans in one band and equal spans in adjacent bands are both merged, so each build
    // ends as the single rectangle checked next.
    EXPECT_EQ(sideBySide, stacked);
    EXPECT_EQ(sideBySide.Rects(), (std::vector<RECT>{{0, 0, 10, 10}}));
    Region whole(RECT{0, 0, 10, 10});
    whole.Subtract(RECT{3, 3, 6, 6});
    // Putting the hole back must re-merge its bands into one rectangle, or the comparison with the
    // plain square fails.
    whole.Union(RECT{3, 3, 6, 6});
    EXPECT_EQ(whole, Region(RECT{0, 0, 10, 10}));
}

TEST(Regions, AHoleLeavesFourBands) {
    Region r(RECT{0, 0, 9, 9});
    r.Subtract(RECT{3, 3, 6, 6});
    EXPECT_EQ(r.Rects(), (std::vector<RECT>{{0, 0, 9, 3}, {0, 3, 3, 6}, {6, 3, 9, 6}, {0, 6, 9, 9}}));
    EXPECT_FALSE(r.Contains(4, 4));
    EXPECT_TRUE(r.Contains(2, 4));
    // (9, 0) lies on the excluded right edge.
    EXPECT_FALSE(r.Contains(9, 0));
    EXPECT_TRUE(r.Intersects(RECT{5, 5, 7, 7}));
    EXPECT_FALSE(r.Intersects(RECT{3, 3, 6, 6}));
    // A zero-width probe has no pixels, so it meets nothing even inside the region.
    EXPECT_FALSE(r.Intersects(RECT{5, 5, 5, 9}));
    EXPECT_EQ(r.Bounds(), (RECT{0, 0, 9, 9}));
}

TEST(Regions, IntersectingSeveralBandsKeepsEachPart) {
    Region two(RECT{0, 0, 4, 4});
    two.Union(RECT{6, 0, 10, 4});
    two.Intersect(RECT{2, 1, 8, 3});
    EXPECT_EQ(two.Rects(), (std::vector<RECT>{{2, 1, 4, 3}, {6, 1, 8, 3}}));
    // Columns 4 and 5 are exactly the gap between the two parts.
    two.Intersect(RECT{4, 0, 6, 9});
    EXPECT_TRUE(two.Empty());
}

// Random unions, intersections, differences and exclusive ors of small
// rectangles, checked pixel by pixel against a plain grid, and the result's
// rectangle list checked against the same pixels built row by row: equal
// pixel sets must give equal lists.
TEST(Regions, AgreeWithAPixelGridOverRandomOperations) {
    constexpr int N = 12;
    uint32_t seed = 12345;
    // A fixed-seed linear congruential step keeping the upper bits: each run repeats the same
    // operations, so a reported trial number stays reproducible.
    auto next = [&](int limit) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(limit));
    };
    for (int trial = 0; trial < 300; ++trial) {
        Region region;
        bool grid[N][N] = {};
        for (int step = 0; step < 6; ++step) {
            const int l = next(N), t = next(N);
            // Right falls in l + 1 .. N and bottom in t + 1 .. N, so every rectangle is non-empty
            // and inside the grid.
            const RECT r{l, t, l + 1 + next(N - l), t + 1 + next(N - t)};
            const int op = next(4);
            switch (op) {
            case 0: region.Union(r); break;
            case 1: region.Intersect(r); break;
            case 2: region.Subtract(r); break;
            // Xor takes a Region, so the rectangle is wrapped in one.
            default: region.Xor(Region(r)); break;
            }
            for (int y = 0; y < N; ++y) {
                for (int x = 0; x < N; ++x) {
                    const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                    grid[y][x] = op == 0 ? grid[y][x] || in
                                 : op == 1 ? grid[y][x] && in
                                 : op == 2 ? grid[y][x] && !in
                                           : grid[y][x] != in;
                }
            }
        }
        // One-pixel unions in row order are a different route to the same pixels; equal lists then
        // show the list depends only on the pixel set.
        Region rows;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                if (grid[y][x]) rows.Union(RECT{x, y, x + 1, y + 1});
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) ASSERT_EQ(region.Contains(x, y), grid[y][x]) << trial << ": " << x << "," << y;
        ASSERT_EQ(region.Rects(), rows.Rects()) << trial;
    }
}

TEST(Regions, EmptyAndInvertedRectanglesAreEmptyRegions) {
    EXPECT_TRUE(Region(RECT{5, 5, 5, 9}).Empty());
    EXPECT_TRUE(Region(RECT{5, 5, 1, 1}).Empty());
    EXPECT_EQ(Region().Bounds(), (RECT{0, 0, 0, 0}));
    Region r(RECT{0, 0, 2, 2});
    r.Xor(Region(RECT{0, 0, 2, 2}));
    EXPECT_TRUE(r.Empty());
    r.Intersect(RECT{0, 0, 5, 5});
    EXPECT_TRUE(r.Empty());
}

TEST(Regions, OffsetStopsAtTheCoordinateLimits) {
    Region r(RECT{0, 0, 10, 10});
    // The right edge would overflow at INT_MAX + 5 and is held at INT_MAX, while top and bottom
    // move by plain addition.
    r.Offset(INT_MAX - 5, INT_MIN + 5);
    EXPECT_EQ(r.Rects(), (std::vector<RECT>{{INT_MAX - 5, INT_MIN + 5, INT_MAX, INT_MIN + 15}}));
    r.Offset(INT_MAX, 0);  // flattened against the edge: nothing left
    EXPECT_TRUE(r.Empty());
}

TEST(RegionHandles, CreateRectRgnTakesCornersInAnyOrder) {
    // The corners are sorted, giving (0, 0, 10, 10).
    HRGN r = CreateRectRgn(10, 10, 0, 0);
    RECT box{};
    EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
    EXPECT_TRUE(PtInRegion(r, 0, 0));
    EXPECT_FALSE(PtInRegion(r, 10, 5));
    // The probe's corners are sorted too, to (9, 9, 12, 12), which shares pixel (9, 9) with the
    // region.
    RECT probe{12, 12, 9, 9};
    EXPECT_TRUE(RectInRegion(r, &probe));
    SetRectRgn(r, 0, 0, 0, 0);
    EXPECT_EQ(GetRgnBox(r, &box), NULLREGION);
    EXPECT_EQ(box, (RECT{0, 0, 0, 0}));
    DeleteObject(r);
}

TEST(RegionHandles, OffsetAndBadHandles) {
    HRGN r = CreateRectRgn(0, 0, 2, 2);
    EXPECT_EQ(OffsetRgn(r, 3, 4), SIMPLEREGION);
    RECT box{};
    GetRgnBox(r, &box);
    EXPECT_EQ(box, (RECT{3, 4, 5, 6}));
    EXPECT_EQ(CombineRgn(r, r, nullptr, RGN_OR), ERROR);
    // 99 is no combine mode.
    EXPECT_EQ(CombineRgn(r, r, r, 99), ERROR);
    EXPECT_EQ(OffsetRgn(nullptr, 1, 1), ERROR);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    // A pen handle is refused by its type, not read as a region.
    EXPECT_EQ(GetRgnBox(reinterpret_cast<HRGN>(pen), &box), ERROR);
    DeleteObject(pen);
    EXPECT_TRUE(DeleteObject(r));
    // After deletion the handle is rejected.
    EXPECT_EQ(GetRgnBox(r, &box), ERROR);
}

}  // namespace
