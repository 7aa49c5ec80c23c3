/* What an up/down control tells its parent while the mouse presses, holds
 * and drags over its halves, on the virtual clock. */
#include "control_test_harness.h"

#include <iterator>
#include <string>

#include "controls/incdec.h"

namespace {

constexpr int kId = 133;

/* The 12 x 20 control: upper half (1, 1, 11, 9), separator row 9, lower
 * half (1, 10, 11, 19). */
constexpr POINT kUpper = {5, 5};
constexpr POINT kUpperOther = {9, 2};
constexpr POINT kLower = {5, 14};

#define STEP_AT(v, t) {WM_VSCROLL, kSent | kWParam | kLParam | kTime, MAKEWPARAM(SB_THUMBTRACK, v), kControl, t}
#define TOP_AT(t) {WM_VSCROLL, kSent | kWParam | kLParam | kTime, MAKEWPARAM(SB_TOP, 0), kControl, t}
#define BOTTOM_AT(t) {WM_VSCROLL, kSent | kWParam | kLParam | kTime, MAKEWPARAM(SB_BOTTOM, 0), kControl, t}
#define PARENT_LOSES_FOCUS {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0}

class IncDecMouse : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        ctl_ = IncDecCreate(kId, parent_, 40, 20, 12, 20);
        ASSERT_NE(ctl_, nullptr);
        IncDecSetRange(ctl_, 0, 100);
        IncDecSetValue(ctl_, 50);
        Pump();
        ClearLog();
    }
    void Press(POINT p) { MouseDown(ctl_, p.x, p.y); }
    void Release(POINT p) { MouseUp(ctl_, p.x, p.y); }
    void Move(POINT p) { MouseMove(ctl_, p.x, p.y); }
    /* A fresh host and control for the next case of a table. */
    void Restart()
    {
        ControlTest::TearDown();
        SetUp();
    }
    void ExpectIdle(const std::string &what)
    {
        EXPECT_FALSE(incDecMouseTracking) << what;
        EXPECT_EQ(GetCapture(), nullptr) << what;
        EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_NONE) << what;
    }

    HWND ctl_ = NULL;
};

TEST_F(IncDecMouse, ClickStepsOnceAndTakesTheFocusFirst)
{
    struct Case {
        const char *name;
        POINT point;
        LONG value;
        LONG after;
        ExpectedMsg expected[2];
    };
    /* a click on each half, from the middle and from the ends of [0, 3] */
    static const Case kCases[] = {
        {"upper from 1", kUpper, 1, 2, {PARENT_LOSES_FOCUS, STEP_AT(2, 0)}},
        {"lower from 1", kLower, 1, 0, {PARENT_LOSES_FOCUS, STEP_AT(0, 0)}},
        {"upper at max", kUpper, 3, 3, {PARENT_LOSES_FOCUS, TOP_AT(0)}},
        {"lower at min", kLower, 0, 0, {PARENT_LOSES_FOCUS, BOTTOM_AT(0)}},
        {"upper edge pixel", {1, 1}, 0, 1, {PARENT_LOSES_FOCUS, STEP_AT(1, 0)}},
        {"lower edge pixel", {10, 18}, 2, 1, {PARENT_LOSES_FOCUS, STEP_AT(1, 0)}},
    };
    for (const Case &c : kCases) {
        SetFocus(parent_);
        IncDecSetRange(ctl_, 0, 3);
        IncDecSetValue(ctl_, c.value);
        Pump();
        ClearLog();
        Press(c.point);
        EXPECT_TRUE(incDecMouseTracking) << c.name;
        EXPECT_EQ(GetCapture(), ctl_) << c.name;
        Release(c.point);
        ExpectSequence(c.expected, ctl_, c.name);
        EXPECT_EQ(IncDecGetValue(ctl_), c.after) << c.name;
        EXPECT_EQ(GetFocus(), ctl_) << c.name;
        ExpectIdle(c.name);
    }
}

