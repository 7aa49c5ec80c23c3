// Text extents and metrics, how font heights map to sizes, and that every
// label of the program's dialogs fits its box in the dialog font.
#include "text_support.h"

namespace {

using namespace gditest;

// Creates an Arial font with the given LOGFONT height and weight, all other fields zero; the
// caller selects it, then deselects it before deleting it, as the tests below do.
HFONT FontOfHeight(LONG height, LONG weight = FW_NORMAL) {
    return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
}

// The width of a string is the sum of its characters' widths measured one by one, so no pair of
// characters kerns. The height is always the cell height tmHeight, even for the empty string,
// whose width is 0.
TEST(TextExtent, IsTheSumOfTheCharactersAndTheCellHeight) {
    TextCanvas c(10, 10);
    const TEXTMETRICA tm = Metrics(c.dc());
    const std::string text = "Device Control";
    LONG sum = 0;
    for (char ch : text) sum += Extent(c.dc(), std::string(1, ch)).cx;
    const SIZE s = Extent(c.dc(), text);
    EXPECT_EQ(s.cx, sum);
    EXPECT_EQ(s.cy, tm.tmHeight);
    EXPECT_EQ(Extent(c.dc(), "").cx, 0);
    EXPECT_EQ(Extent(c.dc(), "").cy, tm.tmHeight);
}

// Each call has exactly one bad argument (a null DC, a null output, a negative count, or null text
// with a nonzero count), and each must return FALSE.
TEST(TextExtent, RefusesBadArguments) {
    TextCanvas c(10, 10);
    SIZE s{};
    EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "a", 1, &s));
    EXPECT_FALSE(GetTextExtentPoint32A(c.dc(), "a", 1, nullptr));
    EXPECT_FALSE(GetTextExtentPoint32A(c.dc(), "a", -1, &s));
    EXPECT_FALSE(GetTextExtentPoint32A(c.dc(), nullptr, 1, &s));
    TEXTMETRICA tm{};
    EXPECT_FALSE(GetTextMetricsA(nullptr, &tm));
    EXPECT_FALSE(GetTextMetricsA(c.dc(), nullptr));
}

// With TA_UPDATECP the coordinates passed to Out are ignored, and drawing starts at the current
// position, x = 5. The position then advances by the text's extent: a 70-pixel-wide string would
// leave it at x = 75.
TEST(TextExtent, IsHowFarTheCurrentPositionMoves) {
    TextCanvas c(200, 20);
    SetTextAlign(c.dc(), TA_UPDATECP);
    MoveToEx(c.dc(), 5, 0, nullptr);
    const std::string text = "Master Control";
    Out(c.dc(), 0, 0, text);
    POINT at{};
    GetCurrentPositionEx(c.dc(), &at);
    EXPECT_EQ(at.x, 5 + Extent(c.dc(), text).cx);
}

// Text drawn in two pieces, the second at the first's extent, is the text
// drawn at once: the extent is the advance the drawing uses.
TEST(TextExtent, PlacesTheNextPieceWhereTheDrawingEnds) {
    // Every cut from 1 to size - 1 is tried, so both pieces are non-empty; "x8" has only the cut
    // at 1. Each case gets fresh canvases, so no earlier drawing remains.
    for (const std::string text : {"Treble", "Always On Top", "x8", "MIDI Lin", "Wyvern"}) {
        for (size_t cut = 1; cut < text.size(); ++cut) {
            TextCanvas whole(120, 16), pieces(120, 16);
            Out(whole.dc(), 2, 1, text);
            Out(pieces.dc(), 2, 1, text.substr(0, cut));
            // The second piece starts at 2 plus the first piece's width, measured on the same
            // canvas in the same font.
            Out(pieces.dc(), 2 + Extent(pieces.dc(), text.substr(0, cut)).cx, 1, text.substr(cut));
            EXPECT_EQ(whole.Pixels(), pieces.Pixels()) << text << " cut at " << cut;
        }
    }
}

// The strings include ascenders and descenders (g, j, p, q, y, |). All their ink must lie in the
// extent box placed at the drawing origin (10, 2), and some ink must be drawn.
TEST(TextExtent, HoldsTheInkOfTheDialogFont) {
    for (const std::string text : {"Treble", "Spk", "MIDI", "AGC", "Right In", "x8", "Hgjpqy|"}) {
        TextCanvas c(120, 20);
        Out(c.dc(), 10, 2, text);
        const SIZE s = Extent(c.dc(), text);
        EXPECT_TRUE(Inside(c.Bounds(kBlack), RECT{10, 2, 10 + s.cx, 2 + s.cy})) << text;
        EXPECT_GT(c.Count(kBlack), 0) << text;
    }
}

