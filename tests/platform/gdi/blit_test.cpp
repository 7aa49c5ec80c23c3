// Block transfers, single pixels and bitmap resources.
#include "canvas.h"
#include "kv/kvtest_gdi.h"

namespace {

using namespace gditest;

// A 4 x 3 source whose every pixel differs: RGB(x, y, 7).
void Paint(Canvas &c) {
    // Each pixel encodes its own position, so a test can tell from a copied colour which source
    // pixel it came from.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) SetPixel(c.dc(), x, y, RGB(x, y, 7));
}

TEST(BitBlt, CopiesARectangleBetweenDcs) {
    Canvas src(4, 3), dst(6, 5);
    Paint(src);
    // Copies source (1,1)-(3,3) to destination (2,1), so only 4 of the 30 destination pixels
    // change.
    EXPECT_TRUE(BitBlt(dst.dc(), 2, 1, 2, 2, src.dc(), 1, 1, SRCCOPY));
    EXPECT_EQ(dst.At(2, 1), RGB(1, 1, 7));
    EXPECT_EQ(dst.At(3, 2), RGB(2, 2, 7));
    EXPECT_EQ(dst.PointsOf(kWhite).size(), 30u - 4u);
}

TEST(BitBlt, IsCutToTheDestinationAndLeavesPixelsWithoutSourceAlone) {
    Canvas src(4, 3), dst(5, 5);
    Paint(src);
    // hangs over the destination's right edge, and reads past the source's bottom
    EXPECT_TRUE(BitBlt(dst.dc(), 3, 2, 4, 3, src.dc(), 0, 1, SRCCOPY));
    // The 4 x 3 block is cut to columns 3-4 of the 5-wide destination. Source rows 1-2 exist but
    // row 3 does not, so only destination rows 2-3 change. Destination (3,2) gets source (0,1),
    // (4,3) gets source (1,2), and row 4 stays white.
    EXPECT_EQ(dst.At(3, 2), RGB(0, 1, 7));
    EXPECT_EQ(dst.At(4, 3), RGB(1, 2, 7));
    EXPECT_EQ(dst.At(3, 4), kWhite);
    EXPECT_EQ(dst.PointsOf(kWhite).size(), 25u - 4u);
    // Source offsets this far out overlap no source pixel, so the call succeeds and changes
    // nothing.
    EXPECT_TRUE(BitBlt(dst.dc(), -100, -100, 1000, 1000, src.dc(), -2000000000, 2000000000, SRCCOPY));
    EXPECT_EQ(dst.PointsOf(kWhite).size(), 25u - 4u);
}

TEST(BitBlt, OverlappingCopyWithinOneBitmapMovesTheOriginalPixels) {
    Canvas c(4, 3);
    Paint(c);
    // Shifts each row right by one within the same bitmap. Every moved pixel must hold the
    // untouched original, which a naive left-to-right copy would not give: it would spread column
    // 0 along the whole row.
    BitBlt(c.dc(), 1, 0, 3, 3, c.dc(), 0, 0, SRCCOPY);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(c.At(0, y), RGB(0, y, 7));
        for (int x = 1; x < 4; ++x) EXPECT_EQ(c.At(x, y), RGB(x - 1, y, 7)) << x << "," << y;
    }
}

struct RopCase {
    const char *name;
    DWORD rop;
    // Each expected value follows the operation per channel against the colours in the comment,
    // for example SRCPAINT 0x33|0x55=0x77, SRCAND 0x33&0x55=0x11, SRCINVERT 0x33^0x55=0x66 and
    // PATINVERT 0x3C^0x55=0x69.
    COLORREF result;  // source 0x0FF033, destination 0x555555, brush 0x3C3C3C
};

class BlitRops : public ::testing::TestWithParam<RopCase> {};

