/* How a check box looks, and how much of it each change repaints. */
#include "control_test_harness.h"

#include <iterator>
#include <string>

#include "controls/checkbox.h"

namespace {

constexpr COLORREF kLight = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
// COLORREF keeps red in the low byte, so 0x000000FF is red and 0x0000FF00 is green.
constexpr COLORREF kGreen = 0x0000FF00;
constexpr COLORREF kRed = 0x000000FF;

class CheckBoxPaint : public ControlTest {
protected:
    HWND MakeBox(int width, int height)
    {
        // Every box sits at (20, 20) in the parent with id 141. EXPECT rather than ASSERT lets the
        // test go on and fail at its pixel checks.
        HWND box = CheckBoxCreate(141, parent_, 20, 20, width, height);
        EXPECT_NE(box, nullptr);
        Pump();
        return box;
    }

    /* Every pixel of the box that lies outside `except` has colour `color`. */
    ::testing::AssertionResult AreaIs(HWND box, const RECT &area, COLORREF color, const RECT &except = {0, 0, 0, 0})
    {
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++) {
                // Rectangles are half-open. The default empty `except` skips nothing, because no x
                // satisfies x >= 0 && x < 0.
                const bool skipped = x >= except.left && x < except.right && y >= except.top && y < except.bottom;
                // The check stops at the first wrong pixel and reports its position and both
                // colours in hex.
                if (!skipped && Pixel(box, x, y) != color)
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is 0x" << std::hex << Pixel(box, x, y)
                           << " instead of 0x" << color;
            }
        return ::testing::AssertionSuccess();
    }

    /* The sunken frame of a 12 x 13 box. */
    void ExpectTwelveByThirteenFrame(HWND box)
    {
        // The frame is inset by one pixel: white on the right and bottom, grey shadow on the left
        // and top. Row and column 0 are left for the focus ring.
        EXPECT_TRUE(AreaIs(box, {10, 1, 11, 12}, kWhite)) << "light right column";
        EXPECT_TRUE(AreaIs(box, {1, 11, 11, 12}, kWhite)) << "light bottom row";
        EXPECT_TRUE(AreaIs(box, {1, 1, 2, 11}, kShadow)) << "shadow left column";
        EXPECT_TRUE(AreaIs(box, {1, 1, 10, 2}, kShadow)) << "shadow top row";
    }
};

TEST_F(CheckBoxPaint, OffOnLightGrey)
{
    HWND box = MakeBox(12, 13);
    ExpectTwelveByThirteenFrame(box);
    EXPECT_TRUE(AreaIs(box, {2, 2, 10, 11}, kLight)) << "inside";
    // The frame rectangle is excluded, so only the outer one-pixel ring is checked. Without focus
    // it shows the parent's light grey.
    EXPECT_TRUE(AreaIs(box, {0, 0, 12, 13}, kLight, {1, 1, 11, 12})) << "focus ring, unfocused";
}

struct MarkCase {
    const char *name;
    COLORREF color;
};

TEST_F(CheckBoxPaint, OnShowsTheDotInItsBox)
{
    static const MarkCase kCases[] = {{"green", kGreen}, {"red", kRed}, {"black", RGB(0, 0, 0)}};
    HWND box = MakeBox(12, 13);
    for (const MarkCase &c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from off, so the new colour appears through a state change rather than
        // depending on the previous case's paint.
        CheckBoxSetCheck(box, 0);
        CheckBoxSetMarkColor(box, c.color);
        CheckBoxSetCheck(box, 1);
        /* the dot's box is (5, 5, 7, 7): four pixels, nothing round them */
        EXPECT_TRUE(AreaIs(box, {5, 5, 7, 7}, c.color));
        // The inside is 8 x 9 pixels, from (2, 2) up to but not including (10, 11). All of it
        // stays light except the 2 x 2 dot box.
        EXPECT_TRUE(AreaIs(box, {2, 2, 10, 11}, kLight, {5, 5, 7, 7}));
        ExpectTwelveByThirteenFrame(box);
    }
}