// The cell splits exactly into ascent plus descent, with the cell allowed up to 13 pixels. The
// average width is only bounded loosely, while the widest character must be at least as wide as W.
TEST(TextMetrics, AreThoseOfAnEightPointDialogFont) {
    TextCanvas c(10, 10);
    const TEXTMETRICA tm = Metrics(c.dc());
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);  // the character height of 8 points at 96 dpi
    EXPECT_LE(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_GT(tm.tmAveCharWidth, 3);
    EXPECT_LE(tm.tmAveCharWidth, 7);
    EXPECT_GE(tm.tmMaxCharWidth, Extent(c.dc(), "W").cx);
    // The character range runs from the space, 0x20, to 0xFF, the last single-byte code.
    EXPECT_EQ(tm.tmFirstChar, 0x20);
    EXPECT_EQ(tm.tmLastChar, 0xFF);
    EXPECT_EQ(tm.tmBreakChar, ' ');
    EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);
}

// One LOGFONT height and what it must yield. In every case of the table below exactly one of em
// and cellAtMost is nonzero, and a zero skips that check.
struct HeightCase {
    LONG height;
    int em;      // expected character height (cell less internal leading), or 0
    // Largest cell height the font may have; the test accepts this value or one less.
    int cellAtMost;
};

TEST(TextMetrics, FollowTheLogFontHeight) {
    // Negative heights are character heights, positive ones cell heights,
    // zero the dialog font's size.
    const HeightCase cases[] = {
        {-11, 11, 0}, {-8, 8, 0}, {-24, 24, 0}, {0, 11, 0}, {13, 0, 13}, {16, 0, 16}, {30, 0, 30},
    };
    // One canvas serves every case. The previous font is reselected before each new font is
    // deleted, so the DC never holds a deleted font.
    TextCanvas c(10, 10);
    for (const HeightCase &k : cases) {
        HFONT font = FontOfHeight(k.height);
        HGDIOBJ old = SelectObject(c.dc(), font);
        const TEXTMETRICA tm = Metrics(c.dc());
        // Negative and zero heights: {-11, 11} means tmHeight - tmInternalLeading must be exactly
        // 11, and a zero height falls back to the dialog font's 11.
        if (k.em != 0) {
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, k.em) << k.height;
        }
        // Positive heights are cell heights: {13, 0, 13} accepts a tmHeight of 12 or 13, allowing
        // one pixel of rounding down.
        if (k.cellAtMost != 0) {
            EXPECT_LE(tm.tmHeight, k.cellAtMost) << k.height;
            EXPECT_GE(tm.tmHeight, k.cellAtMost - 1) << k.height;
        }
        SelectObject(c.dc(), old);
        DeleteObject(font);
    }
}

