// The one-rectangle shortcuts of the window system's region arithmetic
// must give exactly what the general region operations give.
#include <gtest/gtest.h>

#include "user/region_ops.h"

namespace kv::user {
namespace {

// Unites the rectangles one after another, so overlapping or touching inputs merge the way the
// general Union merges them.
gdi::Region Of(std::initializer_list<RECT> rects) {
    gdi::Region r;
    for (const RECT &rect : rects) r.Union(rect);
    return r;
}

struct Case {
    const char *what;
    gdi::Region a;
    gdi::Region b;
};

// The pairs cover empty regions, disjoint and overlapping rectangles, rectangles touching in each
// direction, nesting, crossing and equal rectangles. They also put a multi-rectangle region on
// either side, so that inputs of one rectangle and inputs of several are both exercised.
std::vector<Case> Cases() {
    return {
        {"both empty", gdi::Region(), gdi::Region()},
        {"one empty", Of({{0, 0, 5, 5}}), gdi::Region()},
        {"disjoint", Of({{0, 0, 5, 5}}), Of({{10, 10, 12, 12}})},
        {"touching in a column", Of({{0, 0, 10, 5}}), Of({{0, 5, 10, 9}})},
        {"overlapping in a column", Of({{0, 10, 12, 20}}), Of({{0, 7, 12, 17}})},
        {"touching in a row", Of({{0, 0, 4, 5}}), Of({{4, 0, 9, 5}})},
        {"nested", Of({{0, 0, 10, 10}}), Of({{2, 2, 3, 3}})},
        {"crossing", Of({{0, 4, 10, 6}}), Of({{4, 0, 6, 10}})},
        {"same", Of({{1, 2, 3, 4}}), Of({{1, 2, 3, 4}})},
        {"complex and one", Of({{0, 0, 4, 4}, {6, 6, 9, 9}}), Of({{2, 2, 7, 7}})},
        {"one and complex", Of({{2, 2, 7, 7}}), Of({{0, 0, 4, 4}, {6, 6, 9, 9}})},
        {"complex covered", Of({{1, 1, 2, 2}, {5, 5, 6, 6}}), Of({{0, 0, 10, 10}})},
    };
}

TEST(RegionOps, UnionMatchesTheGeneralUnion) {
    for (const Case &c : Cases()) {
        gdi::Region fast = c.a, general = c.a;
        UnionWith(fast, c.b);
        general.Union(c.b);
        EXPECT_TRUE(fast == general) << c.what;
        // Equal regions can still differ in how many rectangles they are stored as. For example,
        // {0,0,10,5} united with {0,5,10,9} must become the single band {0,0,10,9}, not stay two
        // rectangles.
        EXPECT_EQ(fast.Rects().size(), general.Rects().size()) << c.what << ": not in canonical form";
    }
}

TEST(RegionOps, IntersectionMatchesTheGeneralIntersection) {
    for (const Case &c : Cases()) {
        gdi::Region fast = c.a, general = c.a;
        IntersectWith(fast, c.b);
        general.Intersect(c.b);
        EXPECT_TRUE(fast == general) << c.what;
        // Besides the region form, each single rectangle of b is also intersected on its own.
        for (const RECT &r : c.b.Rects()) {
            gdi::Region byRect = c.a, generalRect = c.a;
            IntersectWith(byRect, r);
            generalRect.Intersect(r);
            EXPECT_TRUE(byRect == generalRect) << c.what;
        }
    }
}

TEST(RegionOps, SubtractionMatchesTheGeneralSubtraction) {
    for (const Case &c : Cases()) {
        // Subtraction is checked only in its rectangle form, so b is taken away one rectangle at a
        // time.
        for (const RECT &r : c.b.Rects()) {
            gdi::Region fast = c.a, general = c.a;
            SubtractFrom(fast, r);
            general.Subtract(r);
            EXPECT_TRUE(fast == general) << c.what;
        }
    }
}

TEST(RegionOps, RectanglesAndAreas) {
    EXPECT_TRUE(Overlaps({0, 0, 5, 5}, {4, 4, 6, 6}));
    EXPECT_FALSE(Overlaps({0, 0, 5, 5}, {5, 0, 6, 5})) << "right edges are outside";
    EXPECT_FALSE(Overlaps({0, 0, 0, 5}, {-1, -1, 6, 6})) << "an empty rectangle meets nothing";
    // Intersecting {0,0,5,5} with {3,-2,9,4} gives left max(0,3)=3, top max(0,-2)=0, right
    // min(5,9)=5 and bottom min(5,4)=4.
    RECT r = Intersection({0, 0, 5, 5}, {3, -2, 9, 4});
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 5);
    EXPECT_EQ(r.bottom, 4);
    r = Intersection({0, 0, 5, 5}, {7, 7, 9, 9});
    // For disjoint rectangles only a zero width is required, whatever the edges hold.
    EXPECT_EQ(r.right - r.left, 0);
    // Two 10 by 10 squares that overlap in a 5 by 5 corner give 100 + 100 - 25 = 175, so the
    // overlap counts once.
    EXPECT_EQ(Area(Of({{0, 0, 10, 10}, {5, 5, 15, 15}})), 175);
    EXPECT_EQ(Area(gdi::Region()), 0);
}

}  // namespace
}  // namespace kv::user