TEST_F(IncDecMouse, FreshControlReportsAnEndForEveryStep)
{
    HWND fresh = IncDecCreate(134, parent_, 80, 20, 12, 20);
    SetFocus(fresh);
    Pump();
    ClearLog();
    static const ExpectedMsg kExpected[] = {
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_TOP, 0), kControl, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_BOTTOM, 0), kControl, 0},
    };
    Click(fresh, kUpper.x, kUpper.y);
    Click(fresh, kLower.x, kLower.y);
    ExpectSequence(kExpected, fresh, "clicks on a control with the range [0, 0]");
}

TEST_F(IncDecMouse, HoldRepeatsAfter200ThenEvery60)
{
    /* upper half held for 400 ms, then released and the clock run on */
    static const ExpectedMsg kExpected[] = {
        PARENT_LOSES_FOCUS, STEP_AT(51, 0), STEP_AT(52, 200), STEP_AT(53, 260), STEP_AT(54, 320), STEP_AT(55, 380),
    };
    Press(kUpper);
    RunFor(199);
    EXPECT_EQ(IncDecGetValue(ctl_), 51) << "nothing before 200 ms";
    RunFor(201);
    Release(kUpper);
    RunFor(1000);
    ExpectSequence(kExpected, ctl_, "upper half held 400 ms");
    ExpectIdle("after the release");
}

TEST_F(IncDecMouse, HoldAtAnEndReportsItAtEveryTick)
{
    struct Case {
        const char *name;
        POINT point;
        LONG value;
        ExpectedMsg expected[5];
    };
    static const Case kCases[] = {
        {"upper at max", kUpper, 3, {TOP_AT(0), TOP_AT(200), TOP_AT(260), TOP_AT(320), TOP_AT(380)}},
        {"lower at min", kLower, 0, {BOTTOM_AT(0), BOTTOM_AT(200), BOTTOM_AT(260), BOTTOM_AT(320), BOTTOM_AT(380)}},
        {"upper from 2", kUpper, 2, {STEP_AT(3, 0), TOP_AT(200), TOP_AT(260), TOP_AT(320), TOP_AT(380)}},
    };
    for (const Case &c : kCases) {
        Restart();
        SetFocus(ctl_);
        IncDecSetRange(ctl_, 0, 3);
        IncDecSetValue(ctl_, c.value);
        Pump();
        ClearLog();
        Press(c.point);
        RunFor(400);
        Release(c.point);
        ExpectSequence(c.expected, ctl_, c.name);
    }
}

TEST_F(IncDecMouse, DragBetweenHalvesStepsAndRestartsTheDelay)
{
    /* press upper at 0, to the lower half at 100, within it at 250, back to
     * the upper half at 400, release at 520 */
    static const ExpectedMsg kDrag[] = {
        PARENT_LOSES_FOCUS,
        STEP_AT(51, 0),   /* press on the upper half */
        STEP_AT(50, 100), /* entering the lower half steps at once */
        STEP_AT(49, 300), /* 200 ms after the move, not after the press */
        STEP_AT(48, 360),
        STEP_AT(49, 400), /* back on the upper half */
    };
    Press(kUpper);
    RunFor(100);
    Move(kLower);
    RunFor(150);
    Move({8, 16}); /* within the held half: nothing, the timers run on */
    RunFor(150);
    Move(kUpperOther);
    RunFor(120);
    Release(kUpperOther);
    RunFor(500);
    ExpectSequence(kDrag, ctl_, "drag upper, lower, lower, upper");
    ExpectIdle("after the release");
}

TEST_F(IncDecMouse, LeavingBothHalvesEndsThePressForGood)
{
    struct Case {
        const char *name;
        POINT point;
    };
    static const Case kCases[] = {
        {"separator row", {5, 9}},    {"left ring", {0, 5}},      {"top ring", {5, 0}},
        {"right ring", {11, 14}},     {"bottom ring", {5, 19}},   {"right of the control", {30, 5}},
        {"below the control", {5, 40}}, {"above the control", {5, -3}}, {"left of the control", {-4, 14}},
    };
    /* press upper, wait, move off at 100, come back at 150, run on */
    static const ExpectedMsg kExpected[] = {STEP_AT(51, 0)};
    for (const Case &c : kCases) {
        Restart();
        SetFocus(ctl_);
        Pump();
        ClearLog();
        Press(kUpper);
        RunFor(100);
        Move(c.point);
        ExpectIdle(c.name);
        RunFor(50);
        Move(kUpper);
        RunFor(500);
        Release(kUpper);
        ExpectSequence(kExpected, ctl_, std::string("off the halves: ") + c.name);
        ExpectIdle(c.name);
    }
}

