/* The panel face, edge and groove drawn by DrawPanelFrame into a memory DC. */
#include <gtest/gtest.h>
#include <kvtest.h>

#include <iterator>

#include "app/panel.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kLight = RGB(192, 192, 192);
// Magenta, a colour that no drawing under test uses. Any pixel that still has it was never drawn.
constexpr COLORREF kUntouched = RGB(255, 0, 255);

/* A memory DC over a fresh bitmap painted in a colour no drawing uses. */
class PanelCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bitmap is made compatible with the screen DC, not the new memory DC. A fresh memory
        // DC holds a one-by-one monochrome bitmap, so a bitmap made from it would be monochrome.
        HDC screen = GetDC(NULL);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, kWidth, kHeight);
        ReleaseDC(NULL, screen);
        // A failed ASSERT in SetUp stops the test before its body runs.
        ASSERT_NE(dc_, nullptr);
        ASSERT_NE(bitmap_, nullptr);
        oldBitmap_ = SelectObject(dc_, bitmap_);
        HBRUSH fill = CreateSolidBrush(kUntouched);
        RECT all = {0, 0, kWidth, kHeight};
        FillRect(dc_, &all, fill);
        DeleteObject(fill);
    }
    void TearDown() override
    {
        // The original bitmap goes back into the DC first, because a bitmap must not be deleted
        // while a DC still has it selected.
        SelectObject(dc_, oldBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    // At 140 by 80 there is room for the 100 by 50 panel placed at (20, 15), whose far edges reach
    // x 120 and y 65, plus untouched pixels around it.
    static constexpr int kWidth = 140;
    static constexpr int kHeight = 80;
    HDC dc_ = NULL;
    HBITMAP bitmap_ = NULL;
    HGDIOBJ oldBitmap_ = NULL;
};

struct PixelCase {
    int x, y;
    COLORREF color;
    const char *what;
};

// Every expected point is shifted by dx and dy, so one table can check a panel drawn at another
// origin.
void ExpectPixels(HDC dc, const PixelCase *cases, size_t count, int dx = 0, int dy = 0)
{
    for (size_t i = 0; i < count; i++) {
        const PixelCase &c = cases[i];
        EXPECT_EQ(GetPixel(dc, c.x + dx, c.y + dy), c.color)
            << "(" << c.x << ", " << c.y << ") " << c.what;
    }
}

/* Client rectangle 100 x 50, bevel width 1, inset 5. */
const PixelCase kPanel100x50[] = {
    {0, 0, kBlack, "outline, top-left corner"},
    {99, 0, kBlack, "outline, top-right corner"},
    {0, 49, kBlack, "outline, bottom-left corner"},
    {99, 49, kBlack, "outline, bottom-right corner"},
    {50, 0, kBlack, "outline, top"},
    {50, 49, kBlack, "outline, bottom"},
    {0, 25, kBlack, "outline, left"},
    {99, 25, kBlack, "outline, right"},
    {100, 25, kUntouched, "right of the rectangle"},
    {50, 50, kUntouched, "below the rectangle"},
    {1, 1, kWhite, "highlight corner"},
    {1, 47, kWhite, "highlight column, lowest white row"},
    {1, 48, kGrey, "highlight column end, covered by the shadow row"},
    {98, 1, kWhite, "highlight row, last column"},
    {50, 1, kWhite, "highlight row"},
    {2, 48, kGrey, "shadow row"},
    {98, 48, kGrey, "shadow row meets shadow column"},
    {98, 2, kGrey, "shadow column, top end"},
    {98, 25, kGrey, "shadow column"},
    {2, 2, kLight, "face inside the edge"},
    {4, 4, kLight, "face before the groove"},
    {5, 5, kGrey, "groove grey corner"},
    {5, 44, kGrey, "groove grey, left line start"},
    {5, 45, kLight, "below the groove's left line"},
    {94, 5, kGrey, "groove grey, top line end"},
    {95, 5, kLight, "past the groove's top line"},
    {6, 6, kWhite, "groove white rectangle, corner"},
    {94, 6, kWhite, "groove white rectangle, right edge"},
    {6, 44, kWhite, "groove white rectangle, bottom edge"},
    {94, 44, kWhite, "groove white rectangle, far corner"},
    {95, 45, kLight, "outside the white rectangle"},
    {7, 43, kGrey, "inner grey line start"},
    {92, 43, kGrey, "inner grey line, bottom row"},
    {93, 43, kGrey, "inner grey corner"},
    {93, 7, kGrey, "inner grey line, top end"},
    {93, 6, kWhite, "inner grey line leaves out its end point: the white edge stays"},
    {7, 7, kLight, "face inside the groove"},
    {50, 25, kLight, "face in the middle"},
};

// The table goes from the outside in. First comes the black outline on the rectangle's own edge.
// Next are the one-pixel white highlight and grey shadow, where the shadow row overwrites the
// highlight column's last pixel at (1, 48). Then comes the light face, and five pixels in, the
// groove.
TEST_F(PanelCanvas, HundredByFiftyWithBevelOneAndInsetFive)
{
    const RECT client = {0, 0, 100, 50};
    DrawPanelFrame(dc_, &client, 1, 5);
    ExpectPixels(dc_, kPanel100x50, std::size(kPanel100x50));
}

// This is the same table shifted by (20, 15). The points (19, 30) and (50, 14), just left of and
// above the placed rectangle, must stay untouched, so nothing is drawn outside the rectangle on
// those sides.
TEST_F(PanelCanvas, DrawsRelativeToTheRectangle)
{
    const RECT placed = {20, 15, 120, 65};
    DrawPanelFrame(dc_, &placed, 1, 5);
    ExpectPixels(dc_, kPanel100x50, std::size(kPanel100x50), 20, 15);
    EXPECT_EQ(GetPixel(dc_, 19, 30), kUntouched);
    EXPECT_EQ(GetPixel(dc_, 50, 14), kUntouched);
}

// A bevel of 2 gives two highlight and two shadow lines, each inner pair one pixel further in. An
// inset of 0 draws no groove, so the points where the groove lay at inset 5 now show the face
// colour.
TEST_F(PanelCanvas, WiderBevelWithoutGroove)
{
    static const PixelCase kCases[] = {
        {1, 1, kWhite, "outer highlight"},
        {2, 2, kWhite, "second highlight"},
        {1, 47, kWhite, "outer highlight column below the second shadow row"},
        {2, 47, kGrey, "second shadow row"},
        {2, 48, kGrey, "outer shadow row"},
        {98, 1, kWhite, "outer highlight row end"},
        {97, 2, kWhite, "second highlight row above the second shadow column"},
        {98, 2, kGrey, "outer shadow column"},
        {97, 3, kGrey, "second shadow column"},
        {3, 3, kLight, "face"},
        {5, 5, kLight, "no groove corner"},
        {6, 6, kLight, "no groove white rectangle"},
        {93, 43, kLight, "no inner grey line"},
    };
    const RECT client = {0, 0, 100, 50};
    DrawPanelFrame(dc_, &client, 2, 0);
    ExpectPixels(dc_, kCases, std::size(kCases));
}

// A pen and brush in odd colours are selected first. After 50 draws the counts of pens and brushes
// must be unchanged and these two objects still selected. So DrawPanelFrame must put back what it
// selects and delete what it creates, and the repetition makes a per-call leak show.
TEST_F(PanelCanvas, LeavesThePenAndBrushAndNoObjects)
{
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    HGDIOBJ oldPen = SelectObject(dc_, pen);
    HGDIOBJ oldBrush = SelectObject(dc_, brush);
    KVTEST_GDI_COUNTS before = {};
    KvTestGetGdiCounts(&before);

    const RECT client = {0, 0, 100, 50};
    for (int i = 0; i < 50; i++)
        DrawPanelFrame(dc_, &client, 1, 5);

    KVTEST_GDI_COUNTS after = {};
    KvTestGetGdiCounts(&after);
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_BRUSH), brush);
    // The test's own pen and brush are deselected before being deleted, just as TearDown does with
    // the bitmap.
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

} // namespace
