/* What a check box tells its parent when the user clicks it or presses the
 * space bar, and what it keeps quiet about. */
#include "control_test_harness.h"

#include <iterator>

#include "controls/checkbox.h"

namespace {

constexpr int kId = 141;
constexpr int kWidth = 12;
constexpr int kHeight = 13;

class CheckBoxMessages : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        box_ = CheckBoxCreate(kId, parent_, 20, 20, kWidth, kHeight);
        ASSERT_NE(box_, nullptr);
        Pump();
        ClearLog();
    }
    HWND box_ = NULL;
};

/* The inside repaint of a toggle asks the parent for its background first:
 * the new look is on screen before the parent hears of it. */
#define REPAINT {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0}
#define COMMAND(state) {WM_COMMAND, kSent | kWParam | kLParam, MAKEWPARAM(kId, state), kControl, 0}
#define PARENT_LOSES_FOCUS {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0}

struct ClickCase {
    const char *name;
    LONG initial;
    bool focused;
    LONG after;
    const ExpectedMsg *expected;
    size_t count;
};

/* click on an unfocused box that is off: notify, then take the focus */
const ExpectedMsg kClickUnfocusedOff[] = {REPAINT, COMMAND(1), PARENT_LOSES_FOCUS, REPAINT};
/* click on the focused box that is on */
const ExpectedMsg kClickFocusedOn[] = {REPAINT, COMMAND(0)};
/* click on the focused box holding 2: any non-zero state turns off */
const ExpectedMsg kClickFocusedTwo[] = {REPAINT, COMMAND(0)};
/* click on an unfocused box that is on */
const ExpectedMsg kClickUnfocusedOn[] = {REPAINT, COMMAND(0), PARENT_LOSES_FOCUS, REPAINT};

TEST_F(CheckBoxMessages, ClickTogglesNotifiesThenTakesTheFocus)
{
    static const ClickCase kCases[] = {
        {"unfocused, off", 0, false, 1, kClickUnfocusedOff, std::size(kClickUnfocusedOff)},
        {"focused, on", 1, true, 0, kClickFocusedOn, std::size(kClickFocusedOn)},
        {"focused, state 2", 2, true, 0, kClickFocusedTwo, std::size(kClickFocusedTwo)},
        {"unfocused, on", 1, false, 0, kClickUnfocusedOn, std::size(kClickUnfocusedOn)},
    };
    for (const ClickCase &c : kCases) {
        SetFocus(c.focused ? box_ : parent_);
        SendMessageA(box_, BM_SETCHECK, static_cast<WPARAM>(c.initial), 0);
        Pump();
        ClearLog();

        Click(box_, 6, 6);
        ExpectSequence(c.expected, c.count, box_, c.name);
        EXPECT_EQ(CheckBoxGetCheck(box_), c.after) << c.name;
        EXPECT_EQ(GetFocus(), box_) << c.name;
    }
}

TEST_F(CheckBoxMessages, ClickAnywhereOnTheWindowToggles)
{
    /* The focus ring and the frame belong to the control too. */
    static const POINT kPoints[] = {{0, 0}, {11, 12}, {1, 6}, {10, 11}};
    LONG state = 0;
    for (const POINT &p : kPoints) {
        ClearLog();
        Click(box_, p.x, p.y);
        state = 1 - state;
        EXPECT_EQ(CheckBoxGetCheck(box_), state) << "(" << p.x << ", " << p.y << ")";
    }
}

TEST_F(CheckBoxMessages, TwoQuickClicksToggleTwice)
{
    /* two presses with no time between them: no double click */
    static const ExpectedMsg kExpected[] = {REPAINT, COMMAND(1), PARENT_LOSES_FOCUS, REPAINT, REPAINT, COMMAND(0)};
    Click(box_, 6, 6);
    Click(box_, 6, 6);
    ExpectSequence(kExpected, box_, "two quick clicks");
    EXPECT_EQ(CheckBoxGetCheck(box_), 0);
}

