// DCs over a window's part of a shared surface, as the window system makes
// them: logical (0, 0) at the window's origin, drawing kept inside its clip.
#include <gtest/gtest.h>

#include <algorithm>

#include "gdi/gdi_internal.h"
#include "windows.h"

namespace {

using namespace kv::gdi;

// SetUp stores this value in every surface pixel. Art and Count tell drawn pixels from it by
// value, with black stored as 0.
constexpr uint32_t kBackground = 0x123456;
constexpr COLORREF kBlack = RGB(0, 0, 0);

class SurfaceDc : public ::testing::Test {
protected:
    // Each test starts with a fresh 30 by 20 surface, all background.
    void SetUp() override { surface.Resize(30, 20, kBackground); }
    // A test that keeps its DC in dc leaves it for TearDown to delete; a test that deletes the DC
    // itself resets dc to null.
    void TearDown() override {
        if (dc != nullptr) DeleteSurfaceDC(dc);
    }

    // The surface as rows of '#' (black) and '.' (background).
    std::vector<std::string> Art() const {
        std::vector<std::string> rows;
        for (int y = 0; y < surface.height; ++y) {
            std::string row;
            for (int x = 0; x < surface.width; ++x) {
                const uint32_t p = surface.pixels[static_cast<size_t>(y * surface.width + x)];
                // Pixels that are neither black nor background show as '?', so a stray colour
                // fails any Art comparison.
                row += p == 0 ? '#' : p == kBackground ? '.' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }
    int Count(uint32_t pixel) const {
        return static_cast<int>(std::count(surface.pixels.begin(), surface.pixels.end(), pixel));
    }
    // Fills a rectangle far larger than any surface, so only the DC's origin and clip decide which
    // pixels change.
    void FillAll() {
        RECT huge{-1000, -1000, 1000, 1000};
        FillRect(dc, &huge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }

    Surface surface;
    HDC dc = nullptr;
    // A made-up owner handle that the tests only compare and never use as a window.
    HWND window = reinterpret_cast<HWND>(0x777);
};

TEST_F(SurfaceDc, DrawsAtTheOriginWithinTheClipOnly) {
    Region clip(RECT{10, 5, 20, 15});
    clip.Subtract(RECT{15, 5, 20, 10});  // a sibling covers the top right
    // The origin (10, 5) maps logical (0, 0) to surface (10, 5), while the clip is given in
    // surface coordinates.
    dc = CreateSurfaceDC(&surface, POINT{10, 5}, clip, window);
    ASSERT_NE(dc, nullptr);
    FillAll();
    // The clip is the 10 by 10 square less its covered 5 by 5 corner, so 75 pixels turn black.
    EXPECT_EQ(Count(0), 10 * 10 - 5 * 5);
    EXPECT_EQ(surface.Row(5)[10], 0u);
    EXPECT_EQ(surface.Row(5)[15], kBackground);
    EXPECT_EQ(GetPixel(dc, 0, 0), kBlack);
    EXPECT_EQ(GetPixel(dc, 5, 0), CLR_INVALID);   // covered
    EXPECT_EQ(GetPixel(dc, -1, 0), CLR_INVALID);  // outside the window
    RECT box{};
    // The box comes back in window coordinates, the clip's bounds shifted by the origin. The
    // region is COMPLEXREGION because it is not one rectangle.
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 10);
}

TEST_F(SurfaceDc, LinesAndShapesUseWindowCoordinates) {
    dc = CreateSurfaceDC(&surface, POINT{3, 2}, Region(RECT{0, 0, 30, 20}), nullptr);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 4, 0);
    Rectangle(dc, 0, 2, 3, 4);
    // Logical (-3, -2) is surface (0, 0), which is still inside the clip.
    SetPixel(dc, -3, -2, kBlack);
    std::vector<std::string> art = Art();
    // The line from window x 0 to 4 lights surface x 3 to 6 on row 2, without its end point.
    // Rectangle(0, 2, 3, 4) outlines surface x 3 to 5 on rows 4 and 5.
    EXPECT_EQ(art[0].substr(0, 8), "#.......");
    EXPECT_EQ(art[2].substr(0, 8), "...####.");
    EXPECT_EQ(art[4].substr(0, 8), "...###..");
    EXPECT_EQ(art[5].substr(0, 8), "...###..");
}

TEST_F(SurfaceDc, ApplicationClipIsInWindowCoordinates) {
    dc = CreateSurfaceDC(&surface, POINT{10, 5}, Region(RECT{10, 5, 20, 15}), window);
    // The region is in window coordinates, so it covers surface (10, 5) to (12, 7). Within the
    // window's clip, that leaves 4 pixels.
    HRGN rgn = CreateRectRgn(0, 0, 2, 2);
    SelectClipRgn(dc, rgn);
    // The clip keeps working after the region is deleted, as the count of 4 below shows.
    DeleteObject(rgn);
    FillAll();
    EXPECT_EQ(Count(0), 4);
    EXPECT_EQ(surface.Row(6)[11], 0u);
}

TEST_F(SurfaceDc, NewClipAndOriginTakeEffectAtOnce) {
    dc = CreateSurfaceDC(&surface, POINT{0, 0}, Region(RECT{0, 0, 2, 2}), window);
    // The new clip reaches past the 30 by 20 surface, so only the 2 by 2 corner from (28, 18)
    // remains, and window (1, 1) becomes surface (29, 19).
    SetSurfaceDCClip(dc, POINT{28, 18}, Region(RECT{28, 18, 40, 40}));  // cut to the surface
    FillAll();
    EXPECT_EQ(Count(0), 4);
    EXPECT_EQ(surface.Row(19)[29], 0u);
    EXPECT_EQ(GetPixel(dc, 1, 1), kBlack);
    // Window (2, 1) is surface (30, 19), which is off the surface.
    EXPECT_EQ(GetPixel(dc, 2, 1), CLR_INVALID);
}

TEST_F(SurfaceDc, SurvivesTheSurfaceShrinkingUnderIt) {
    dc = CreateSurfaceDC(&surface, POINT{0, 0}, Region(RECT{0, 0, 30, 20}), window);
    // The surface shrinks after the DC is made, and later fills stay within the new 4 by 3 size,
    // 12 pixels.
    surface.Resize(4, 3, kBackground);
    FillAll();
    EXPECT_EQ(Count(0), 12);
    EXPECT_EQ(GetPixel(dc, 4, 0), CLR_INVALID);
}

TEST_F(SurfaceDc, BelongsToItsWindowAndGoesOnlyThroughTheWindowSystem) {
    const ObjectCounts before = LiveObjectCounts();
    dc = CreateSurfaceDC(&surface, POINT{0, 0}, Region(RECT{0, 0, 30, 20}), window);
    EXPECT_EQ(LiveObjectCounts().dcs, before.dcs + 1);
    EXPECT_EQ(SurfaceDCOwner(dc), window);
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_DC));
    // DeleteDC refuses a window DC; only DeleteSurfaceDC releases it.
    EXPECT_FALSE(DeleteDC(dc));
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 1, 1);
    EXPECT_EQ(SelectObject(dc, bitmap), nullptr);  // no bitmap in a window DC
    EXPECT_TRUE(DeleteObject(bitmap));
    HPEN pen = CreatePen(PS_SOLID, 1, kBlack);
    // The pen is still selected when the DC goes. Deleting the DC must release it so that
    // DeleteObject then succeeds.
    SelectObject(dc, pen);
    DeleteSurfaceDC(dc);
    dc = nullptr;
    EXPECT_TRUE(DeleteObject(pen));  // let go with the DC
    EXPECT_EQ(LiveObjectCounts().dcs, before.dcs);

    HDC memory = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SurfaceDCOwner(memory), nullptr);
    DeleteSurfaceDC(memory);  // not a window DC: left alone
    EXPECT_EQ(GetObjectType(memory), static_cast<DWORD>(OBJ_MEMDC));
    DeleteDC(memory);
}

