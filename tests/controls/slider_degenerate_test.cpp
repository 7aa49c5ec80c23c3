// Sliders whose thumb cannot travel: an empty range, or a client area no
// longer than the thumb.  The thumb stays at the leading edge (the top of a
// vertical slider), the mouse moves nothing, and nothing divides by zero.
// The keys still step the value of a slider with a range, as the value does
// not depend on the room to show it.
#include "controls/slider.h"
#include "slider_test_fixture.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

TEST_F(SliderTest, EmptyRangeKeepsTheThumbAtTheTop)
{
    SliderSetRange(slider_, 5, 5);
    EXPECT_EQ(5, SliderGetPos(slider_));
    InvalidateRect(slider_, NULL, TRUE);
    UpdateWindow(slider_);
    EXPECT_EQ(kBlack, Pixel(0, 0));
    EXPECT_EQ(kBlack, Pixel(11, 9));
    EXPECT_EQ(RGB(192, 192, 192), Pixel(0, 10));

    ClearLog();
    MouseDown(6, 50); // on the track below the thumb
    RunFor(1000);
    MouseUp(6, 50);
    // A track press on an empty range: no step, the end and the focus.
    static const ExpectedMsg kTrack[] = {
        {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 5), kControl, 0},
    };
    ExpectSequence(kTrack, slider_, "track press on an empty range");

    SetFocus(parent_);
    Pump();
    ClearLog();
    MouseDown(6, 5); // on the thumb
    MouseMove(6, 60);
    MouseMove(6, -30);
    MouseMove(6, 300);
    MouseUp(6, 300);
    // A drag on an empty range: no step either.
    ExpectSequence(kTrack, slider_, "drag on an empty range");
    EXPECT_EQ(5, SliderGetPos(slider_));

    ClearLog();
    Press(VK_UP);
    Press(VK_DOWN);
    // Keys on an empty range: each one only ends.
    static const ExpectedMsg kKeys[] = {
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 5), kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 5), kControl, 0},
    };
    ExpectSequence(kKeys, slider_, "keys on an empty range");
}

struct TinyCase {
    const char *what;
    int width, height;
    bool vertical;
};

TEST_F(SliderTest, TinySliderNeitherMovesByMouseNorDividesByZero)
{
    static const TinyCase cases[] = {
        {"square 10 by 10: no span", 10, 10, true},
        {"6 by 8: negative span", 6, 8, true},
        {"8 by 6, horizontal: negative span", 8, 6, false},
    };
    int id = 120;
    for (const TinyCase &c : cases) {
        SCOPED_TRACE(c.what);
        other_ = MakeSlider(id++, 60, 10, c.width, c.height, 31, 10);
        ASSERT_NE(nullptr, other_);
        EXPECT_EQ(c.vertical, (GetWindowLongA(other_, GWL_STYLE) & SLS_VERT) != 0);
        SetFocus(parent_);
        Pump();
        EXPECT_EQ(kBlack, KvTestGetClientPixel(other_, 0, 0)) << "the thumb's frame at the leading corner";

        ClearLog();
        MouseDown(other_, c.width / 2, c.height / 2); // the thumb covers it all
        MouseMove(other_, c.width / 2, -40);
        MouseMove(other_, c.width / 2, 200);
        MouseMove(other_, -40, c.height / 2);
        MouseMove(other_, 200, c.height / 2);
        MouseUp(other_, 0, 0);
        const UINT scroll = c.vertical ? WM_VSCROLL : WM_HSCROLL;
        // A press on a tiny slider: no step, the end and the focus.
        const ExpectedMsg pressed[] = {
            {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kOther, 0, 0},
            {scroll, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 10), kOther, 0},
        };
        ExpectSequence(pressed, slider_, "press and drag on a tiny slider");
        EXPECT_EQ(10, SliderGetPos(other_));

        ClearLog();
        Press(c.vertical ? VK_UP : VK_RIGHT);
        // The key steps the value; the thumb stays where it is.
        const ExpectedMsg stepped[] = {
            {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kOther, 0},
            {scroll, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 11), kOther, 0},
            {scroll, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 11), kOther, 0},
        };
        ExpectSequence(stepped, slider_, "key on a tiny slider");
        EXPECT_EQ(kBlack, KvTestGetClientPixel(other_, 0, 0));
        DestroyWindow(other_);
        other_ = NULL;
    }
}

} // namespace