TEST_F(CheckBoxMessages, ButtonReleaseAloneDoesNothing)
{
    MouseUp(box_, 6, 6);
    ExpectNothing("button release without a press");
    EXPECT_EQ(CheckBoxGetCheck(box_), 0);
}

TEST_F(CheckBoxMessages, HeldSpaceBarTogglesAtEveryRepeat)
{
    /* space bar pressed, repeated twice by the keyboard, released */
    static const ExpectedMsg kExpected[] = {REPAINT, COMMAND(1), REPAINT, COMMAND(0), REPAINT, COMMAND(1)};
    SetFocus(box_);
    Pump();
    ClearLog();
    KeyDown(VK_SPACE);
    KeyDown(VK_SPACE);
    KeyDown(VK_SPACE);
    KeyUp(VK_SPACE);
    ExpectSequence(kExpected, box_, "space bar held for two repeats");
    EXPECT_EQ(CheckBoxGetCheck(box_), 1);
}

TEST_F(CheckBoxMessages, OtherKeysDoNothing)
{
    static const UINT kKeys[] = {VK_RETURN, VK_UP, VK_DOWN, VK_TAB, 'A', '1', VK_ESCAPE};
    SetFocus(box_);
    Pump();
    for (UINT vk : kKeys) {
        ClearLog();
        KeyDown(vk);
        KeyUp(vk);
        ExpectNothing("key " + std::to_string(vk));
        EXPECT_EQ(CheckBoxGetCheck(box_), 0);
    }
}

TEST_F(CheckBoxMessages, ProgrammaticChangesNeverNotify)
{
    /* CheckBoxSetCheck and BM_SETCHECK repaint, but tell the parent nothing */
    static const ExpectedMsg kSetCheck[] = {REPAINT};
    CheckBoxSetCheck(box_, 1);
    ExpectSequence(kSetCheck, box_, "CheckBoxSetCheck 1");
    ClearLog();
    CheckBoxSetMarkColor(box_, RGB(0, 255, 0));
    ExpectSequence(kSetCheck, box_, "CheckBoxSetMarkColor");
    ClearLog();
    EXPECT_EQ(SendMessageA(box_, BM_SETCHECK, 0, 0), 0);
    Pump();
    /* the inside at once, then the whole window from the queue */
    static const ExpectedMsg kSetCheckMessage[] = {REPAINT, REPAINT};
    ExpectSequence(kSetCheckMessage, box_, "BM_SETCHECK 0");
}

TEST_F(CheckBoxMessages, SetCheckMessageStoresAnyValue)
{
    EXPECT_EQ(SendMessageA(box_, BM_SETCHECK, 2, 0), 0);
    EXPECT_EQ(SendMessageA(box_, BM_GETCHECK, 0, 0), 2);
    EXPECT_EQ(CheckBoxGetCheck(box_), 2);
    Pump();
    ClearLog();
    /* the next toggle goes to 0 and says so */
    static const ExpectedMsg kExpected[] = {REPAINT, COMMAND(0), PARENT_LOSES_FOCUS, REPAINT};
    Click(box_, 6, 6);
    ExpectSequence(kExpected, box_, "toggle from state 2");
}

TEST_F(CheckBoxMessages, NotificationCarriesTheControlId)
{
    HWND other = CheckBoxCreate(0x1234, parent_, 60, 20, kWidth, kHeight);
    ASSERT_NE(other, nullptr);
    SetFocus(other);
    Pump();
    ClearLog();
    KeyDown(VK_SPACE);
    KeyUp(VK_SPACE);
    static const ExpectedMsg kExpected[] = {
        REPAINT, {WM_COMMAND, kSent | kWParam | kLParam, MAKEWPARAM(0x1234, 1), kControl, 0}};
    ExpectSequence(kExpected, other, "space on control 0x1234");
}

#undef REPAINT
#undef COMMAND
#undef PARENT_LOSES_FOCUS

} // namespace