TEST_F(CheckBoxPaint, OnlyStateOneShowsTheMark)
{
    // States 2, -1 and 256 are stored but, unlike state 1, draw no mark.
    static const LONG kStates[] = {0, 2, -1, 256};
    HWND box = MakeBox(12, 13);
    CheckBoxSetMarkColor(box, kGreen);
    for (LONG state : kStates) {
        CheckBoxSetCheck(box, state);
        EXPECT_TRUE(AreaIs(box, {2, 2, 10, 11}, kLight)) << "state " << state;
    }
}

TEST_F(CheckBoxPaint, DotFollowsTheWidth)
{
    /* 22 wide: inside 20, radius 4, box (7, 7, 15, 15) */
    HWND box = MakeBox(22, 22);
    CheckBoxSetMarkColor(box, kRed);
    CheckBoxSetCheck(box, 1);
    // These are the centre (11, 11) and the four extreme pixels on the middle row and column of
    // the dot's box. A dot of radius 4 reaches all of them.
    EXPECT_EQ(Pixel(box, 11, 11), kRed);
    EXPECT_EQ(Pixel(box, 7, 11), kRed);
    EXPECT_EQ(Pixel(box, 14, 11), kRed);
    EXPECT_EQ(Pixel(box, 11, 7), kRed);
    EXPECT_EQ(Pixel(box, 11, 14), kRed);
    EXPECT_TRUE(AreaIs(box, {2, 2, 20, 20}, kLight, {7, 7, 15, 15})) << "outside the dot's box";
    EXPECT_EQ(Pixel(box, 7, 7), kLight) << "a round dot leaves the box's corners";
}

TEST_F(CheckBoxPaint, SevenPixelInsideHasNoDot)
{
    HWND box = MakeBox(9, 9);
    CheckBoxSetMarkColor(box, kRed);
    CheckBoxSetCheck(box, 1);
    // A 9 x 9 box checked with a red mark keeps its whole inside, from (2, 2) up to (7, 7), light.
    EXPECT_TRUE(AreaIs(box, {2, 2, 7, 7}, kLight));
}

TEST_F(CheckBoxPaint, FocusRingIsDottedOnTheOuterPixels)
{
    HWND box = MakeBox(12, 13);
    SetFocus(box);
    Pump();
    // The ring inverts the background. 192 XOR 255 gives 63, so a dot reads RGB(63, 63, 63).
    const COLORREF inverted = kLight ^ 0x00FFFFFF;
    int dots = 0;
    for (int x = 0; x < 12; x++) {
        const COLORREF top = Pixel(box, x, 0);
        EXPECT_TRUE(top == kLight || top == inverted) << "x " << x;
        dots += top == inverted;
        if (x > 0) {
            EXPECT_NE(top, Pixel(box, x - 1, 0)) << "dots alternate along the top, x " << x;
        }
    }
    // Twelve pixels that strictly alternate hold exactly 6 inverted ones, whichever colour comes
    // first.
    EXPECT_EQ(dots, 6);
    ExpectTwelveByThirteenFrame(box);

    SetFocus(parent_);
    Pump();
    EXPECT_TRUE(AreaIs(box, {0, 0, 12, 13}, kLight, {1, 1, 11, 12})) << "ring gone with the focus";
}

TEST_F(CheckBoxPaint, ParentWithoutBrushGivesTheWindowColour)
{
    // With NULL the parent answers 0, and the box then falls back to white both inside and in the
    // ring, while the frame keeps its shadow.
    SetParentBrush(NULL);
    HWND box = MakeBox(12, 13);
    EXPECT_TRUE(AreaIs(box, {2, 2, 10, 11}, kWhite));
    EXPECT_TRUE(AreaIs(box, {0, 0, 12, 13}, kWhite, {1, 1, 11, 12}));
    EXPECT_EQ(Pixel(box, 1, 1), kShadow);
}

