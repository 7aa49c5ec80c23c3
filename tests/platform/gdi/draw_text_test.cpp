// DrawTextA: alignment in the rectangle, line breaks and word wrapping,
// DT_CALCRECT agreeing with the drawing, clipping, and mnemonic prefixes.
#include "text_support.h"

namespace {

using namespace gditest;

constexpr int kW = 120;
constexpr int kH = 60;

// Draws through the canvas's DC with an explicit length, so the string needs no terminator. The
// rectangle is taken by value, so DrawTextA's changes to it never reach the caller. Returns what
// DrawTextA returns, the height of the text.
int Draw(const TextCanvas &c, const std::string &text, RECT r, UINT format) {
    return DrawTextA(c.dc(), text.c_str(), static_cast<int>(text.size()), &r, format);
}

// One row of the placement table: a format to try and a name that is streamed with each failure.
struct PlacementCase {
    UINT format;
    const char *name;
};

// Single lines land where TextOutA would put them by hand.
TEST(DrawText, PlacesASingleLineInItsRectangle) {
    const RECT r{10, 8, 90, 40};
    const PlacementCase cases[] = {
        {DT_LEFT | DT_SINGLELINE, "left"},
        {DT_CENTER | DT_SINGLELINE, "centre"},
        {DT_RIGHT | DT_SINGLELINE, "right"},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, "centre, middle"},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, "right, bottom"},
        {DT_CENTER, "centre, several lines allowed"},
    };
    // Each case starts from two fresh canvases, so ink from an earlier case cannot leak into the
    // comparison.
    for (const PlacementCase &k : cases) {
        TextCanvas drawn(kW, kH), byHand(kW, kH);
        const SIZE s = Extent(byHand.dc(), "Treble");
        const int height = Draw(drawn, "Treble", r, k.format);
        int x = r.left;
        // Centring divides the spare width with integer division: if "Treble" measured 35 pixels,
        // x would be 10 + (80 - 35) / 2 = 32, the half pixel rounded down.
        if (k.format & DT_CENTER) x = r.left + (r.right - r.left - s.cx) / 2;
        if (k.format & DT_RIGHT) x = r.right - s.cx;
        // Text moves down only when DT_VCENTER or DT_BOTTOM is set. The last case has neither flag
        // and no DT_SINGLELINE, so it stays at the top.
        int y = r.top;
        if (k.format & DT_VCENTER) y = r.top + (r.bottom - r.top - s.cy) / 2;
        if (k.format & DT_BOTTOM) y = r.bottom - s.cy;
        Out(byHand.dc(), x, y, "Treble");
        EXPECT_EQ(drawn.Pixels(), byHand.Pixels()) << k.name;
        // For top-aligned text the height is one line. When the text was moved down it runs from
        // r.top to the text's bottom: with DT_BOTTOM, y = 40 - s.cy, so the height is 40 - s.cy +
        // s.cy - 8 = 32, the whole rectangle.
        EXPECT_EQ(height, (k.format & (DT_VCENTER | DT_BOTTOM)) ? y + s.cy - r.top : s.cy) << k.name;
    }
}

TEST(DrawText, BreaksLinesAtLineEndsUnlessSingleLine) {
    // Two pairs of canvases, a multi-line pair and a DT_SINGLELINE pair; each drawing is compared
    // only with its own hand-drawn twin.
    TextCanvas drawn(kW, kH), byHand(kW, kH), single(kW, kH), singleByHand(kW, kH);
    const RECT r{2, 2, 118, 58};
    // Line height is taken from one character's extent, and every line is expected to advance by
    // exactly this much.
    const int cy = Extent(byHand.dc(), "A").cy;
    // Both "\r\n" and a lone "\n" end a line, giving three lines and a height of 3 * cy.
    EXPECT_EQ(Draw(drawn, "Left\r\nRight\nIn", r, DT_LEFT), 3 * cy);
    Out(byHand.dc(), 2, 2, "Left");
    Out(byHand.dc(), 2, 2 + cy, "Right");
    Out(byHand.dc(), 2, 2 + 2 * cy, "In");
    EXPECT_EQ(drawn.Pixels(), byHand.Pixels());
    // With DT_SINGLELINE the newline breaks nothing: the whole string is one line of height cy,
    // and it must match TextOutA given the same bytes, newline included.
    EXPECT_EQ(Draw(single, "Left\nIn", r, DT_LEFT | DT_SINGLELINE), cy);
    Out(singleByHand.dc(), 2, 2, "Left\nIn");
    EXPECT_EQ(single.Pixels(), singleByHand.Pixels());
}