TEST_F(IncDecMouse, PressOnRingOrSeparatorOnlyTakesTheFocus)
{
    static const POINT kPoints[] = {{5, 9}, {0, 0}, {11, 10}, {6, 19}};
    for (const POINT &p : kPoints) {
        SetFocus(parent_);
        Pump();
        ClearLog();
        static const ExpectedMsg kExpected[] = {PARENT_LOSES_FOCUS};
        Press(p);
        ExpectIdle("pressed on the ring or separator");
        RunFor(500);
        Release(p);
        ExpectSequence(kExpected, ctl_, "press at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
        EXPECT_EQ(GetFocus(), ctl_);
        EXPECT_EQ(IncDecGetValue(ctl_), 50);
    }
}

TEST_F(IncDecMouse, LosingTheFocusDoesNotEndAPress)
{
    static const ExpectedMsg kExpected[] = {STEP_AT(51, 0), STEP_AT(52, 200), STEP_AT(53, 260)};
    SetFocus(ctl_);
    Pump();
    ClearLog();
    Press(kUpper);
    RunFor(100);
    SetFocus(parent_);
    Pump();
    RunFor(200);
    Release(kUpper);
    RunFor(300);
    /* the parent got the focus back in between: compare only the steps */
    std::vector<LoggedMsg> steps;
    for (const LoggedMsg &m : Log())
        if (m.message == WM_VSCROLL)
            steps.push_back(m);
    ASSERT_EQ(steps.size(), std::size(kExpected));
    for (size_t i = 0; i < steps.size(); i++) {
        EXPECT_EQ(steps[i].wParam, kExpected[i].wParam) << i;
        EXPECT_EQ(steps[i].time, kExpected[i].time) << i;
    }
    ExpectIdle("after the release");
}

TEST_F(IncDecMouse, PressOnAHalfAlreadyShownPushedNeitherStepsNorRepeats)
{
    /* left pushed by its owner */
    SetFocus(ctl_);
    IncDecSetPressState(ctl_, INCDEC_PRESS_UPPER);
    InvalidateRect(ctl_, NULL, TRUE);
    Pump();
    ClearLog();

    Press(kUpper);
    EXPECT_TRUE(incDecMouseTracking);
    EXPECT_EQ(GetCapture(), ctl_);
    RunFor(500);
    ExpectNothing("press on the half already pushed");
    Release(kUpper);
    ExpectIdle("its own release raises it");
}

TEST_F(IncDecMouse, PressIsIgnoredWhileAKeyIsHeld)
{
    HWND other = IncDecCreate(134, parent_, 80, 20, 12, 20);
    IncDecSetRange(other, 0, 3);
    SetFocus(other);
    KeyDown(VK_DOWN);
    ClearLog();
    /* a press on either control does nothing, not even take the focus */
    Press(kUpper);
    EXPECT_FALSE(incDecMouseTracking);
    EXPECT_EQ(GetCapture(), nullptr);
    RunFor(300);
    Release(kUpper);
    MouseDown(other, kUpper.x, kUpper.y);
    MouseUp(other, kUpper.x, kUpper.y);
    ExpectNothing("presses while a key is held");
    EXPECT_EQ(GetFocus(), other);
    KeyUp(VK_DOWN);
    EXPECT_FALSE(incDecKeyHeld);
}

/* The press must not outlive its capture: these are the ways it can be lost
 * without a button release reaching the control. */
TEST_F(IncDecMouse, CancelledPressStopsRepeating)
{
    struct Case {
        const char *name;
        void (*cancel)(HWND ctl, HWND parent);
    };
    static const Case kCases[] = {
        {"control disabled", [](HWND ctl, HWND) { EnableWindow(ctl, FALSE); }},
        {"cancel mode sent", [](HWND ctl, HWND) { SendMessageA(ctl, WM_CANCELMODE, 0, 0); }},
        {"capture taken by the parent", [](HWND, HWND parent) { SetCapture(parent); }},
        {"capture released by someone else", [](HWND, HWND) { ReleaseCapture(); }},
    };
    static const ExpectedMsg kExpected[] = {STEP_AT(51, 0), STEP_AT(52, 200)};
    for (const Case &c : kCases) {
        Restart();
        SetFocus(ctl_);
        Pump();
        ClearLog();
        Press(kUpper);
        RunFor(230);
        c.cancel(ctl_, parent_);
        Pump();
        EXPECT_FALSE(incDecMouseTracking) << c.name;
        EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_NONE) << c.name;
        RunFor(1000);
        ExpectSequence(kExpected, ctl_, c.name);
        ReleaseCapture();
        EnableWindow(ctl_, TRUE);
        MouseUp(parent_, 1, 1);
    }
}