TEST_F(CheckBoxPaint, ParentsBrushIsUsedAndKept)
{
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 200));
    SetParentBrush(blue);
    HWND box = MakeBox(12, 13);
    EXPECT_TRUE(AreaIs(box, {2, 2, 10, 11}, RGB(0, 0, 200)));
    // A handle that still reports OBJ_BRUSH after painting has not been deleted by the box.
    EXPECT_EQ(GetObjectType(blue), static_cast<DWORD>(OBJ_BRUSH)) << "the box must not delete the parent's brush";
    // The stock brush is restored before the box is destroyed and the blue brush deleted, so the
    // parent never hands out a deleted handle.
    SetParentBrush(static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    DestroyWindow(box);
    DeleteObject(blue);
}

struct RepaintCase {
    const char *name;
    long atOnce;     /* pixels painted before the call returns */
    long afterPump;  /* pixels painted from the queue afterwards */
};

TEST_F(CheckBoxPaint, RepaintsOnlyWhatChanged)
{
    /* 12 x 13: the inside is (2, 2, 10, 11), 72 pixels; the whole is 156 */
    HWND box = MakeBox(12, 13);
    auto measure = [&](const char *name, long atOnce, long afterPump, auto action) {
        // The lambda pumps first so paints queued by earlier steps are not counted. It then counts
        // painting done inside the call, resets, and counts what the queue paints afterwards.
        Pump();
        KvTestResetPaintedPixels();
        action();
        EXPECT_EQ(KvTestPaintedPixels(), atOnce) << name << ": painted at once";
        KvTestResetPaintedPixels();
        Pump();
        EXPECT_EQ(KvTestPaintedPixels(), afterPump) << name << ": painted later";
    };
    // Here 72 is the 8 x 9 inside, and 156 is the whole 12 x 13 window.
    measure("SetCheck to a new state", 72, 0, [&] { EXPECT_EQ(CheckBoxSetCheck(box, 1), 0); });
    measure("SetCheck to the same state", 0, 0, [&] { EXPECT_EQ(CheckBoxSetCheck(box, 1), 1); });
    measure("SetMarkColor to a new colour", 72, 0, [&] { EXPECT_EQ(CheckBoxSetMarkColor(box, kRed), 0u); });
    measure("SetMarkColor to the same colour", 0, 0, [&] { EXPECT_EQ(CheckBoxSetMarkColor(box, kRed), kRed); });
    // BM_SETCHECK always queues a repaint of the whole window, 156 pixels, even with an unchanged
    // state. A changed state also repaints the inside at once.
    measure("BM_SETCHECK with the same state", 0, 156, [&] { SendMessageA(box, BM_SETCHECK, 1, 0); });
    measure("BM_SETCHECK with a new state", 72, 156, [&] { SendMessageA(box, BM_SETCHECK, 0, 0); });
    measure("focus gained", 156, 0, [&] { SetFocus(box); });
    measure("space bar toggle", 72, 0, [&] {
        // Only a key press is sent: the toggle happens on the press, as in the space-bar tests.
        KvTestKeyDown(VK_SPACE);
        KvTestPump();
    });
    measure("focus lost", 156, 0, [&] { SetFocus(parent_); });
    measure("bitmap name set", 0, 0, [&] { CheckBoxSetBitmapName(box, "Mark"); });
}

TEST_F(CheckBoxPaint, ManyPaintsLeakNoDrawingObjects)
{
    HWND box = MakeBox(12, 13);
    CheckBoxSetMarkColor(box, kGreen);
    SetFocus(box);
    Pump();
    // The counts are taken after a first focused, marked paint, so objects made only on first use
    // are not counted as leaks.
    const KVTEST_GDI_COUNTS before = GdiCounts();
    for (int i = 0; i < 100; i++) {
        KvTestKeyDown(VK_SPACE);
        KvTestKeyUp(VK_SPACE);
        Pump();
        // `i & 1` alternates the state between 0 and 1, so half of these calls change it and half
        // do not.
        SendMessageA(box, BM_SETCHECK, i & 1, 0);
        Pump();
    }
    const KVTEST_GDI_COUNTS after = GdiCounts();
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(after.regions, before.regions);
    EXPECT_EQ(after.dcs, before.dcs);
    EXPECT_EQ(after.bitmaps, before.bitmaps);
}

} // namespace