TEST(DrawText, WrapsAtSpacesAndCalcRectMeasuresTheSameLines) {
    TextCanvas drawn(kW, kH), byHand(kW, kH);
    const std::string text = "Check the driver and try again";
    const int cy = Extent(byHand.dc(), "A").cy;
    // room for "Check the driver" and no more
    const int width = Extent(byHand.dc(), "Check the driver").cx + 2;
    const RECT r{4, 2, 4 + width, 58};
    RECT calc = r;
    // A length of -1 means the string runs to its terminator. With DT_CALCRECT nothing is drawn,
    // which the next check confirms, and calc is rewritten to the text's extent.
    EXPECT_EQ(DrawTextA(drawn.dc(), text.c_str(), -1, &calc, DT_WORDBREAK | DT_CALCRECT), 2 * cy);
    EXPECT_EQ(drawn.Count(kBlack), 0);
    const LONG widest = std::max(Extent(byHand.dc(), "Check the driver").cx, Extent(byHand.dc(), "and try again").cx);
    // The calculated rectangle keeps its left and top. Its width becomes that of the widest
    // wrapped line rather than the width it was given, and its height becomes two line heights.
    EXPECT_EQ(calc, (RECT{4, 2, 4 + widest, 2 + 2 * cy}));
    // Drawing with the same width must break at the same places as the measurement did.
    EXPECT_EQ(Draw(drawn, text, r, DT_WORDBREAK), 2 * cy);
    Out(byHand.dc(), 4, 2, "Check the driver");
    Out(byHand.dc(), 4, 2 + cy, "and try again");
    EXPECT_EQ(drawn.Pixels(), byHand.Pixels());
}

// A line may fill the rectangle to its last pixel, and no further.
TEST(DrawText, WrapsExactlyAtTheRightEdge) {
    TextCanvas c(kW, kH);
    const int cy = Extent(c.dc(), "A").cy;
    const LONG exact = Extent(c.dc(), "Lock L/R").cx;
    // Bottom equals top: in DT_CALCRECT only the width limits the wrapping.
    RECT fits{0, 0, exact, 0};
    // With a width exactly that of "Lock L/R", only "Vol" goes to a second line, and the reported
    // right edge stays at exact.
    EXPECT_EQ(DrawTextA(c.dc(), "Lock L/R Vol", -1, &fits, DT_WORDBREAK | DT_CALCRECT), 2 * cy);
    EXPECT_EQ(fits.right, exact);
    // one pixel less and "L/R" goes down to the next line
    RECT narrower{0, 0, exact - 1, 0};
    DrawTextA(c.dc(), "Lock L/R Vol", -1, &narrower, DT_WORDBREAK | DT_CALCRECT);
    // One pixel narrower, the first line holds only "Lock", and the width shrinks to the wider of
    // the two new lines.
    EXPECT_EQ(narrower.right, std::max(Extent(c.dc(), "Lock").cx, Extent(c.dc(), "L/R Vol").cx));
}

TEST(DrawText, CentresEachWrappedLineOnItsOwn) {
    TextCanvas drawn(kW, kH), byHand(kW, kH);
    const RECT r{0, 0, 60, 40};
    const int cy = Extent(byHand.dc(), "A").cy;
    // Each wrapped line gets its own x, (60 - its width) / 2 rounded down, rather than one offset
    // for the whole block.
    Draw(drawn, "Device Control", r, DT_CENTER | DT_WORDBREAK);
    Out(byHand.dc(), (60 - Extent(byHand.dc(), "Device").cx) / 2, 0, "Device");
    Out(byHand.dc(), (60 - Extent(byHand.dc(), "Control").cx) / 2, cy, "Control");
    EXPECT_EQ(drawn.Pixels(), byHand.Pixels());
}

TEST(DrawText, AWordWiderThanTheRectangleStaysWholeAndWidensTheCalcRect) {
    TextCanvas c(kW, kH);
    const int cy = Extent(c.dc(), "A").cy;
    // A rectangle 10 pixels wide is narrower than "Recording", yet the word is never split. The
    // call still counts two lines, "Recording" and "x".
    RECT r{0, 0, 10, 0};
    EXPECT_EQ(DrawTextA(c.dc(), "Recording x", -1, &r, DT_WORDBREAK | DT_CALCRECT), 2 * cy);
    // The calculated rectangle grows past the given right edge to fit the unbroken word.
    EXPECT_EQ(r.right, Extent(c.dc(), "Recording").cx);
}