/* The parent shows a box (a device error does) while it handles a step of
 * a press.  The box takes the mouse: the button release goes to it, so the
 * control never hears one, and the press must end with the box.  The step
 * that shows it is the first one at the press, a repeat, or the one of a
 * drag onto the other half. */
TEST_F(IncDecMouse, BoxShownDuringAStepEndsThePress)
{
    struct Case {
        const char *name;
        int boxAtStep; /* 1 = the step at the press */
        bool dragToLower;
    };
    static const Case kCases[] = {
        {"box at the press", 1, false},
        {"box at the first repeat", 2, false},
        {"box at a later repeat", 4, false},
        {"box at the drag onto the lower half", 2, true},
    };
    for (const Case &c : kCases) {
        Restart();
        /* the box is answered at once, without a window of its own */
        KvTestSetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT, void *) { return IDOK; }, nullptr);
        int steps = 0;
        SetParentHook([&](UINT msg, WPARAM, LPARAM) {
            if (msg == WM_VSCROLL && ++steps == c.boxAtStep)
                MessageBoxA(parent_, "The card does not answer.", "Error", MB_OK | MB_ICONEXCLAMATION);
        });
        Press(kUpper);
        if (c.dragToLower)
            Move(kLower);
        RunFor(400);
        ExpectIdle(c.name);
        const int stepsAtTheBox = steps;
        RunFor(1000);
        EXPECT_EQ(steps, c.boxAtStep) << c.name << ": no step after the box";
        EXPECT_EQ(stepsAtTheBox, c.boxAtStep) << c.name;
        /* the release went to the box; a later move is no drag */
        Move(kLower);
        EXPECT_EQ(steps, c.boxAtStep) << c.name << ": a bare move";
        ExpectIdle(c.name);
        SetParentHook(nullptr);
        KvTestSetMessageBoxHook(nullptr, nullptr);
        MouseUp(parent_, 1, 1);
    }
}

TEST_F(IncDecMouse, DestroyedDuringAPressLeavesNoPressBehind)
{
    HWND other = IncDecCreate(134, parent_, 80, 20, 12, 20);
    IncDecSetRange(other, 0, 3);
    Press(kUpper);
    ASSERT_TRUE(incDecMouseTracking);
    DestroyWindow(ctl_);
    EXPECT_FALSE(incDecMouseTracking);
    EXPECT_EQ(GetCapture(), nullptr);
    SetFocus(other);
    Pump();
    ClearLog();
    /* a bare move over another control is no press, and its keys work */
    MouseMove(other, kUpper.x, kUpper.y);
    RunFor(500);
    ExpectNothing("mouse moved over another control");
    KeyDown(VK_UP);
    KeyUp(VK_UP);
    static const ExpectedMsg kExpected[] = {
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 1), kControl, 0}};
    ExpectSequence(kExpected, other, "VK_UP on the other control");
}

#undef STEP_AT
#undef TOP_AT
#undef BOTTOM_AT
#undef PARENT_LOSES_FOCUS

} // namespace
