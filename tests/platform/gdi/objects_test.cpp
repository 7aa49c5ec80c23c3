// Object lifetimes: selection, deletion rules, saved DC states, live counts.
#include "canvas.h"
#include "kv/kvtest_gdi.h"

namespace {

using namespace gditest;

// A snapshot of the live object counts for each kind, read through the test hook.
KVTEST_GDI_COUNTS Counts() {
    KVTEST_GDI_COUNTS c{};
    KvTestGetGdiCounts(&c);
    return c;
}

// True when all five counted kinds match.
bool SameCounts(const KVTEST_GDI_COUNTS &a, const KVTEST_GDI_COUNTS &b) {
    return a.pens == b.pens && a.brushes == b.brushes && a.regions == b.regions && a.dcs == b.dcs &&
           a.bitmaps == b.bitmaps;
}

TEST(SelectObject, AnswersThePreviousObjectOfTheSameKind) {
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kRed);
    // A new memory DC starts with BLACK_PEN and WHITE_BRUSH, and each SelectObject returns the
    // previous object of the same kind only.
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(WHITE_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    // A null object or a null DC makes SelectObject return null.
    EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
    EXPECT_EQ(SelectObject(nullptr, pen), nullptr);
    // The brush stays selected until DeleteDC, and only then do both deletions succeed.
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(SelectObject, OfARegionSetsTheClipAndAnswersItsKind) {
    Canvas c(10, 10);
    HRGN one = CreateRectRgn(0, 0, 5, 5);
    HRGN two = CreateRectRgn(0, 0, 10, 2);
    // two becomes the union of a strip and a square, which is not a rectangle.
    CombineRgn(two, two, one, RGN_OR);
    // For a region, SelectObject returns the region's kind cast to a handle, not a previous
    // object.
    EXPECT_EQ(SelectObject(c.dc(), one), reinterpret_cast<HGDIOBJ>(SIMPLEREGION));
    EXPECT_EQ(SelectObject(c.dc(), two), reinterpret_cast<HGDIOBJ>(COMPLEXREGION));
    // the DC keeps a copy: the regions can go at once
    EXPECT_TRUE(DeleteObject(one));
    EXPECT_TRUE(DeleteObject(two));
    // (7, 1) lies in the strip and is visible; (7, 3) lies outside both parts and is off the clip.
    EXPECT_EQ(GetPixel(c.dc(), 7, 1), kWhite);
    EXPECT_EQ(GetPixel(c.dc(), 7, 3), CLR_INVALID);
}

TEST(DeleteObject, LeavesStockObjectsAndSaysItDid) {
    for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
                      BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
        HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr) << index;
        // DeleteObject returns true for a stock object, but the object lives on and GetStockObject
        // keeps returning the same handle.
        EXPECT_TRUE(DeleteObject(stock)) << index;
        EXPECT_NE(GetObjectType(stock), 0u) << index;
        EXPECT_EQ(GetStockObject(index), stock) << index;
    }
    // Out-of-range indices return null.
    EXPECT_EQ(GetStockObject(-1), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(DeleteObject, RefusesAnObjectADcHoldsAndKeepsIt) {
    Canvas c(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ old = SelectObject(c.dc(), pen);
    // While the pen is selected, deleting it fails and the pen stays valid.
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
    MoveToEx(c.dc(), 0, 0, nullptr);
    LineTo(c.dc(), 4, 0);
    EXPECT_EQ(c.At(2, 0), kRed);  // still draws with it
    SelectObject(c.dc(), old);
    EXPECT_TRUE(DeleteObject(pen));
    // A type of 0 marks a dead handle.
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_FALSE(DeleteObject(pen));  // already gone
}

TEST(DeleteObject, RefusesDcsAndUnknownHandles) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_FALSE(DeleteObject(dc));
    EXPECT_FALSE(DeleteObject(nullptr));
    // This value was never handed out as a handle.
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(0x1234)));
    EXPECT_TRUE(DeleteDC(dc));
    // A second DeleteDC of the same handle fails.
    EXPECT_FALSE(DeleteDC(dc));
}

TEST(DeleteDC, LetsGoOfTheObjectsItHeld) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    HBRUSH brush = CreateSolidBrush(kRed);
    SelectObject(dc, bitmap);
    SelectObject(dc, brush);
    // The DC holds the bitmap, so deleting it is refused.
    EXPECT_FALSE(DeleteObject(bitmap));
    DeleteDC(dc);
    // DeleteDC released both the bitmap and the brush, so each can now be deleted.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(MemoryDc, StartsWithAOneByOneBitmap) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    // Only pixel (0, 0) can be read.
    EXPECT_NE(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID);
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
    DeleteDC(dc);
}

TEST(MemoryDc, CanBeMadeFromAnotherDcButNotFromADeadOne) {
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(first);
    EXPECT_NE(second, nullptr);
    DeleteDC(second);
    // The handle of a deleted DC cannot seed a new one.
    EXPECT_EQ(CreateCompatibleDC(second), nullptr);
    DeleteDC(first);
}

TEST(CompatibleBitmap, IsThirtyTwoBitColourEvenFromAMemoryDc) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 7, 3);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 7);
    EXPECT_EQ(bm.bmHeight, 3);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmPlanes, 1);
    // 7 pixels at 4 bytes each make 28 bytes per row.
    EXPECT_EQ(bm.bmWidthBytes, 28);
    // A null buffer asks only for the size; a buffer one byte short gets 0.
    EXPECT_EQ(GetObjectA(bitmap, 0, nullptr), static_cast<int>(sizeof bm));
    EXPECT_EQ(GetObjectA(bitmap, sizeof bm - 1, &bm), 0);
    // colour survives a round trip
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetPixel(dc, 6, 2, RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dc, 6, 2), RGB(1, 2, 3));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    // A null DC and a negative width both fail.
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 4, 4), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 4), nullptr);
    DeleteDC(dc);
}