// Whatever the format, the ink stays inside what DT_CALCRECT reports.
TEST(DrawText, InkStaysInsideTheCalculatedRectangle) {
    // The texts cover a single word, spaces to wrap at, an explicit newline, a mnemonic prefix and
    // letters with descenders.
    const char *texts[] = {"Treble", "Always On Top", "The card did not answer.\nTry again.", "&Settings", "gjpqy"};
    const UINT formats[] = {DT_LEFT, DT_WORDBREAK, DT_SINGLELINE, DT_WORDBREAK | DT_NOPREFIX};
    for (const char *text : texts) {
        for (UINT format : formats) {
            TextCanvas c(kW, 80);
            // The starting rectangle is 60 wide and 0 high; DT_CALCRECT grows it downward.
            RECT calc{5, 5, 65, 5};
            const int height = DrawTextA(c.dc(), text, -1, &calc, format | DT_CALCRECT);
            // In every combination the return value equals the calculated rectangle's height.
            EXPECT_EQ(height, calc.bottom - calc.top) << text;
            RECT r{5, 5, 65, 75};
            // Drawing uses a taller rectangle and DT_NOCLIP, so clipping cannot hide ink that
            // overshoots calc.
            DrawTextA(c.dc(), text, -1, &r, format | DT_NOCLIP);
            EXPECT_TRUE(Inside(c.Bounds(kBlack), calc)) << text << " format " << format;
        }
    }
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
    TextCanvas clipped(kW, kH), unclipped(kW, kH);
    // The rectangle is only 20 by 6 pixels, much smaller than the text, so the clipped drawing
    // must cut the text while still leaving some ink.
    const RECT r{10, 10, 30, 16};
    Draw(clipped, "Master Control", r, DT_LEFT);
    Draw(unclipped, "Master Control", r, DT_LEFT | DT_NOCLIP);
    EXPECT_TRUE(Inside(clipped.Bounds(kBlack), r));
    EXPECT_GT(clipped.Count(kBlack), 0);
    // Without clipping, ink spills past r.
    EXPECT_FALSE(Inside(unclipped.Bounds(kBlack), r));
}

TEST(DrawText, OpaqueFillsBehindEachLineOnly) {
    TextCanvas c(kW, kH);
    // In OPAQUE mode the background colour is painted in each line's cell behind the glyphs.
    SetBkMode(c.dc(), OPAQUE);
    SetBkColor(c.dc(), kBlue);
    const RECT r{0, 0, 100, 50};
    const int cy = Extent(c.dc(), "A").cy;
    Draw(c, "Mic\nAGC", r, DT_LEFT);
    const LONG widest = std::max(Extent(c.dc(), "Mic").cx, Extent(c.dc(), "AGC").cx);
    // Every painted pixel is blue or black, and together they number exactly the two line cells,
    // each its width by cy, so none of the rectangle's spare area is filled.
    EXPECT_EQ(c.Count(kBlue) + c.Count(kBlack), Extent(c.dc(), "Mic").cx * cy + Extent(c.dc(), "AGC").cx * cy);
    // The fill ends at the wider line's edge; the shorter line is not padded out to the longer
    // one's width.
    EXPECT_EQ(c.Bounds(kBlue).right, widest);
}

TEST(DrawText, PrefixUnderlinesTheMnemonic) {
    TextCanvas prefixed(kW, kH), plain(kW, kH);
    const RECT r{4, 4, 110, 30};
    Draw(prefixed, "&Settings", r, DT_SINGLELINE);
    Draw(plain, "Settings", r, DT_SINGLELINE);
    // the only difference is a line under the S, below the baseline
    const TEXTMETRICA tm = Metrics(plain.dc());
    const int sWidth = Extent(plain.dc(), "S").cx;
    int extra = 0;
    int row = -1;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // Every pixel is scanned. Any pixel that differs must be black, must lie inside the
            // S's width starting at x = 4, and must share one row, which row records.
            if (prefixed.At(x, y) == plain.At(x, y)) continue;
            ASSERT_EQ(prefixed.At(x, y), kBlack);
            EXPECT_GE(x, 4);
            EXPECT_LT(x, 4 + sWidth);
            EXPECT_TRUE(row == -1 || row == y);
            row = y;
            ++extra;
        }
    }
    // The underline may fall short of the S's full width by up to two pixels.
    EXPECT_GE(extra, sWidth - 2);
    EXPECT_GE(row, 4 + tm.tmAscent);
    EXPECT_LT(row, 4 + tm.tmHeight);
}

// One prefix case: a text and a format, with a string that draws the same pixels when prefixes are
// off.
struct PrefixCase {
    const char *text;
    UINT format;
    const char *same;  // drawn with DT_NOPREFIX, gives the same pixels
};