// The bold Arial -11 is compared with the dialog font on the regular canvas. Bold must be no
// narrower and must lay down more black pixels.
TEST(TextMetrics, BoldIsHeavierAndNoNarrower) {
    TextCanvas regular(100, 20), bold(100, 20);
    HFONT font = FontOfHeight(-11, FW_BOLD);
    SelectObject(bold.dc(), font);
    EXPECT_EQ(Metrics(bold.dc()).tmWeight, FW_BOLD);
    EXPECT_GE(Extent(bold.dc(), "Treble").cx, Extent(regular.dc(), "Treble").cx);
    Out(regular.dc(), 0, 0, "Treble");
    Out(bold.dc(), 0, 0, "Treble");
    EXPECT_GT(bold.Count(kBlack), regular.Count(kBlack));
    // Selecting the stock SYSTEM_FONT takes the bold font out of the DC before DeleteObject.
    SelectObject(bold.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

// A height of -100000 must still give a usable font, with its cell clamped to between 100 and 1000
// pixels.
TEST(TextMetrics, AHugeHeightIsKeptWithinReason) {
    TextCanvas c(10, 10);
    HFONT font = FontOfHeight(-100000);
    SelectObject(c.dc(), font);
    const TEXTMETRICA tm = Metrics(c.dc());
    EXPECT_GT(tm.tmHeight, 100);
    EXPECT_LT(tm.tmHeight, 1000);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

// The returned count includes the terminator, and a null buffer gets the size needed. A 4-byte
// buffer receives 3 characters plus a terminator and returns 4, so the name is truncated, not
// refused.
TEST(TextFace, IsTheFamilyDrawnWith) {
    TextCanvas c(10, 10);
    char face[LF_FACESIZE] = {};
    const int n = GetTextFaceA(c.dc(), sizeof face, face);
    EXPECT_EQ(n, static_cast<int>(std::string(face).size()) + 1);
    EXPECT_EQ(GetTextFaceA(c.dc(), 0, nullptr), n);
    EXPECT_STREQ(face, "Liberation Sans");
    // The buffer is prefilled with '?' so that a missing terminator would make the string
    // comparison fail.
    char small[4] = {'?', '?', '?', '?'};
    EXPECT_EQ(GetTextFaceA(c.dc(), sizeof small, small), 4);
    EXPECT_STREQ(small, "Lib");
    EXPECT_EQ(GetTextFaceA(nullptr, sizeof face, face), 0);
}

// A label of the dialog templates: its text, its box in dialog units and
// how it is aligned.  Dialog units are 6 x 13 pixels per 4 x 8.
struct Label {
    const char *text;
    // Box width in horizontal dialog units, 6 pixels per 4 units.
    int widthUnits;
    // Box height in vertical dialog units, 13 pixels per 8 units.
    int heightUnits;
    // DT_ alignment flag passed to DrawTextA; the group box titles leave it 0.
    UINT align;
};

// Rounds units * base / per to the nearest pixel, with halves going down only through truncation.
// For example, 15 horizontal units give (90 + 2) / 4 = 23 pixels, and 8 vertical units give (104 +
// 4) / 8 = 13.
int UnitsToPixels(int units, int base, int per) { return (units * base + per / 2) / per; }

TEST(DialogLabels, EachFitsItsBox) {
    const Label labels[] = {
        {"Voc", 15, 8, DT_CENTER},  {"MIDI", 15, 8, DT_CENTER}, {"CD", 15, 8, DT_CENTER},
        {"Lin", 15, 8, DT_CENTER},  {"Mic", 15, 8, DT_CENTER},  {"Spk", 14, 8, DT_CENTER},
        {"Vol", 18, 8, DT_CENTER},  {"Treble", 24, 8, DT_CENTER}, {"Bass", 21, 8, DT_CENTER},
        {"L", 8, 7, DT_LEFT},       {"R", 8, 7, DT_LEFT},       {"x1", 10, 9, DT_CENTER},
        {"x8", 10, 9, DT_CENTER},   {"L", 7, 8, DT_LEFT},       {"R", 7, 8, DT_LEFT},
        {"CD", 12, 8, DT_LEFT},     {"Lin", 12, 8, DT_LEFT},    {"Mic", 15, 8, DT_LEFT},
        {"MIDI", 17, 8, DT_LEFT},   {"Mic", 17, 8, DT_LEFT},    {"AGC", 22, 10, DT_LEFT},
    };
    for (const Label &label : labels) {
        const int w = UnitsToPixels(label.widthUnits, 6, 4);
        const int h = UnitsToPixels(label.heightUnits, 13, 8);
        // A 10-pixel white margin around the box lets ink that escapes the box land on the canvas,
        // where Bounds sees it.
        TextCanvas c(w + 20, h + 20);
        RECT box{10, 10, 10 + w, 10 + h};
        // DT_NOCLIP keeps any overflow visible, so the Inside check can catch it.
        DrawTextA(c.dc(), label.text, -1, &box, label.align | DT_NOCLIP | DT_WORDBREAK);
        EXPECT_GT(c.Count(kBlack), 0) << label.text;
        EXPECT_TRUE(Inside(c.Bounds(kBlack), box)) << label.text << " in " << w << " x " << h;
        // The single-line extent must fit the width too, so a label cannot pass just by breaking
        // onto another line.
        EXPECT_LE(Extent(c.dc(), label.text).cx, w) << label.text;
    }
}

TEST(DialogLabels, GroupBoxTitlesFitTheirFrames) {
    // A title sits on the frame's top edge with a gap of a few pixels each
    // side, inset from the frame's corners.
    const Label titles[] = {
        {"Device Control", 112, 93, 0}, {"Master Control", 67, 93, 0}, {"Gain", 33, 45, 0},
        {"Output", 33, 48, 0},          {"Left In", 38, 57, 0},        {"Right In", 38, 57, 0},
    };
    TextCanvas c(10, 10);
    for (const Label &title : titles) {
        // 16 pixels are reserved for the gaps and insets. For example, Gain's 33 units give (198 +
        // 2) / 4 = 50 pixels, so its text may be at most 34 wide. The height units are not used
        // here.
        EXPECT_LE(Extent(c.dc(), title.text).cx + 16, UnitsToPixels(title.widthUnits, 6, 4)) << title.text;
    }
}

}  // namespace
