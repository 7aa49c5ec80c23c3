/* How an up/down control looks in each press state, how much each change
 * repaints, the focus ring and the disabled look. */
#include "control_test_harness.h"

#include <iterator>
#include <string>
#include <vector>

#include "controls/incdec.h"

namespace {

// Colours are compared as exact COLORREF values; kShadow and kGreyText are the same grey, so a
// shadow and disabled arrow text can only be told apart by where the pixel is.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kGreyText = RGB(128, 128, 128);

// One expected pixel in the control's client coordinates; what labels it in the failure message.
struct PixelCase {
    int x, y;
    COLORREF color;
    const char *what;
};

/* 12 x 20, raised. */
const PixelCase kRaised[] = {
    {0, 0, kBlack, "outline corner"},
    {11, 19, kBlack, "outline far corner"},
    {0, 9, kBlack, "outline left"},
    {11, 9, kBlack, "outline right"},
    {1, 9, kBlack, "separator start"},
    {10, 9, kBlack, "separator end"},
    /* upper half (1, 1, 11, 9) raised */
    {1, 1, kWhite, "upper light corner"},
    {9, 1, kWhite, "upper light row end"},
    {10, 1, kShadow, "upper shadow column top"},
    {1, 7, kWhite, "upper light column end"},
    {1, 8, kShadow, "upper shadow row start"},
    {9, 4, kShadow, "upper shadow, inner column"},
    {10, 8, kShadow, "upper shadow corner"},
    {2, 2, kFace, "upper face"},
    {5, 3, kBlack, "up arrow tip"},
    {5, 2, kFace, "above the tip"},
    {4, 3, kFace, "beside the tip"},
    {2, 6, kBlack, "up arrow base left"},
    {8, 6, kBlack, "up arrow base right"},
    {5, 5, kBlack, "up arrow inside"},
    {1, 6, kWhite, "left of the up arrow"},
    /* lower half (1, 10, 11, 19) raised */
    {1, 10, kWhite, "lower light corner"},
    {1, 17, kWhite, "lower light column end"},
    {1, 18, kShadow, "lower shadow rows"},
    {2, 17, kShadow, "lower shadow rows, second from the bottom"},
    {10, 10, kShadow, "lower shadow column top"},
    {5, 15, kBlack, "down arrow tip"},
    {5, 16, kFace, "below the tip"},
    {2, 12, kBlack, "down arrow base left"},
    {8, 12, kBlack, "down arrow base right"},
    {5, 13, kBlack, "down arrow inside"},
    {5, 11, kFace, "above the down arrow"},
};

/* Upper half pushed: shadow on its left column and top row only, and the
 * arrow one row lower (its area moves in by 1 on the left and 2 on the top,
 * which on this width leaves it in the same columns); the lower half stays
 * raised. */
const PixelCase kUpperPushed[] = {
    {1, 1, kShadow, "pushed left column top"},
    {1, 8, kShadow, "pushed left column bottom"},
    {10, 1, kShadow, "pushed top row end"},
    {10, 5, kFace, "no shadow on the right"},
    {5, 7, kBlack, "arrow moved down: inside"},
    {5, 3, kFace, "the raised tip is face now"},
    {5, 4, kBlack, "pushed tip"},
    {2, 7, kBlack, "pushed base left"},
    {8, 7, kBlack, "pushed base right"},
    {5, 15, kBlack, "lower half still raised: tip"},
    {1, 10, kWhite, "lower half still raised: light"},
};

// The lower half pushed, mirroring kUpperPushed: shadow only on its left column x = 1 and top row
// y = 10, none on the right (10, 14) or bottom (2, 17). The down arrow sits one row lower, so the
// tip goes from (5, 15) to (5, 16) and the base from row 12 to row 13. The upper half keeps its
// raised tip at (5, 3).
const PixelCase kLowerPushed[] = {
    {1, 10, kShadow, "pushed left column top"},
    {1, 18, kShadow, "pushed left column bottom"},
    {10, 10, kShadow, "pushed top row end"},
    {10, 14, kFace, "no shadow on the right"},
    {1, 17, kShadow, "pushed left column"},
    {2, 17, kFace, "no shadow at the bottom"},
    {5, 16, kBlack, "pushed tip"},
    {5, 15, kBlack, "pushed inside"},
    {2, 13, kBlack, "pushed base left"},
    {8, 13, kBlack, "pushed base right"},
    {5, 3, kBlack, "upper half still raised: tip"},
};

// Each test gets a 12 x 20 control, id 133, at (40, 20) in the parent, with range [0, 3] and value
// 1, so that either half can still step.
class IncDecPaint : public ControlTest {
protected:
    void SetUp() override
    {
        // Pump lets the creation paint finish before pixels are read, and ClearLog drops the
        // creation messages so later expectations see only what the test causes.
        ControlTest::SetUp();
        ctl_ = IncDecCreate(133, parent_, 40, 20, 12, 20);
        ASSERT_NE(ctl_, nullptr);
        // The range comes first: a fresh control has the range [0, 0], which would refuse the
        // value 1 and leave it at 0.
        IncDecSetRange(ctl_, 0, 3);
        IncDecSetValue(ctl_, 1);
        Pump();
        ClearLog();
    }
    // Uses EXPECT rather than ASSERT, so one run lists every wrong pixel with its label and
    // coordinates instead of stopping at the first.
    void ExpectPixels(const PixelCase *cases, size_t count, const std::string &what)
    {
        for (size_t i = 0; i < count; i++)
            EXPECT_EQ(Pixel(ctl_, cases[i].x, cases[i].y), cases[i].color)
                << what << ": (" << cases[i].x << ", " << cases[i].y << ") " << cases[i].what;
    }
    // N is deduced from the array, so callers pass a table such as kRaised without counting its
    // entries.
    template <size_t N>
    void ExpectPixels(const PixelCase (&cases)[N], const std::string &what)
    {
        ExpectPixels(cases, N, what);
    }
    HWND ctl_ = NULL;
};

TEST_F(IncDecPaint, RaisedLook)
{
    ExpectPixels(kRaised, "raised");
}

// The pushed half follows the pointer while the button is held: dragging from the upper to the
// lower half swaps which half is pushed.
TEST_F(IncDecPaint, PushedLooksFollowThePress)
{
    MouseDown(ctl_, 5, 5);
    ExpectPixels(kUpperPushed, "upper held");
    MouseMove(ctl_, 5, 14);
    ExpectPixels(kLowerPushed, "dragged to the lower half");
    /* the upper half is raised again; the focus ring is not on it */
    EXPECT_EQ(Pixel(ctl_, 5, 3), kBlack);
    // The right shadow column at x = 10 only shows when the upper half is raised; pushed, (10, 5)
    // is face.
    EXPECT_EQ(Pixel(ctl_, 10, 5), kShadow);
    MouseUp(ctl_, 5, 14);
    // Only inner pixels (x 1..10, y 1..18) are compared. The click gave the control the focus, and
    // the ring is inverted on the outline, so kRaised's outline entries no longer hold.
    for (const PixelCase &c : kRaised) {
        if (c.x > 0 && c.x < 11 && c.y > 0 && c.y < 19) {
            EXPECT_EQ(Pixel(ctl_, c.x, c.y), c.color) << "released: (" << c.x << ", " << c.y << ") " << c.what;
        }
    }
}

// A held arrow key pushes its half just as a mouse press does; on release the down arrow's tip is
// back at (5, 15) with face below it.
TEST_F(IncDecPaint, KeyPressShowsThePushedHalf)
{
    SetFocus(ctl_);
    KeyDown(VK_DOWN);
    ExpectPixels(kLowerPushed, "VK_DOWN held");
    KeyUp(VK_DOWN);
    EXPECT_EQ(Pixel(ctl_, 5, 15), kBlack);
    EXPECT_EQ(Pixel(ctl_, 5, 16), kFace);
}

// A separate parent reads the control's pixel (5, 4), the pushed up arrow's tip, from inside its
// WM_VSCROLL handler. It therefore sees black only if the pushed look is already painted when the
// step notification is sent.
TEST_F(IncDecPaint, PushedLookIsOnScreenBeforeTheParentHears)
{
    /* the parent reads the control's pixels when the step arrives */
    static COLORREF seenTip;
    // A local class whose static function can be a window procedure; it cannot capture, so the
    // result goes through the static seenTip.
    struct Spy {
        static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
        {
            // For a control's WM_VSCROLL, lParam carries the sending control's handle.
            if (msg == WM_VSCROLL)
                seenTip = KvTestGetClientPixel(reinterpret_cast<HWND>(lParam), 5, 4);
            return DefWindowProcA(wnd, msg, wParam, lParam);
        }
    };
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Spy::Proc;
    wc.hInstance = instance_;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = "KvTestSpyParent";
    RegisterClassA(&wc);
    HWND spy = CreateWindowExA(0, "KvTestSpyParent", "", WS_POPUP | WS_VISIBLE, 400, 300, 60, 60, NULL, NULL,
                               instance_, NULL);
    HWND ctl = IncDecCreate(1, spy, 10, 10, 12, 20);
    // The value stays at its default 0, so a press on the upper half can step to 1 and send a
    // WM_VSCROLL.
    IncDecSetRange(ctl, 0, 3);
    Pump();
    // CLR_INVALID can never equal kBlack, so a WM_VSCROLL that never arrives fails the check
    // instead of passing on a stale value.
    seenTip = CLR_INVALID;
    MouseDown(ctl, 5, 5);
    EXPECT_EQ(seenTip, kBlack) << "the pushed arrow's tip (5, 4)";
    MouseUp(ctl, 5, 5);
}

// Disabled, the arrows at (5, 3), (5, 5) and (5, 15) turn grey while the face, outline and light
// edge keep their colours; enabling again must give back the whole raised look.
TEST_F(IncDecPaint, DisabledArrowsAreGreyText)
{
    EnableWindow(ctl_, FALSE);
    Pump();
    EXPECT_EQ(Pixel(ctl_, 5, 3), kGreyText);
    EXPECT_EQ(Pixel(ctl_, 5, 5), kGreyText);
    EXPECT_EQ(Pixel(ctl_, 5, 15), kGreyText);
    EXPECT_EQ(Pixel(ctl_, 4, 3), kFace);
    EXPECT_EQ(Pixel(ctl_, 0, 0), kBlack);
    EXPECT_EQ(Pixel(ctl_, 1, 1), kWhite);
    EnableWindow(ctl_, TRUE);
    Pump();
    ExpectPixels(kRaised, "enabled again");
}

// Focused, the 12 top-row outline pixels alternate black and white, so exactly 6 are white: every
// other black outline pixel is inverted.
TEST_F(IncDecPaint, FocusRingIsInvertedOnTheOutline)
{
    SetFocus(ctl_);
    Pump();
    int dots = 0;
    for (int x = 0; x < 12; x++) {
        const COLORREF top = Pixel(ctl_, x, 0);
        EXPECT_TRUE(top == kBlack || top == kWhite) << "x " << x;
        dots += top == kWhite;
        if (x > 0) {
            EXPECT_NE(top, Pixel(ctl_, x - 1, 0)) << "dots alternate, x " << x;
        }
    }
    EXPECT_EQ(dots, 6);
    /* a press repaints inside the ring only: the dots stay */
    MouseDown(ctl_, 5, 5);
    MouseUp(ctl_, 5, 5);
    int after = 0;
    for (int x = 0; x < 12; x++)
        after += Pixel(ctl_, x, 0) == kWhite;
    EXPECT_EQ(after, 6);

    // When the focus leaves, all four outline edges must be plain black again, with no dot left
    // over.
    SetFocus(parent_);
    Pump();
    for (int x = 0; x < 12; x++) {
        EXPECT_EQ(Pixel(ctl_, x, 0), kBlack) << "ring gone, top x " << x;
        EXPECT_EQ(Pixel(ctl_, x, 19), kBlack) << "ring gone, bottom x " << x;
    }
    for (int y = 0; y < 20; y++) {
        EXPECT_EQ(Pixel(ctl_, 0, y), kBlack) << "ring gone, left y " << y;
        EXPECT_EQ(Pixel(ctl_, 11, y), kBlack) << "ring gone, right y " << y;
    }
}

// The ring is inverted over the finished paint: a paint still pending when
// the focus comes is done first, so it cannot cover the ring afterwards.
TEST_F(IncDecPaint, FocusRingSurvivesAPendingPaint)
{
    SetFocus(ctl_);
    Pump();
    const std::vector<COLORREF> focused = Pixels(ctl_);
    int ringDots = 0;
    for (int x = 0; x < 12; x++)
        ringDots += Pixel(ctl_, x, 0) == kWhite;
    ASSERT_GT(ringDots, 0) << "the reference shows the ring";
    SetFocus(parent_);
    Pump();

    // A full erasing repaint is queued, and the focus is given before any Pump. The check at 248
    // runs while that paint may still be pending, and the check at 250 runs after it has been
    // dispatched; both must match the reference.
    InvalidateRect(ctl_, NULL, TRUE);
    SetFocus(ctl_);
    EXPECT_EQ(Pixels(ctl_), focused) << "as soon as the focus came";
    Pump();
    EXPECT_EQ(Pixels(ctl_), focused) << "after the queue is empty";
}

/* The ring is right after any repaint: a full repaint while focused keeps
 * it, and the control that loses the focus afterwards shows none. */
TEST_F(IncDecPaint, FocusRingIsRightAfterAnyRepaint)
{
    // The unfocused reference is taken before the control has ever had the focus.
    const std::vector<COLORREF> unfocused = Pixels(ctl_);
    SetFocus(ctl_);
    Pump();
    const std::vector<COLORREF> focused = Pixels(ctl_);
    ASSERT_NE(focused, unfocused) << "the reference shows the ring";

    struct Case {
        const char *name;
        BOOL erase;
        RECT area;
    };
    // Each case repaints while focused: the whole area with and without erasing, the left half
    // (which cuts the top and bottom edges of the ring), and rows 17..19 across the bottom edge.
    // In each case the ring must come back exactly as in the reference.
    static const Case kCases[] = {
        {"whole, erased", TRUE, {0, 0, 12, 20}},
        {"whole, not erased", FALSE, {0, 0, 12, 20}},
        {"left half", TRUE, {0, 0, 6, 20}},
        {"bottom edge", TRUE, {0, 17, 12, 20}},
    };
    for (const Case &c : kCases) {
        InvalidateRect(ctl_, &c.area, c.erase);
        Pump();
        EXPECT_EQ(Pixels(ctl_), focused) << c.name << ": focused";
    }
    // A full repaint comes just before the focus is lost, so losing the focus has to remove a ring
    // drawn by that latest paint.
    InvalidateRect(ctl_, NULL, TRUE);
    Pump();
    SetFocus(parent_);
    Pump();
    EXPECT_EQ(Pixels(ctl_), unfocused) << "focus lost after a full repaint";
    InvalidateRect(ctl_, NULL, TRUE);
    Pump();
    EXPECT_EQ(Pixels(ctl_), unfocused) << "repainted unfocused";
}

// The count grows with the area each change repaints: moving to the lower half repaints 180 pixels
// (rows 1..18, both halves and the separator), not 80 + 90. Disabling repaints the whole 12 x 20 =
// 240 client.
TEST_F(IncDecPaint, RepaintsOnlyTheHalfThatChanges)
{
    /* upper half 10 x 8 = 80, lower 10 x 9 = 90, inside 10 x 18 = 180 */
    SetFocus(ctl_);
    Pump();
    // measure pumps first so earlier queued paints are not counted, then resets the counter and
    // runs the action without pumping. Only painting done during the action itself is counted,
    // except for the disabled case, which pumps itself.
    auto measure = [&](const char *name, long pixels, auto action) {
        Pump();
        KvTestResetPaintedPixels();
        action();
        EXPECT_EQ(KvTestPaintedPixels(), pixels) << name;
    };
    measure("press on the upper half", 80, [&] { MouseDown(ctl_, 5, 5); });
    measure("move within it", 0, [&] { MouseMove(ctl_, 8, 3); });
    measure("move to the lower half", 180, [&] { MouseMove(ctl_, 5, 14); });
    // Auto-repeat steps the value but does not change the pushed look, so nothing is repainted.
    measure("auto-repeat ticks", 0, [&] { KvTestRunFor(500); });
    measure("release on the lower half", 90, [&] { MouseUp(ctl_, 5, 14); });
    measure("VK_UP", 80, [&] { KeyDown(VK_UP); });
    // A keyboard auto-repeat of the key already held leaves the upper half pushed and paints
    // nothing.
    measure("VK_UP repeated", 0, [&] { KeyDown(VK_UP); });
    measure("VK_DOWN while VK_UP is held", 180, [&] { KeyDown(VK_DOWN); });
    measure("key released", 90, [&] { KeyUp(VK_DOWN); });
    // By now the upper half is no longer pushed, so releasing VK_UP has nothing to repaint.
    measure("other key released", 0, [&] { KeyUp(VK_UP); });
    measure("focus lost", 0, [&] { SetFocus(parent_); });
    measure("disabled", 240, [&] {
        EnableWindow(ctl_, FALSE);
        Pump();
    });
}

// Fifty rounds of press, 70 ms of auto-repeat, drag, release, key press, key release and full
// repaint, followed by a focus change that redraws the ring. Afterwards the counts of pens,
// brushes, regions and DCs must match the baseline taken after the first focused paint.
TEST_F(IncDecPaint, ManyPaintsLeakNoDrawingObjects)
{
    SetFocus(ctl_);
    Pump();
    const KVTEST_GDI_COUNTS before = GdiCounts();
    for (int i = 0; i < 50; i++) {
        MouseDown(ctl_, 5, 5);
        KvTestRunFor(70);
        MouseMove(ctl_, 5, 14);
        MouseUp(ctl_, 5, 14);
        KeyDown(VK_UP);
        KeyUp(VK_UP);
        InvalidateRect(ctl_, NULL, TRUE);
        Pump();
    }
    SetFocus(parent_);
    SetFocus(ctl_);
    const KVTEST_GDI_COUNTS after = GdiCounts();
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(after.regions, before.regions);
    EXPECT_EQ(after.dcs, before.dcs);
}

} // namespace