TEST_F(SurfaceDc, CopiesToAndFromMemoryBitmaps) {
    dc = CreateSurfaceDC(&surface, POINT{5, 5}, Region(RECT{5, 5, 15, 15}), window);
    SetPixel(dc, 1, 1, RGB(1, 2, 3));
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 3, 3);
    HGDIOBJ old = SelectObject(memory, bitmap);
    EXPECT_TRUE(BitBlt(memory, 0, 0, 3, 3, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(memory, 1, 1), RGB(1, 2, 3));
    // The 3 by 3 copy to window (8, 8) covers surface (13, 13) to (15, 15), but the clip ends at
    // 14. Window (9, 9), from memory (1, 1), holds RGB(1, 2, 3), which is stored on the surface as
    // 0x010203.
    EXPECT_TRUE(BitBlt(dc, 8, 8, 3, 3, memory, 0, 0, SRCCOPY));  // partly outside the window
    EXPECT_EQ(surface.Row(14)[14], 0x010203u);
    EXPECT_EQ(surface.Row(15)[15], kBackground);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(SurfaceDc, FocusDotsFollowWindowCoordinates) {
    dc = CreateSurfaceDC(&surface, POINT{3, 0}, Region(RECT{0, 0, 30, 20}), window);
    RECT r{0, 0, 4, 4};
    DrawFocusRect(dc, &r);
    // window (0, 0) is surface (3, 0): dotted there, where x + y of the surface is odd
    EXPECT_EQ(surface.Row(0)[3], 0xFFFFFFu ^ kBackground);
    EXPECT_EQ(surface.Row(0)[4], kBackground);
    // A second identical focus rectangle XORs the same pixels back, leaving all 30 x 20 = 600
    // pixels as background.
    DrawFocusRect(dc, &r);
    EXPECT_EQ(Count(kBackground), 600);
}

}  // namespace
