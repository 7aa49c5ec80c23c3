// Mouse input on the slider: clicks on the track, held presses with their
// auto-repeat on the virtual clock, thumb drags, and a cancelled press.  The
// fixture's slider is 12 by 110, range 0 to 31, at 10: thumb rows 68 to 77,
// toward-max rows 0 to 66, toward-min rows 79 to 109.
#include <vector>

#include "controls/slider.h"
#include "slider_test_fixture.h"

namespace {

// Click above the thumb: one step up, the focus comes with the release.
const ExpectedMsg kClickAbove[] = {
    {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 11), kControl, 0},
    {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 11), kControl, 0},
};

// Click below the thumb: one step down.
const ExpectedMsg kClickBelow[] = {
    {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 9), kControl, 0},
    {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 9), kControl, 0},
};

struct ClickCase {
    const char *what;
    int y;
    LONG pos;
    const ExpectedMsg *expected;
    size_t count;
    bool takesFocus;
};

TEST_F(SliderTest, ClickOnTheTrackAndBesideTheThumb)
{
    static const ClickCase cases[] = {
        {"click at the top", 0, 11, kClickAbove, 4, true},
        {"click on the last row above", 66, 11, kClickAbove, 4, true},
        {"click on the first row below", 79, 9, kClickBelow, 4, true},
        {"click at the bottom", 109, 9, kClickBelow, 4, true},
        // The rows directly beside the thumb belong to no region.
        {"click on the gap row above", 67, 10, nullptr, 0, false},
        {"click on the gap row below", 78, 10, nullptr, 0, false},
    };
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.what);
        SliderSetPos(slider_, 10, TRUE);
        SetFocus(parent_);
        Pump();
        ClearLog();

        MouseDown(6, c.y);
        EXPECT_EQ(c.takesFocus ? slider_ : NULL, GetCapture());
        EXPECT_EQ(parent_, GetFocus()) << "the focus moves at the release, not the press";
        MouseUp(6, c.y);

        ExpectSequence(c.expected, c.count, slider_, c.what);
        EXPECT_EQ(c.pos, SliderGetPos(slider_));
        EXPECT_EQ(NULL, GetCapture());
        EXPECT_EQ(c.takesFocus ? slider_ : parent_, GetFocus());
        EXPECT_EQ(PRESS_NONE, SliderGetPressState(slider_));
        EXPECT_FALSE(sliderTrackRepeat);
    }
}

TEST_F(SliderTest, ClickShowsTheCaretOnTheMovedThumb)
{
    Click(6, 30);
    KVTEST_CARET caret = {};
    ASSERT_TRUE(KvTestGetCaret(&caret));
    RECT thumb = ThumbOf(11);
    EXPECT_EQ(slider_, caret.owner);
    EXPECT_EQ(3, caret.x);
    EXPECT_EQ(thumb.top + 3, caret.y);
    EXPECT_EQ(6, caret.width);
    EXPECT_EQ(4, caret.height);
    EXPECT_TRUE(caret.visible);
    EXPECT_TRUE(caret.grey);
}

TEST_F(SliderTest, ClickOnTheFocusedSliderKeepsTheFocusAndCaret)
{
    SetFocus(slider_);
    Pump();
    ClearLog();
    Click(6, 100);
    // No focus change this time: the press itself only.
    static const ExpectedMsg kClickFocused[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 9), kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 9), kControl, 0},
    };
    ExpectSequence(kClickFocused, slider_, "click on the focused slider");
    KVTEST_CARET caret = {};
    ASSERT_TRUE(KvTestGetCaret(&caret));
    EXPECT_EQ(slider_, caret.owner);
    EXPECT_EQ(ThumbOf(9).top + 3, caret.y);
    EXPECT_TRUE(caret.visible);
}

// Hold the button above the thumb: a step at once, after 500 ms, then every
// 125 ms.
const ExpectedMsg kHoldAbove[] = {
    {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 11), kControl, 0},
    {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 12), kControl, 500},
    {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 13), kControl, 625},
    {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 14), kControl, 750},
};