TEST(CompatibleBitmap, IsDrawnOnThroughOneDcAtATime) {
    HDC a = CreateCompatibleDC(nullptr);
    HDC b = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(a, 2, 2);
    HGDIOBJ oldA = SelectObject(a, bitmap);
    EXPECT_NE(oldA, nullptr);
    // While a holds the bitmap, b cannot select it; once a lets go, b can.
    EXPECT_EQ(SelectObject(b, bitmap), nullptr);
    SelectObject(a, oldA);
    HGDIOBJ oldB = SelectObject(b, bitmap);
    EXPECT_NE(oldB, nullptr);
    SelectObject(b, oldB);
    DeleteDC(a);
    DeleteDC(b);
    DeleteObject(bitmap);
}

TEST(GetObjectA, DescribesPensAndBrushes) {
    HPEN pen = CreatePen(PS_DOT, 1, kRed);
    LOGPEN lp{};
    ASSERT_EQ(GetObjectA(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
    EXPECT_EQ(lp.lopnColor, kRed);
    LOGBRUSH lb{};
    ASSERT_EQ(GetObjectA(GetStockObject(LTGRAY_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(lb.lbColor, kLight);
    ASSERT_EQ(GetObjectA(GetStockObject(NULL_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_NULL));
    DeleteObject(pen);
    // Once the pen is deleted, GetObjectA can no longer describe it.
    EXPECT_EQ(GetObjectA(pen, sizeof lp, &lp), 0);
}

TEST(SaveDC, RestoreBringsBackToolsAndModes) {
    Canvas c(4, 4);
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    // The first save is level 1, and each later save raises the level by one.
    const int level = SaveDC(c.dc());
    EXPECT_EQ(level, 1);
    SelectObject(c.dc(), red);
    SetROP2(c.dc(), R2_XORPEN);
    EXPECT_EQ(SaveDC(c.dc()), 2);
    SelectObject(c.dc(), GetStockObject(WHITE_PEN));
    // the saved state still holds the red pen
    EXPECT_FALSE(DeleteObject(red));
    // RestoreDC with -1 goes back to the most recent save, which was taken with the red pen
    // selected.
    EXPECT_TRUE(RestoreDC(c.dc(), -1));
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), red);
    // Restoring to level 1 drops every later save and brings back the stock pen and R2_COPYPEN.
    EXPECT_TRUE(RestoreDC(c.dc(), level));
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetROP2(c.dc()), R2_COPYPEN);
    // No saved state holds the red pen any more, so the deletion succeeds.
    EXPECT_TRUE(DeleteObject(red));
    // No saved levels remain, so both an absolute and a relative restore fail.
    EXPECT_FALSE(RestoreDC(c.dc(), 1));
    EXPECT_FALSE(RestoreDC(c.dc(), -1));
}

TEST(LiveCounts, FollowCreationAndDeletionButNotStockObjects) {
    const KVTEST_GDI_COUNTS start = Counts();
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kRed);
    HRGN rgn = CreateRectRgn(0, 0, 1, 1);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 1, 1);
    // Stock objects and system colour brushes do not raise any count.
    GetStockObject(GRAY_BRUSH);
    GetSysColorBrush(COLOR_BTNFACE);
    const KVTEST_GDI_COUNTS during = Counts();
    EXPECT_EQ(during.pens, start.pens + 1);
    EXPECT_EQ(during.brushes, start.brushes + 1);
    EXPECT_EQ(during.regions, start.regions + 1);
    EXPECT_EQ(during.dcs, start.dcs + 1);
    EXPECT_EQ(during.bitmaps, start.bitmaps + 1);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(rgn);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_TRUE(SameCounts(Counts(), start));
}

// A paint that creates and deletes its tools, many times over, leaves the
// counts where they were; one that forgets a pen shows up at once.
TEST(LiveCounts, StayPutOverManyPaintsAndCatchAForgottenPen) {
    Canvas c(20, 20);
    // Selects a new pen and brush, draws, and puts the old tools back before deleting, since
    // DeleteObject refuses a selected object. Returns the pen so the caller can delete it if it
    // was forgotten.
    auto paint = [&](bool forgetPen) {
        HPEN pen = CreatePen(PS_SOLID, 1, kGrey);
        HBRUSH brush = CreateSolidBrush(kLight);
        HGDIOBJ oldPen = SelectObject(c.dc(), pen);
        HGDIOBJ oldBrush = SelectObject(c.dc(), brush);
        Rectangle(c.dc(), 1, 1, 19, 19);
        RECT r{2, 2, 10, 10};
        DrawFocusRect(c.dc(), &r);
        SelectObject(c.dc(), oldPen);
        SelectObject(c.dc(), oldBrush);
        if (!forgetPen) DeleteObject(pen);
        DeleteObject(brush);
        return pen;
    };
    const KVTEST_GDI_COUNTS start = Counts();
    // 500 clean paints must leave every count where it started.
    for (int i = 0; i < 500; ++i) paint(false);
    EXPECT_TRUE(SameCounts(Counts(), start));
    HPEN leaked = paint(true);
    // A single forgotten pen shows as exactly one more pen.
    EXPECT_EQ(Counts().pens, start.pens + 1);
    // Deletes the forgotten pen so the counts return to where they started.
    DeleteObject(leaked);
}

}  // namespace
