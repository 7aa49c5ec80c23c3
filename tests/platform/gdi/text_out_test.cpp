// TextOutA and ExtTextOutA: where the text goes, in which colours, with
// which background, and never outside the clip.
#include "text_support.h"

namespace {

using namespace gditest;

// Whole-canvas pixel counts below compare against kW * kH = 1920.
constexpr int kW = 80;
constexpr int kH = 24;

// The text must leave more than 20 red pixels, all inside the extent box at (5, 4), with every
// other pixel still white.
TEST(TextOut, DrawsInTheTextColourWithinItsCellOnly) {
    TextCanvas c(kW, kH);
    SetTextColor(c.dc(), kRed);
    Out(c.dc(), 5, 4, "Treble");
    const SIZE s = Extent(c.dc(), "Treble");
    EXPECT_GT(c.Count(kRed), 20);
    EXPECT_EQ(c.Count(kRed) + c.Count(kWhite), kW * kH);  // one colour, no shades
    EXPECT_TRUE(Inside(c.Bounds(kRed), RECT{5, 4, 5 + s.cx, 4 + s.cy}));
}

// Both canvases get a blue background colour, but only one uses OPAQUE mode. Transparent mode must
// ignore the colour. Opaque mode must turn exactly the extent box blue wherever there is no ink,
// and the ink itself is the same in both.
TEST(TextOut, OpaqueFillsTheCellAndTransparentLeavesIt) {
    TextCanvas transparent(kW, kH), opaque(kW, kH);
    SetBkColor(opaque.dc(), kBlue);
    SetBkMode(opaque.dc(), OPAQUE);
    SetBkColor(transparent.dc(), kBlue);
    Out(transparent.dc(), 5, 4, "Spk x8");
    Out(opaque.dc(), 5, 4, "Spk x8");
    const SIZE s = Extent(opaque.dc(), "Spk x8");
    EXPECT_EQ(transparent.Count(kBlue), 0);
    // every pixel of the cell is ink or background; nothing else changed
    EXPECT_EQ(opaque.Count(kBlue) + opaque.Count(kBlack), s.cx * s.cy);
    EXPECT_EQ(opaque.Count(kBlack), transparent.Count(kBlack));
    EXPECT_EQ(opaque.Bounds(kBlue), (RECT{5, 4, 5 + s.cx, 4 + s.cy}));
}

// An OPAQUE light background makes the cell fill visible too, so a fill leaking past the clip is
// caught along with the ink.
TEST(TextOut, KeepsWithinTheClip) {
    TextCanvas whole(kW, kH), clipped(kW, kH);
    SetBkMode(whole.dc(), OPAQUE);
    SetBkMode(clipped.dc(), OPAQUE);
    SetBkColor(whole.dc(), kLight);
    SetBkColor(clipped.dc(), kLight);
    const RECT clip{12, 6, 30, 12};
    IntersectClipRect(clipped.dc(), clip.left, clip.top, clip.right, clip.bottom);
    Out(whole.dc(), 4, 2, "Master Control");
    Out(clipped.dc(), 4, 2, "Master Control");
    SelectClipRgn(clipped.dc(), nullptr);  // to read every pixel back
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // The clip rectangle is half-open: its right column and bottom row lie outside.
            const bool in = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            ASSERT_EQ(clipped.At(x, y), in ? whole.At(x, y) : kWhite) << x << ", " << y;
        }
    }
    EXPECT_GT(clipped.Count(kBlack), 0);
}

// Text ignores the ROP2 mode: with R2_XORPEN, two passes must still leave the same picture as a
// single copy.
TEST(TextOut, CopiesWhateverTheDrawingMode) {
    TextCanvas copy(kW, kH), xored(kW, kH);
    SetROP2(xored.dc(), R2_XORPEN);
    Out(copy.dc(), 3, 3, "MIDI");
    Out(xored.dc(), 3, 3, "MIDI");
    Out(xored.dc(), 3, 3, "MIDI");  // a second pass would clear an inverted one
    EXPECT_EQ(copy.Pixels(), xored.Pixels());
}

struct AlignCase {
    // The x offset actually applied is k.dx * width / 2, so dx counts half text widths.
    UINT align;
    int dx;  // multiples of the text width
    int dy;  // 1: ascent, 2: cell height
};

TEST(TextOut, AlignsToThePoint) {
    const AlignCase cases[] = {
        {TA_LEFT | TA_TOP, 0, 0},
        {TA_RIGHT | TA_TOP, -2, 0},
        {TA_CENTER | TA_TOP, -1, 0},
        {TA_LEFT | TA_BASELINE, 0, 1},
        {TA_LEFT | TA_BOTTOM, 0, 2},
    };
    for (const AlignCase &k : cases) {
        TextCanvas aligned(kW, 40), plain(kW, 40);
        // SetTextAlign returns the previous alignment, and a fresh TextCanvas starts at TA_LEFT |
        // TA_TOP.
        EXPECT_EQ(SetTextAlign(aligned.dc(), k.align), static_cast<UINT>(TA_LEFT | TA_TOP));
        EXPECT_EQ(GetTextAlign(aligned.dc()), k.align);
        Out(aligned.dc(), 40, 20, "Bass");
        const SIZE s = Extent(plain.dc(), "Bass");
        const TEXTMETRICA tm = Metrics(plain.dc());
        // The plain canvas draws at top-left, moved up by the ascent for the baseline case and by
        // the whole cell for the bottom case.
        const int y = 20 - (k.dy == 1 ? tm.tmAscent : k.dy == 2 ? tm.tmHeight : 0);
        // Integer division truncates. With a width of 25, right alignment gives x = 40 - 25 = 15,
        // and centring gives x = 40 + (-25 / 2) = 28.
        Out(plain.dc(), 40 + k.dx * s.cx / 2, y, "Bass");
        EXPECT_EQ(aligned.Pixels(), plain.Pixels()) << k.align;
    }
    // A null DC returns GDI_ERROR instead of an alignment.
    EXPECT_EQ(SetTextAlign(nullptr, TA_LEFT), static_cast<UINT>(GDI_ERROR));
}