TEST_F(SliderTest, HeldPressRepeatsOnTheClock)
{
    MouseDown(6, 30);
    RunFor(499);
    ExpectSequence(kHoldAbove, 2, slider_, "hold above, first 499 ms");
    RunFor(251);
    ExpectSequence(kHoldAbove, slider_, "hold above, 750 ms");
}

struct HorizontalHoldCase {
    const char *what;
    int x;        // the held point's column; the thumb is on columns 32 to 41
    WORD pos[4];  // the positions at 0, 500, 625 and 750 ms
};

// A horizontal slider held on its track: WM_HSCROLL on the same clock, the
// maximum to the right of the thumb.
TEST_F(SliderTest, HorizontalHeldPressOverTime)
{
    static const HorizontalHoldCase cases[] = {
        {"right of the thumb", 100, {11, 12, 13, 14}},
        {"left of the thumb", 5, {9, 8, 7, 6}},
    };
    for (const HorizontalHoldCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh host for each case: the expected times count from its reset.
        TearDown();
        SetUp();
        other_ = MakeSlider(101, 40, 130, 110, 12, 31, 10);
        ASSERT_NE(nullptr, other_);
        Pump();
        ClearLog();

        MouseDown(other_, c.x, 6);
        RunFor(750);
        MouseUp(other_, c.x, 6);
        const ExpectedMsg expected[] = {
            {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kOther, 0},
            {WM_HSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, c.pos[0]), kOther, 0},
            {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kOther, 0},
            {WM_HSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, c.pos[1]), kOther, 500},
            {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kOther, 0},
            {WM_HSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, c.pos[2]), kOther, 625},
            {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kOther, 0},
            {WM_HSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, c.pos[3]), kOther, 750},
            {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kOther, 0, 0},
            {WM_HSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_ENDSCROLL, c.pos[3]), kOther, 750},
        };
        ExpectSequence(expected, slider_, "horizontal hold");
        EXPECT_EQ(other_, GetFocus());
        EXPECT_EQ(NULL, GetCapture());
    }
}

TEST_F(SliderTest, HeldPressStopsWhenTheThumbReachesTheCursor)
{
    // Above: position 22 puts the thumb on rows 30 to 39, under the cursor.
    MouseDown(6, 30);
    RunFor(3000);
    std::vector<int> expected;
    for (int pos = 11; pos <= 22; ++pos)
        expected.push_back(pos);
    EXPECT_EQ(expected, TrackedPositions());
    EXPECT_EQ(22, SliderGetPos(slider_));
    EXPECT_EQ(PRESS_TRACK_MAX, SliderGetPressState(slider_));
    EXPECT_EQ(slider_, GetCapture());

    ClearLog();
    MouseUp(6, 30);
    static const ExpectedMsg kRelease[] = {
        {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 22), kControl, 0},
    };
    ExpectSequence(kRelease, slider_, "release after the thumb stopped");
    // The timers are gone with the press.
    ClearLog();
    RunFor(2000);
    ExpectNothing("after the release");
}

TEST_F(SliderTest, HeldPressBelowStopsUnderTheCursor)
{
    // Below: position 3 puts the thumb on rows 91 to 100.
    MouseDown(6, 100);
    RunFor(3000);
    EXPECT_EQ((std::vector<int>{9, 8, 7, 6, 5, 4, 3}), TrackedPositions());
    MouseUp(6, 100);
    EXPECT_EQ(3, SliderGetPos(slider_));
}

TEST_F(SliderTest, HeldPressReversesWhenTheCursorCrosses)
{
    MouseDown(6, 30);
    RunFor(1800); // stopped at 22 since 1750
    ClearLog();
    MouseMove(6, 100);
    ExpectNothing("the move only changes the pressed side");
    EXPECT_EQ(PRESS_TRACK_MIN, SliderGetPressState(slider_));
    RunFor(75);
    // The next tick of the 125 ms timer steps the other way.
    static const ExpectedMsg kReversed[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 21), kControl, 1875},
    };
    ExpectSequence(kReversed, slider_, "first tick after crossing");
    RunFor(5000);
    EXPECT_EQ(3, SliderGetPos(slider_));
    MouseUp(6, 100);
}

