/* What an up/down control does with the arrow keys, held keys and the
 * class-wide key flag. */
#include "control_test_harness.h"

#include <iterator>
#include <string>
#include <vector>

#include "controls/incdec.h"

namespace {

#define STEP(v) {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, v), kControl, 0}
#define TOP {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_TOP, 0), kControl, 0}
#define BOTTOM {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_BOTTOM, 0), kControl, 0}

class IncDecKeys : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        ctl_ = IncDecCreate(133, parent_, 40, 20, 12, 20);
        other_ = IncDecCreate(134, parent_, 80, 20, 12, 20);
        ASSERT_NE(ctl_, nullptr);
        ASSERT_NE(other_, nullptr);
        IncDecSetRange(ctl_, 0, 3);
        IncDecSetValue(ctl_, 1);
        IncDecSetRange(other_, 0, 3);
        SetFocus(ctl_);
        Pump();
        ClearLog();
    }
    HWND ctl_ = NULL;
};

struct KeyCase {
    const char *name;
    UINT vk;
    int presses; /* the first press and its keyboard repeats */
    LONG pushed; /* the half shown pushed while the key is down */
    LONG after;
    ExpectedMsg expected[4];
    size_t count;
};

TEST_F(IncDecKeys, ArrowKeysStepOncePerPressAndRepeat)
{
    static const KeyCase kCases[] = {
        {"VK_UP once", VK_UP, 1, INCDEC_PRESS_UPPER, 2, {STEP(2)}, 1},
        {"VK_DOWN once", VK_DOWN, 1, INCDEC_PRESS_LOWER, 0, {STEP(0)}, 1},
        {"VK_UP held for three repeats", VK_UP, 4, INCDEC_PRESS_UPPER, 3, {STEP(2), STEP(3), TOP, TOP}, 4},
        {"VK_DOWN held for two repeats", VK_DOWN, 3, INCDEC_PRESS_LOWER, 0, {STEP(0), BOTTOM, BOTTOM}, 3},
    };
    for (const KeyCase &c : kCases) {
        IncDecSetValue(ctl_, 1);
        ClearLog();
        for (int i = 0; i < c.presses; i++)
            KeyDown(c.vk);
        EXPECT_TRUE(incDecKeyHeld) << c.name;
        EXPECT_EQ(IncDecGetPressState(ctl_), c.pushed) << c.name;
        /* no timer drives a key: the clock adds nothing */
        KvTestRunFor(1000);
        KeyUp(c.vk);
        ExpectSequence(c.expected, c.count, ctl_, c.name);
        EXPECT_EQ(IncDecGetValue(ctl_), c.after) << c.name;
        EXPECT_FALSE(incDecKeyHeld) << c.name;
        EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_NONE) << c.name;
    }
}

TEST_F(IncDecKeys, OtherKeysAreNotHandled)
{
    static const UINT kKeys[] = {VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_SPACE, 'A'};
    for (UINT vk : kKeys) {
        KeyDown(vk);
        EXPECT_FALSE(incDecKeyHeld) << vk;
        EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_NONE) << vk;
        KeyUp(vk);
    }
    ExpectNothing("keys other than the arrows");
}

TEST_F(IncDecKeys, SwitchingArrowsMovesThePushedHalf)
{
    /* VK_UP down, VK_DOWN down while it is held, both released */
    static const ExpectedMsg kExpected[] = {STEP(2), STEP(1)};
    KeyDown(VK_UP);
    KeyDown(VK_DOWN);
    EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_LOWER);
    KeyUp(VK_DOWN);
    EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_NONE);
    KeyUp(VK_UP);
    ExpectSequence(kExpected, ctl_, "up, then down, then both released");
}

TEST_F(IncDecKeys, ReleasingAnyKeyEndsTheKeyPress)
{
    KeyDown(VK_UP);
    KeyDown(VK_SHIFT);
    KeyUp(VK_SHIFT);
    EXPECT_FALSE(incDecKeyHeld);
    EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_NONE);
    /* the arrow, still held, repeats and presses again */
    KeyDown(VK_UP);
    EXPECT_TRUE(incDecKeyHeld);
    EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_UPPER);
    KeyUp(VK_UP);
    static const ExpectedMsg kExpected[] = {STEP(2), STEP(3)};
    ExpectSequence(kExpected, ctl_, "up, shift pressed and released, up repeated");
}