TEST(TextOut, RefusesBadArgumentsAndDrawsNothingForNoText) {
    TextCanvas c(kW, kH);
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "a", 1));
    EXPECT_FALSE(TextOutA(c.dc(), 0, 0, "a", -1));
    EXPECT_FALSE(TextOutA(c.dc(), 0, 0, nullptr, 1));
    SetBkMode(c.dc(), OPAQUE);
    SetBkColor(c.dc(), kBlue);
    // Zero-length text succeeds and fills nothing, even in OPAQUE mode with a blue background.
    EXPECT_TRUE(TextOutA(c.dc(), 0, 0, "", 0));
    EXPECT_EQ(c.Count(kWhite), kW * kH);
}

// Coordinates near the int limits must neither fail nor draw: Out asserts that TextOutA returns
// TRUE, and the canvas must stay all white.
TEST(TextOut, DrawsFarOffCoordinatesSafely) {
    TextCanvas c(kW, kH);
    Out(c.dc(), 2000000000, -2000000000, "Treble");
    Out(c.dc(), -2000000000, 5, "Treble");
    EXPECT_EQ(c.Count(kWhite), kW * kH);
}

TEST(TextOut, UnderlinedAndStruckOutFontsDrawTheirLines) {
    TextCanvas plain(kW, kH), lined(kW, kH);
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, TRUE, TRUE, 0, 0, 0, 0, 0, "Arial");
    SelectObject(lined.dc(), font);
    Out(plain.dc(), 4, 4, "Gain");
    Out(lined.dc(), 4, 4, "Gain");
    const SIZE s = Extent(plain.dc(), "Gain");
    // two full rows more: the underline and the strike-out line
    int fullRows = 0;
    // Counts the rows of the extent box at (4, 4) that are black across every column.
    for (int y = 4; y < 4 + s.cy; ++y) {
        bool full = true;
        for (int x = 4; x < 4 + s.cx; ++x) full = full && lined.At(x, y) == kBlack;
        fullRows += full ? 1 : 0;
    }
    EXPECT_EQ(fullRows, 2);
    EXPECT_TRUE(Metrics(lined.dc()).tmUnderlined);
    EXPECT_TRUE(Metrics(lined.dc()).tmStruckOut);
    SelectObject(lined.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

// ETO_OPAQUE fills the rectangle with the background colour even though the canvas is in
// TRANSPARENT mode. With no text that is 48 x 18 = 864 blue pixels; with text, the rectangle holds
// only blue and black.
TEST(ExtTextOut, OpaqueFillsTheRectangleInAnyBackgroundMode) {
    TextCanvas c(kW, kH);
    SetBkColor(c.dc(), kBlue);
    const RECT r{2, 2, 50, 20};
    EXPECT_TRUE(ExtTextOutA(c.dc(), 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr));
    EXPECT_EQ(c.Count(kBlue), 48 * 18);
    EXPECT_TRUE(ExtTextOutA(c.dc(), 4, 4, ETO_OPAQUE, &r, "Vol", 3, nullptr));
    EXPECT_EQ(c.Count(kBlue) + c.Count(kBlack), 48 * 18);
    EXPECT_GT(c.Count(kBlack), 0);
}

// The drawing origin (4, 2) lies above and left of r, yet both the ink and the OPAQUE fill must
// stop at r.
TEST(ExtTextOut, ClippedKeepsTheTextInTheRectangle) {
    TextCanvas c(kW, kH);
    SetBkMode(c.dc(), OPAQUE);
    SetBkColor(c.dc(), kBlue);
    const RECT r{8, 5, 20, 11};
    EXPECT_TRUE(ExtTextOutA(c.dc(), 4, 2, ETO_CLIPPED, &r, "Treble", 6, nullptr));
    EXPECT_GT(c.Count(kBlack), 0);
    EXPECT_TRUE(Inside(c.Bounds(kBlack), r));
    EXPECT_EQ(c.Bounds(kBlue), r);
}

// With a dx array, each character advances by its entry (20 pixels) rather than by its own width,
// so the result equals L, R and L drawn separately at x = 2, 22 and 42.
TEST(ExtTextOut, PlacesCharactersByTheGivenAdvances) {
    TextCanvas spaced(kW, kH), single(kW, kH);
    const INT dx[] = {20, 20, 20};
    EXPECT_TRUE(ExtTextOutA(spaced.dc(), 2, 2, 0, nullptr, "LRL", 3, dx));
    Out(single.dc(), 2, 2, "L");
    Out(single.dc(), 22, 2, "R");
    Out(single.dc(), 42, 2, "L");
    EXPECT_EQ(spaced.Pixels(), single.Pixels());
}

}  // namespace