TEST_F(SliderTest, ThumbJumpingPastTheCursorTurnsBackOneTickLater)
{
    // A step of 10 takes the thumb from rows 36-45 to rows 4-13, past the
    // cursor on row 30: the tick that finds the cursor on the other side only
    // changes the pressed side, the next one steps back.
    SliderSetLineStep(slider_, 10);
    MouseDown(6, 30);
    RunFor(1000);
    static const ExpectedMsg kJumping[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 20), kControl, 0},
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 30), kControl, 500},
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 20), kControl, 750},
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 30), kControl, 1000},
    };
    ExpectSequence(kJumping, slider_, "hold with a step wider than the cursor's distance");
    MouseUp(6, 30);
}

TEST_F(SliderTest, CursorOverTheThumbDuringATrackPressNeitherDragsNorSteps)
{
    MouseDown(6, 30); // at 11, thumb rows 65 to 74
    ClearLog();
    MouseMove(6, 70);
    RunFor(1100);
    ExpectNothing("cursor on the thumb");
    EXPECT_EQ(PRESS_TRACK_MAX, SliderGetPressState(slider_));
    EXPECT_FALSE(sliderThumbDrag);
    EXPECT_NE(nullptr, KvTestGetCursor()) << "a drag would have hidden the cursor";

    // Timer 1 gives way to timer 2 only on a tick in the pressed region: back
    // above, the next step waits for timer 1 at 1500 ms.
    MouseMove(6, 30);
    RunFor(525); // to 1625
    static const ExpectedMsg kBackAbove[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 12), kControl, 1500},
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam | kTime, Scroll(SB_THUMBTRACK, 13), kControl, 1625},
    };
    ExpectSequence(kBackAbove, slider_, "back above the thumb");
    MouseUp(6, 30);
}

TEST_F(SliderTest, TicksOffEveryRegionDoNotStep)
{
    static const POINT places[] = {
        {6, 64},   // the gap row above the thumb at 11
        {6, -20},  // above the window
        {-30, 30}, // left of the window
        {60, 30},  // right of the window
    };
    for (const POINT &p : places) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        SliderSetPos(slider_, 10, TRUE);
        Pump();
        MouseDown(6, 30);
        ClearLog();
        MouseMove(p.x, p.y);
        RunFor(1000);
        ExpectNothing("held off every region");
        EXPECT_EQ(11, SliderGetPos(slider_));
        EXPECT_EQ(PRESS_TRACK_MAX, SliderGetPressState(slider_));
        MouseUp(p.x, p.y);
        EXPECT_EQ(PRESS_NONE, SliderGetPressState(slider_));
    }
}

TEST_F(SliderTest, CancelModeEndsATrackPress)
{
    MouseDown(6, 30);
    ClearLog();
    SendMessageA(slider_, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(NULL, GetCapture());
    Pump();
    // The press ends through the button release the slider posts itself.
    static const ExpectedMsg kCancelled[] = {
        {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 11), kControl, 0},
    };
    ExpectSequence(kCancelled, slider_, "cancel mode during a track press");
    EXPECT_FALSE(sliderTrackRepeat);
    EXPECT_EQ(PRESS_NONE, SliderGetPressState(slider_));

    ClearLog();
    RunFor(1000);
    MouseUp(6, 30);
    ExpectNothing("timers and the real release after the cancel");
    EXPECT_EQ(11, SliderGetPos(slider_));
}

TEST_F(SliderTest, CancelModeWhenIdleDoesNothing)
{
    SendMessageA(slider_, WM_CANCELMODE, 0, 0);
    Pump();
    ExpectNothing("cancel mode without a press");
    EXPECT_EQ(parent_, GetFocus());
}

TEST_F(SliderTest, PressIsIgnoredWhileAKeyIsHeld)
{
    SetFocus(slider_);
    KeyDown(VK_UP); // to 11
    ClearLog();
    MouseDown(6, 30);
    MouseUp(6, 30);
    ExpectNothing("press during a held key");
    EXPECT_EQ(NULL, GetCapture());
    EXPECT_EQ(11, SliderGetPos(slider_));
    KeyUp(VK_UP);
}

} // namespace