TEST(DrawText, PrefixCharacters) {
    // A doubled "&&" draws one ampersand. DT_HIDEPREFIX drops the underline, and DT_NOPREFIX shows
    // the & itself. A trailing & with nothing after it draws nothing. DT_PREFIXONLY with
    // DT_HIDEPREFIX draws no pixels at all, matching the empty string.
    const PrefixCase cases[] = {
        {"A&&B", DT_SINGLELINE, "A&B"},
        {"&Help", DT_SINGLELINE | DT_HIDEPREFIX, "Help"},
        {"&Help", DT_SINGLELINE | DT_NOPREFIX, "&Help"},
        {"Exit&", DT_SINGLELINE, "Exit"},
        {"E&xit", DT_SINGLELINE | DT_PREFIXONLY | DT_HIDEPREFIX, ""},
    };
    for (const PrefixCase &k : cases) {
        TextCanvas drawn(kW, 20), expected(kW, 20);
        const RECT r{2, 2, 110, 18};
        Draw(drawn, k.text, r, k.format);
        // The expected canvas always has prefixes turned off, so k.same is drawn exactly as
        // written.
        Draw(expected, k.same, r, DT_SINGLELINE | DT_NOPREFIX);
        EXPECT_EQ(drawn.Pixels(), expected.Pixels()) << k.text;
    }
}

TEST(DrawText, PrefixOnlyDrawsJustTheUnderline) {
    TextCanvas c(kW, 20);
    const RECT r{2, 2, 110, 18};
    Draw(c, "E&xit", r, DT_SINGLELINE | DT_PREFIXONLY);
    const RECT ink = c.Bounds(kBlack);
    // The only ink is a single row under the x, starting after "E" and ending by the end of "Ex".
    EXPECT_EQ(ink.bottom - ink.top, 1);
    EXPECT_GE(ink.left, 2 + Extent(c.dc(), "E").cx);
    EXPECT_LE(ink.right, 2 + Extent(c.dc(), "Ex").cx);
}

TEST(DrawText, CalcRectOfAPrefixedTextLeavesThePrefixOut) {
    TextCanvas c(kW, 20);
    RECT r{0, 0, 100, 0};
    DrawTextA(c.dc(), "&Recording...", -1, &r, DT_SINGLELINE | DT_CALCRECT);
    // The calculated width is that of the text without its &.
    EXPECT_EQ(r.right, Extent(c.dc(), "Recording...").cx);
}

TEST(DrawText, ExpandsTabsToEightAverageCharacters) {
    TextCanvas tabbed(kW, 20), byHand(kW, 20);
    const RECT r{0, 0, 120, 20};
    Draw(tabbed, "a\tb", r, DT_SINGLELINE | DT_EXPANDTABS);
    Out(byHand.dc(), 0, 0, "a");
    // "b" starts at the first tab stop, 8 average character widths from the left edge, whatever
    // the width of "a".
    Out(byHand.dc(), 8 * Metrics(byHand.dc()).tmAveCharWidth, 0, "b");
    EXPECT_EQ(tabbed.Pixels(), byHand.Pixels());
}

TEST(DrawText, EmptyTextIsOneEmptyLineAndBadArgumentsFail) {
    TextCanvas c(kW, 20);
    RECT r{3, 4, 50, 20};
    // Empty text still counts as one line: the height is the cy of "", and the right edge
    // collapses onto the left, 3.
    EXPECT_EQ(DrawTextA(c.dc(), "", -1, &r, DT_CALCRECT), Extent(c.dc(), "").cy);
    EXPECT_EQ(r.right, 3);
    // A null DC, a null rectangle, or null text with a positive count each return 0 and draw
    // nothing.
    EXPECT_EQ(DrawTextA(nullptr, "a", -1, &r, 0), 0);
    EXPECT_EQ(DrawTextA(c.dc(), "a", -1, nullptr, 0), 0);
    EXPECT_EQ(DrawTextA(c.dc(), nullptr, 1, &r, 0), 0);
    EXPECT_EQ(c.Count(kBlack), 0);
}

TEST(DrawText, CountLimitsTheText) {
    TextCanvas counted(kW, 20), byHand(kW, 20);
    RECT r{0, 0, 120, 20};
    // A count of 3 draws only the first three characters, just as TextOutA of "Tre" would.
    DrawTextA(counted.dc(), "Treble", 3, &r, DT_SINGLELINE);
    Out(byHand.dc(), 0, 0, "Tre");
    EXPECT_EQ(counted.Pixels(), byHand.Pixels());
}

}  // namespace
