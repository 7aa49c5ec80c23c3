// The mouse capture taken from a slider in the middle of a press, without
// WM_CANCELMODE: the press ends there and then, as a cancelled one does, so
// that neither its timers nor the class-wide press flags outlive it.  The
// fixture's slider is 12 by 110, range 0 to 31, at 10: thumb rows 68 to 77.
#include "controls/slider.h"
#include "slider_test_fixture.h"

namespace {

struct CaptureLossCase {
    const char *what;
    int pressY;     // the press: above the thumb, or on it
    int moveY;      // a drag's move before the loss; 0 = none
    LONG pos;       // the position when the capture goes
    bool takenByParent; // the parent takes the capture; else it is released
};

TEST_F(SliderTest, CaptureLostDuringAPressEndsIt)
{
    static const CaptureLossCase cases[] = {
        {"track press, capture released", 30, 0, 11, false},
        {"track press, capture taken", 30, 0, 11, true},
        {"thumb drag, capture released", 73, 55, 16, false},
        {"thumb drag, capture taken", 73, 55, 16, true},
    };
    for (const CaptureLossCase &c : cases) {
        SCOPED_TRACE(c.what);
        SliderSetPos(slider_, 10, TRUE);
        SetFocus(parent_);
        other_ = MakeSlider(101, 60, 10, 12, 110, 31, 10);
        ASSERT_NE(nullptr, other_);
        Pump();
        MouseDown(6, c.pressY);
        if (c.moveY != 0)
            MouseMove(6, c.moveY);
        ASSERT_EQ(slider_, GetCapture());
        ASSERT_EQ(c.pos, SliderGetPos(slider_));
        ClearLog();

        if (c.takenByParent)
            SetCapture(parent_);
        else
            ReleaseCapture();
        EXPECT_FALSE(sliderTrackRepeat);
        EXPECT_FALSE(sliderThumbDrag);
        EXPECT_EQ((UINT)PRESS_NONE, SliderGetPressState(slider_));
        EXPECT_EQ(c.takenByParent ? parent_ : NULL, GetCapture()) << "a capture taken stays with its taker";
        EXPECT_NE(nullptr, KvTestGetCursor()) << "the cursor is shown again";
        EXPECT_EQ(-1, sliderLastFeedbackY);
        Pump();
        // The end of a cancelled press: the end notification, the focus; the
        // cursor put back on the dragged thumb moves over the parent, which
        // holds the capture when it took it.
        const ExpectedMsg ended[] = {
            {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
            {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, (WORD)c.pos), kControl, 0},
            {WM_MOUSEMOVE, kPosted, 0, 0, 0},
        };
        const bool cursorToParent = c.takenByParent && c.moveY != 0;
        ExpectSequence(ended, cursorToParent ? 3 : 2, slider_, "capture lost");
        EXPECT_EQ(slider_, GetFocus());

        // No timer steps on, and hovering over another slider starts nothing.
        ReleaseCapture();
        ClearLog();
        RunFor(1000);
        MouseMove(other_, 6, 30);
        RunFor(1000);
        MouseUp(other_, 6, 30);
        ExpectNothing("after the capture was lost");
        EXPECT_EQ(c.pos, SliderGetPos(slider_));
        EXPECT_EQ(10, SliderGetPos(other_));
        EXPECT_EQ((UINT)PRESS_NONE, SliderGetPressState(other_));

        DestroyWindow(other_);
        other_ = NULL;
    }
}

TEST_F(SliderTest, CaptureChangeOfAnIdleSliderChangesNothing)
{
    SetCapture(slider_);
    ClearLog();
    SetCapture(parent_);
    Pump();
    ExpectNothing("capture taken from an idle slider");
    EXPECT_EQ(parent_, GetCapture());
    EXPECT_EQ(parent_, GetFocus());
    ReleaseCapture();
}

} // namespace