TEST_P(BlitRops, CombineSourceDestinationAndBrush) {
    Canvas src(1, 1, RGB(0x33, 0xF0, 0x0F)), dst(1, 1, RGB(0x55, 0x55, 0x55));
    // The brush stays selected in the destination for the blit and is deleted when the scope ends.
    Selected brush(dst.dc(), CreateSolidBrush(RGB(0x3C, 0x3C, 0x3C)));
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, GetParam().rop));
    EXPECT_EQ(dst.At(0, 0), GetParam().result);
}

// The lambda turns each case's name into the test-name suffix, so names must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(Table, BlitRops,
                         ::testing::Values(RopCase{"SrcCopy", SRCCOPY, RGB(0x33, 0xF0, 0x0F)},
                                           RopCase{"SrcPaint", SRCPAINT, RGB(0x77, 0xF5, 0x5F)},
                                           RopCase{"SrcAnd", SRCAND, RGB(0x11, 0x50, 0x05)},
                                           RopCase{"SrcInvert", SRCINVERT, RGB(0x66, 0xA5, 0x5A)},
                                           RopCase{"NotSrcCopy", NOTSRCCOPY, RGB(0xCC, 0x0F, 0xF0)},
                                           RopCase{"DstInvert", DSTINVERT, RGB(0xAA, 0xAA, 0xAA)},
                                           RopCase{"Blackness", BLACKNESS, RGB(0, 0, 0)},
                                           RopCase{"Whiteness", WHITENESS, RGB(255, 255, 255)},
                                           RopCase{"PatCopy", PATCOPY, RGB(0x3C, 0x3C, 0x3C)},
                                           RopCase{"PatInvert", PATINVERT, RGB(0x69, 0x69, 0x69)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BitBlt, NeedsASourceForSourceOperationsOnly) {
    Canvas dst(2, 2);
    // SRCCOPY reads the source, so a null source DC makes it fail. BLACKNESS uses no source, so it
    // succeeds and blackens all 4 pixels.
    EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
    EXPECT_EQ(dst.PointsOf(kBlack).size(), 4u);
}

TEST(PatBlt, PaintsWithTheBrushAndRefusesSourceOperations) {
    Canvas c(4, 4);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(PatBlt(c.dc(), 3, 3, -2, -2, PATCOPY));  // normalised to (1, 1)-(3, 3)
    // PatBlt has no source DC, so SRCCOPY fails and leaves the square drawn above intact.
    EXPECT_FALSE(PatBlt(c.dc(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(c.Art(), (std::vector<std::string>{"....", ".##.", ".##.", "...."}));
    // DSTINVERT flips every pixel, so the black centre turns white and the white border turns
    // black.
    EXPECT_TRUE(PatBlt(c.dc(), 0, 0, 4, 4, DSTINVERT));
    EXPECT_EQ(c.Art(), (std::vector<std::string>{"####", "#..#", "#..#", "####"}));
}

TEST(SetPixel, AnswersTheColourSetOrInvalidOutside) {
    Canvas c(2, 2);
    EXPECT_EQ(SetPixel(c.dc(), 1, 1, kRed), kRed);
    EXPECT_EQ(GetPixel(c.dc(), 1, 1), kRed);
    // Coordinates run from 0 to width minus 1, so x 2 on a 2-wide canvas is already outside.
    EXPECT_EQ(SetPixel(c.dc(), 2, 0, kRed), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.dc(), -1, 0, kRed), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc(), 0, 2), CLR_INVALID);
    EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
}

TEST(CreateBitmap, ReadsMonochromeAndThirtyTwoBitRows) {
    // 3 x 2, one bit a pixel, rows padded to 16 bits
    const unsigned char mono[] = {0xA0, 0x00, 0x40, 0x00};
    HBITMAP m = CreateBitmap(3, 2, 1, 1, mono);
    const DWORD colour[] = {0x00112233, 0x00445566};
    // The test expects 0x00112233 to come out as RGB(0x11, 0x22, 0x33), so 32-bit pixels are read
    // as 0x00RRGGBB, the reverse byte order of COLORREF.
    HBITMAP k = CreateBitmap(2, 1, 1, 32, colour);
    Canvas dst(3, 3);
    HDC mem = CreateCompatibleDC(dst.dc());
    HGDIOBJ old = SelectObject(mem, m);
    BitBlt(dst.dc(), 0, 0, 3, 2, mem, 0, 0, SRCCOPY);
    SelectObject(mem, k);
    BitBlt(dst.dc(), 0, 2, 2, 1, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(m);
    DeleteObject(k);
    EXPECT_EQ(dst.Art(kBlack, kWhite)[0], ".#.");
    EXPECT_EQ(dst.Art(kBlack, kWhite)[1], "#.#");
    EXPECT_EQ(dst.At(0, 2), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(dst.At(1, 2), RGB(0x44, 0x55, 0x66));
    // Eight bits a pixel is refused.
    EXPECT_EQ(CreateBitmap(2, 2, 1, 8, nullptr), nullptr);
}

class BitmapResources : public ::testing::Test {
protected:
    // Any handle value serves as the module key. Registrations are found per handle, so a
    // different handle finds nothing.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(0x4000);
    const DWORD pixels[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x808080};
};

TEST_F(BitmapResources, LoadGivesANewBitmapWithTheRegisteredPixels) {
    ASSERT_TRUE(KvRegisterBitmap(module, "CheckMark", 3, 2, pixels));
    KVTEST_GDI_COUNTS before{}, after{};
    KvTestGetGdiCounts(&before);
    HBITMAP one = LoadBitmapA(module, "checkmark");  // names compare without case
    HBITMAP two = LoadBitmapA(module, "CHECKMARK");
    ASSERT_NE(one, nullptr);
    // Each load makes its own bitmap, so the bitmap count rises by 2 and each bitmap must be
    // deleted separately.
    EXPECT_NE(one, two);
    KvTestGetGdiCounts(&after);
    EXPECT_EQ(after.bitmaps, before.bitmaps + 2);

    BITMAP bm{};
    GetObjectA(one, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    Canvas dst(3, 2);
    HDC mem = CreateCompatibleDC(dst.dc());
    HGDIOBJ old = SelectObject(mem, one);
    EXPECT_NE(old, nullptr);
    BitBlt(dst.dc(), 0, 0, 3, 2, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    // Registered pixels are row-major: index 2 lands at (2,0) and index 5 at (2,1).
    EXPECT_EQ(dst.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(dst.At(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(dst.At(2, 1), RGB(128, 128, 128));
    DeleteObject(one);
    DeleteObject(two);
}

TEST_F(BitmapResources, NumberedNamesAndUnknownNames) {
    ASSERT_TRUE(KvRegisterBitmap(module, MAKEINTRESOURCEA(7), 1, 1, pixels));
    HBITMAP byNumber = LoadBitmapA(module, MAKEINTRESOURCEA(7));
    // The text "#7" finds the resource registered under number 7.
    HBITMAP byText = LoadBitmapA(module, "#7");
    EXPECT_NE(byNumber, nullptr);
    EXPECT_NE(byText, nullptr);
    EXPECT_EQ(LoadBitmapA(module, MAKEINTRESOURCEA(8)), nullptr);
    EXPECT_EQ(LoadBitmapA(reinterpret_cast<HINSTANCE>(0x5000), MAKEINTRESOURCEA(7)), nullptr);
    // Both an empty name and a null name find nothing.
    EXPECT_EQ(LoadBitmapA(module, ""), nullptr);
    EXPECT_EQ(LoadBitmapA(module, nullptr), nullptr);
    // Registration fails for zero width or for missing pixels.
    EXPECT_FALSE(KvRegisterBitmap(module, "Bad", 0, 1, pixels));
    EXPECT_FALSE(KvRegisterBitmap(module, "Bad", 1, 1, nullptr));
    DeleteObject(byNumber);
    DeleteObject(byText);
}

}  // namespace
