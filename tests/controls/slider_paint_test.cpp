// The painted slider, pixel by pixel: the sunken groove, the raised thumb over
// the background the parent chooses, the thumb at either end, and no GDI
// object left behind by any number of paints.
#include <string>

#include "controls/slider.h"
#include "slider_test_fixture.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

// The thumb of a 12-pixel-wide vertical slider: K frame, W white bevel,
// S shadow, F face in the background colour.
const char *const kThumbMap[] = {
    "KKKKKKKKKKKK", //
    "KWWWWWWWWWWK", //
    "KWWWWWWWWWSK", //
    "KWWFFFFFFSSK", //
    "KWWFFFFFFSSK", //
    "KWWFFFFFFSSK", //
    "KWWFFFFFFSSK", //
    "KWSSSSSSSSSK", //
    "KSSSSSSSSSSK", //
    "KKKKKKKKKKKK", //
};

COLORREF Colour(char code, COLORREF face)
{
    switch (code) {
    case 'K':
        return kBlack;
    case 'W':
        return kWhite;
    case 'S':
        return kShadow;
    default:
        return face;
    }
}

// The groove of a 12 by 110 slider at column x, row y (columns 4 to 7): one
// shadow column, two frame columns, one white column; a shadow top row and a
// white bottom row.
char GrooveCode(int x, int y)
{
    if (x < 4 || x > 7)
        return 'F';
    if (x == 7 || y == 109)
        return 'W';
    if (x == 4 || y == 0)
        return 'S';
    return 'K';
}

class SliderPaintTest : public SliderTest {
protected:
    // Compares every pixel of the fixture's slider with the groove and the
    // thumb at `thumbTop`.
    void ExpectSlider(int thumbTop, COLORREF face, const std::string &what)
    {
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                bool onThumb = y >= thumbTop && y < thumbTop + 10;
                char code = onThumb ? kThumbMap[y - thumbTop][x] : GrooveCode(x, y);
                COLORREF expected = Colour(code, face);
                COLORREF actual = Pixel(x, y);
                if (actual != expected && ++wrong <= 10)
                    ADD_FAILURE() << what << ": pixel " << x << ", " << y << " is 0x" << std::hex << actual
                                  << ", expected 0x" << expected << " ('" << code << "')";
            }
        }
        EXPECT_EQ(0, wrong) << what;
    }

    void Repaint()
    {
        InvalidateRect(slider_, NULL, TRUE);
        UpdateWindow(slider_);
    }
};

TEST_F(SliderPaintTest, WorkedExampleAsDrawn)
{
    Repaint();
    // 12 by 110, range 0 to 31, position 10: thumb (0, 68, 12, 78).
    ExpectSlider(68, kLightGrey, "position 10");
}

TEST_F(SliderPaintTest, FocusShowsTheGreyCaretInsideTheThumb)
{
    SetFocus(slider_);
    KVTEST_CARET caret = {};
    ASSERT_TRUE(KvTestGetCaret(&caret));
    // The worked example: 6 by 4 at (3, 71), 3 pixels inside the thumb.
    EXPECT_EQ(slider_, caret.owner);
    EXPECT_EQ(3, caret.x);
    EXPECT_EQ(71, caret.y);
    EXPECT_EQ(6, caret.width);
    EXPECT_EQ(4, caret.height);
    EXPECT_TRUE(caret.grey);
    EXPECT_TRUE(caret.visible);

    SetFocus(parent_);
    EXPECT_FALSE(KvTestGetCaret(&caret) && caret.owner == slider_) << "the caret goes with the focus";
}

TEST_F(SliderPaintTest, BackgroundComesFromTheParent)
{
    struct BrushCase {
        const char *what;
        bool solid;      // the parent answers with a brush it made
        COLORREF colour; // the face and background expected
    };
    static const BrushCase cases[] = {
        {"light grey stock brush", false, kLightGrey},
        {"a solid brush of the parent", true, RGB(0, 128, 64)},
    };
    for (const BrushCase &c : cases) {
        SCOPED_TRACE(c.what);
        HBRUSH brush = c.solid ? CreateSolidBrush(c.colour) : (HBRUSH)GetStockObject(LTGRAY_BRUSH);
        SetParentBrush(brush);
        Repaint();
        ExpectSlider(68, c.colour, c.what);
        SetParentBrush((HBRUSH)GetStockObject(LTGRAY_BRUSH));
        if (c.solid)
            DeleteObject(brush);
    }
}

TEST_F(SliderPaintTest, WithoutAParentBrushTheWindowColourIsUsed)
{
    SetParentBrush(NULL);
    Repaint();
    ExpectSlider(68, GetSysColor(COLOR_WINDOW), "no brush from the parent");
}

TEST_F(SliderPaintTest, ThumbAtEitherEnd)
{
    SliderSetPos(slider_, 31, TRUE);
    ExpectSlider(0, kLightGrey, "at the maximum");
    SliderSetPos(slider_, 0, TRUE);
    ExpectSlider(100, kLightGrey, "at the minimum");
}

TEST_F(SliderPaintTest, MoveRedrawsTheUncoveredTrack)
{
    Repaint();
    SliderSetPos(slider_, 11, TRUE); // rows 65 to 74: the old thumb overlaps
    ExpectSlider(65, kLightGrey, "after a short move");
    SliderSetPos(slider_, 25, TRUE);
    ExpectSlider(20, kLightGrey, "after a long move");
}

TEST_F(SliderPaintTest, EveryPaintReleasesItsObjects)
{
    Repaint();
    const KVTEST_GDI_COUNTS before = GdiCounts();
    for (int i = 0; i < 200; ++i) {
        SetParentBrush(i % 2 ? NULL : (HBRUSH)GetStockObject(LTGRAY_BRUSH));
        Repaint();
        SliderSetPos(slider_, i % 32, TRUE);
    }
    // Drags draw their feedback through a device context of their own.
    for (int i = 0; i < 20; ++i) {
        RECT thumb = ThumbOf(SliderGetPos(slider_));
        MouseDown(6, thumb.top + 5);
        MouseMove(6, 30 + i);
        MouseUp(6, 30 + i);
    }
    const KVTEST_GDI_COUNTS after = GdiCounts();
    EXPECT_TRUE(SameCounts(before, after))
        << "pens " << before.pens << " -> " << after.pens << ", brushes " << before.brushes << " -> "
        << after.brushes << ", regions " << before.regions << " -> " << after.regions << ", dcs " << before.dcs
        << " -> " << after.dcs << ", bitmaps " << before.bitmaps << " -> " << after.bitmaps;
}

} // namespace