TEST_F(IncDecKeys, ArrowKeysAreIgnoredDuringAMousePress)
{
    static const ExpectedMsg kExpected[] = {STEP(0)};
    MouseDown(ctl_, 5, 14);
    KeyDown(VK_UP);
    KeyDown(VK_DOWN);
    KeyUp(VK_DOWN);
    KeyUp(VK_UP);
    EXPECT_FALSE(incDecKeyHeld);
    EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_LOWER) << "the mouse press goes on";
    MouseUp(ctl_, 5, 14);
    ExpectSequence(kExpected, ctl_, "arrow keys during a press on the lower half");
}

/* A key press ends when the focus leaves the control it pressed: its
 * release goes wherever the focus went, maybe to no up/down control at all,
 * and until one heard it every up/down control would ignore the mouse. */
TEST_F(IncDecKeys, FocusLeavingDuringAHeldKeyEndsTheKeyPress)
{
    struct Case {
        const char *name;
        bool toOtherIncDec; /* else to the parent */
    };
    static const Case kCases[] = {
        {"focus to the other up/down control", true},
        {"focus to the parent", false},
    };
    for (const Case &c : kCases) {
        TearDown();
        SetUp();
        KeyDown(VK_UP);
        SetFocus(c.toOtherIncDec ? other_ : parent_);
        Pump();
        EXPECT_FALSE(incDecKeyHeld) << c.name;
        EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_NONE) << c.name << ": raised again";
        KeyUp(VK_UP);
        EXPECT_EQ(IncDecGetPressState(other_), INCDEC_PRESS_NONE) << c.name;
        /* the mouse works on either control */
        ClearLog();
        Click(ctl_, 5, 5);
        Click(other_, 5, 5);
        EXPECT_EQ(TrackedPositions(), (std::vector<int>{3, 1})) << c.name;
        EXPECT_FALSE(incDecMouseTracking) << c.name;
    }
}

/* The parent moves the focus while it hears of a key's step: the key press
 * ends there and then, as for any focus change. */
TEST_F(IncDecKeys, FocusMovedByTheParentDuringAKeyStepEndsTheKeyPress)
{
    SetParentHook([&](UINT msg, WPARAM, LPARAM) {
        if (msg == WM_VSCROLL)
            SetFocus(parent_);
    });
    KeyDown(VK_UP);
    SetParentHook(nullptr);
    EXPECT_FALSE(incDecKeyHeld);
    EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_NONE);
    KeyUp(VK_UP);
    ClearLog();
    Click(ctl_, 5, 5);
    EXPECT_EQ(TrackedPositions(), (std::vector<int>{3})) << "the mouse works again";
}

struct DestroyDuringKeyCase {
    const char *what;
    bool destroyPresser; /* destroy the control the key pressed, or a bystander */
};

/* A control destroyed while the key it handled is down takes the held key
 * with it: the release may never reach another up/down control, and until
 * one did every up/down control would ignore the mouse.  Destroying a
 * bystander leaves the held key to its release. */
TEST_F(IncDecKeys, DestroyedDuringAHeldKey)
{
    static const DestroyDuringKeyCase kCases[] = {
        {"the control that handled the key", true},
        {"another control", false},
    };
    for (const DestroyDuringKeyCase &c : kCases) {
        TearDown();
        SetUp();
        KeyDown(VK_UP);
        ASSERT_TRUE(incDecKeyHeld) << c.what;
        HWND survivor = c.destroyPresser ? other_ : ctl_;
        DestroyWindow(c.destroyPresser ? ctl_ : other_);
        Pump();
        EXPECT_EQ(incDecKeyHeld != FALSE, !c.destroyPresser) << c.what;
        ClearLog();
        if (c.destroyPresser) {
            /* the key is still down: a click on the other control works */
            Click(survivor, 5, 5);
            static const ExpectedMsg kClick[] = {
                {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kOther, 0, 0},
                {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 1), kOther, 0},
            };
            ExpectSequence(kClick, ctl_, std::string(c.what) + ": click on the other control");
            KeyUp(VK_UP);
        } else {
            KeyUp(VK_UP);
            ExpectNothing(std::string(c.what) + ": the release");
            EXPECT_EQ(IncDecGetPressState(survivor), INCDEC_PRESS_NONE) << c.what << ": raised at the release";
        }
        EXPECT_FALSE(incDecKeyHeld) << c.what;
    }
}

TEST_F(IncDecKeys, KeyReleaseWithoutAHeldKeyChangesNothing)
{
    IncDecSetPressState(ctl_, INCDEC_PRESS_UPPER);
    KeyDown('A');
    KeyUp('A');
    EXPECT_EQ(IncDecGetPressState(ctl_), INCDEC_PRESS_UPPER);
    ExpectNothing("a key release with no arrow key held");
}

#undef STEP
#undef TOP
#undef BOTTOM

} // namespace
