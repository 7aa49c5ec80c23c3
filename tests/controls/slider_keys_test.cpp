// Keyboard input on the slider: the arrow and page keys, keys it leaves
// alone, a held key with its repeats, a key at a limit, and the focus moving
// away while a key is held.
#include <string>

#include "controls/slider.h"
#include "slider_test_fixture.h"

namespace {

// Up (or left) on a vertical slider: one step toward the maximum, the end at
// the release.
const ExpectedMsg kStepUp[] = {
    {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 11), kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 11), kControl, 0},
};

// Down (or right): one step toward the minimum.
const ExpectedMsg kStepDown[] = {
    {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 9), kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 9), kControl, 0},
};

// Page up: the code only, with the unchanged position.
const ExpectedMsg kPageUp[] = {
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_PAGEUP, 10), kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 10), kControl, 0},
};

// Page down.
const ExpectedMsg kPageDown[] = {
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_PAGEDOWN, 10), kControl, 0},
    {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 10), kControl, 0},
};

struct KeyCase {
    UINT vk;
    LONG pos;
    const ExpectedMsg *expected;
    size_t count;
    bool caretWhileDown; // the caret is visible while the key is down
};

class SliderKeyTest : public SliderTest {
protected:
    void SetUp() override
    {
        SliderTest::SetUp();
        SetFocus(slider_);
        Pump();
        ClearLog();
    }

    bool CaretShownOn(HWND wnd)
    {
        KVTEST_CARET caret = {};
        return KvTestGetCaret(&caret) && caret.owner == wnd && caret.visible;
    }
};

TEST_F(SliderKeyTest, KeysOfAVerticalSlider)
{
    static const KeyCase cases[] = {
        {VK_UP, 11, kStepUp, 3, true},
        {VK_LEFT, 11, kStepUp, 3, true},
        {VK_DOWN, 9, kStepDown, 3, true},
        {VK_RIGHT, 9, kStepDown, 3, true},
        // The page keys hide the caret until the release.
        {VK_PRIOR, 10, kPageUp, 2, false},
        {VK_NEXT, 10, kPageDown, 2, false},
        // Not handled at all: no end notification, the caret stays.
        {VK_HOME, 10, nullptr, 0, true},
        {VK_END, 10, nullptr, 0, true},
        {VK_SPACE, 10, nullptr, 0, true},
        {'A', 10, nullptr, 0, true},
    };
    for (const KeyCase &c : cases) {
        std::string what = "key " + std::to_string(c.vk);
        SCOPED_TRACE(what);
        SliderSetPos(slider_, 10, TRUE);
        Pump();
        ClearLog();

        KeyDown(c.vk);
        EXPECT_EQ(c.pos, SliderGetPos(slider_));
        EXPECT_EQ(c.caretWhileDown, CaretShownOn(slider_));
        EXPECT_EQ(c.count != 0, sliderKeyStepped != FALSE);
        KeyUp(c.vk);

        ExpectSequence(c.expected, c.count, slider_, what);
        EXPECT_FALSE(sliderKeyStepped);
        EXPECT_TRUE(CaretShownOn(slider_));
    }
}

TEST_F(SliderKeyTest, CaretFollowsTheThumb)
{
    KeyDown(VK_UP);
    KeyUp(VK_UP);
    KVTEST_CARET caret = {};
    ASSERT_TRUE(KvTestGetCaret(&caret));
    EXPECT_EQ(3, caret.x);
    EXPECT_EQ(ThumbOf(11).top + 3, caret.y);
}

TEST_F(SliderKeyTest, HeldKeyStepsAtEachRepeatAndEndsOnce)
{
    KeyDown(VK_UP);
    KeyDown(VK_UP); // keyboard repeats
    KeyDown(VK_UP);
    KeyUp(VK_UP);
    // A held up arrow: one step per repeat, one end at the release.
    static const ExpectedMsg kHeld[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 11), kControl, 0},
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 12), kControl, 0},
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 13), kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 13), kControl, 0},
    };
    ExpectSequence(kHeld, slider_, "held up arrow");
}

TEST_F(SliderKeyTest, KeyAtTheLimitPostsOnlyTheEnd)
{
    SliderSetPos(slider_, 31, TRUE);
    Pump();
    ClearLog();
    KeyDown(VK_UP);
    KeyDown(VK_UP);
    EXPECT_FALSE(CaretShownOn(slider_)) << "a handled key hides the caret even when nothing moves";
    KeyUp(VK_UP);
    // Up at the maximum: nothing moves, the end still comes.
    static const ExpectedMsg kAtMax[] = {
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 31), kControl, 0},
    };
    ExpectSequence(kAtMax, slider_, "up arrow at the maximum");
    EXPECT_TRUE(CaretShownOn(slider_));
}

TEST_F(SliderKeyTest, StepRepaintsOnlyTheTwoThumbRectangles)
{
    KvTestResetPaintedPixels();
    KeyDown(VK_UP);
    // Old thumb rows 68 to 77, new rows 65 to 74: 13 rows of 12 pixels.
    EXPECT_EQ(13 * kWidth, KvTestPaintedPixels());
    KeyUp(VK_UP);
    EXPECT_EQ(13 * kWidth, KvTestPaintedPixels()) << "the release repaints nothing";
}

TEST_F(SliderKeyTest, FocusMovingAwayDuringAHeldKeyEndsTheStepping)
{
    KeyDown(VK_UP);
    ClearLog();
    SetFocus(parent_);
    Pump();
    // The slider posts itself the release the keyboard will not send it.
    static const ExpectedMsg kFocusAway[] = {
        {WM_SETFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 11), kControl, 0},
    };
    ExpectSequence(kFocusAway, slider_, "focus to the parent during a held key");
    EXPECT_FALSE(sliderKeyStepped);
    KVTEST_CARET caret = {};
    EXPECT_FALSE(KvTestGetCaret(&caret) && caret.owner == slider_)
        << "the caret stays off a slider without the focus";

    ClearLog();
    KeyUp(VK_UP);
    // The real release reaches the parent, and ends nothing a second time.
    static const ExpectedMsg kRealRelease[] = {
        {WM_KEYUP, kPosted | kWParam, VK_UP, 0, 0},
    };
    ExpectSequence(kRealRelease, slider_, "the real release");
}

TEST_F(SliderKeyTest, FocusMovingToAnotherSliderDuringAHeldKey)
{
    other_ = MakeSlider(101, 60, 10, 12, 110, 31, 20);
    ASSERT_NE(nullptr, other_);
    Pump();
    KeyDown(VK_UP);
    ClearLog();
    SetFocus(other_);
    Pump();
    // Only the slider that stepped ends; the new one has its caret.
    static const ExpectedMsg kFocusToOther[] = {
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 11), kControl, 0},
    };
    ExpectSequence(kFocusToOther, slider_, "focus to another slider during a held key");
    EXPECT_TRUE(CaretShownOn(other_));

    ClearLog();
    KeyDown(VK_UP); // the keyboard goes on repeating into the new focus
    KeyUp(VK_UP);
    static const ExpectedMsg kRepeatOnOther[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kOther, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 21), kOther, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 21), kOther, 0},
    };
    ExpectSequence(kRepeatOnOther, slider_, "repeat and release on the new focus");
    EXPECT_EQ(11, SliderGetPos(slider_));
}

TEST_F(SliderKeyTest, ReleaseOfAnotherKeyEndsTheStepping)
{
    static const UINT releases[] = {VK_SHIFT, VK_DOWN, 'A'};
    for (UINT other : releases) {
        SCOPED_TRACE(other);
        SliderSetPos(slider_, 10, TRUE);
        Pump();
        ClearLog();
        KeyDown(VK_UP);
        KeyUp(other);
        // The up arrow is still down, yet the stepping is over.
        static const ExpectedMsg kEnded[] = {
            {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
            {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 11), kControl, 0},
            {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 11), kControl, 0},
        };
        ExpectSequence(kEnded, slider_, "up arrow down, another key released");
        EXPECT_FALSE(sliderKeyStepped);
        EXPECT_TRUE(CaretShownOn(slider_));
        KVTEST_CARET caret = {};
        ASSERT_TRUE(KvTestGetCaret(&caret));
        EXPECT_EQ(ThumbOf(11).top + 3, caret.y) << "the caret is back on the moved thumb";

        // Its own release then ends nothing a second time.
        ClearLog();
        KeyUp(VK_UP);
        ExpectNothing("the arrow's own release");
    }
}

struct DestroyDuringKeyCase {
    const char *what;
    bool destroyStepper; // destroy the slider the key stepped, or a bystander
};

// A slider destroyed while a key it stepped is down takes the key stepping
// with it: the release posted to it dies with the window, and no other
// slider would otherwise take a mouse press again.  Destroying a bystander
// leaves the stepping to its own release.
TEST_F(SliderKeyTest, DestroyedDuringAHeldKey)
{
    static const DestroyDuringKeyCase cases[] = {
        {"the slider that stepped", true},
        {"another slider", false},
    };
    for (const DestroyDuringKeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        other_ = MakeSlider(101, 60, 10, 12, 110, 31, 20);
        ASSERT_NE(nullptr, other_);
        SliderSetPos(slider_, 10, TRUE);
        SetFocus(c.destroyStepper ? other_ : slider_);
        Pump();
        KeyDown(VK_UP);
        ASSERT_TRUE(sliderKeyStepped);
        DestroyWindow(other_);
        other_ = NULL;
        Pump();
        EXPECT_EQ(!c.destroyStepper, sliderKeyStepped != FALSE);
        ClearLog();
        if (c.destroyStepper) {
            // The key is still down: a click on the other slider works.
            Click(6, 30);
            static const ExpectedMsg kClick[] = {
                {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
                {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 11), kControl, 0},
                {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
                {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 11), kControl, 0},
            };
            ExpectSequence(kClick, slider_, "click after the stepping slider was destroyed");
            KeyUp(VK_UP);
        } else {
            KeyUp(VK_UP);
            static const ExpectedMsg kEnd[] = {
                {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 11), kControl, 0},
            };
            ExpectSequence(kEnd, slider_, "release after a bystander was destroyed");
        }
        EXPECT_FALSE(sliderKeyStepped);
    }
}

TEST_F(SliderKeyTest, KeysOfAHorizontalSlider)
{
    other_ = MakeSlider(101, 40, 130, 110, 12, 31, 10);
    ASSERT_NE(nullptr, other_);
    SetFocus(other_);
    Pump();
    struct HorizontalCase {
        UINT vk;
        LONG pos;
    };
    // Right and down move toward the maximum, at the right.
    static const HorizontalCase cases[] = {{VK_RIGHT, 11}, {VK_DOWN, 11}, {VK_LEFT, 9}, {VK_UP, 9}};
    for (const HorizontalCase &c : cases) {
        SCOPED_TRACE(c.vk);
        SliderSetPos(other_, 10, TRUE);
        Pump();
        ClearLog();
        Press(c.vk);
        const ExpectedMsg expected[] = {
            {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kOther, 0},
            {WM_HSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, (WORD)c.pos), kOther, 0},
            {WM_HSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, (WORD)c.pos), kOther, 0},
        };
        ExpectSequence(expected, slider_, "horizontal key");
    }
}

TEST_F(SliderKeyTest, NotificationCarriesTheLowWordOfThePosition)
{
    SliderSetRange(slider_, 0, 70000);
    SliderSetPos(slider_, 65535, TRUE);
    Pump();
    ClearLog();
    Press(VK_UP);
    EXPECT_EQ(65536, SliderGetPos(slider_));
    // Stepped to 65536: the notifications carry 0.
    static const ExpectedMsg kWrapped[] = {
        {WM_CTLCOLORSTATIC, kSent | kLParam, 0, kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_THUMBTRACK, 0), kControl, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 0), kControl, 0},
    };
    ExpectSequence(kWrapped, slider_, "step past 16 bits");
}

TEST_F(SliderKeyTest, NewSliderMovesNothingButStillEndsItsKeys)
{
    other_ = SliderCreate(101, parent_, 60, 10, 12, 110);
    ASSERT_NE(nullptr, other_);
    SetFocus(other_);
    Pump();
    ClearLog();
    Press(VK_UP);
    Press(VK_DOWN);
    // A new slider has no step: each handled key just ends.
    static const ExpectedMsg kNewSliderKeys[] = {
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 0), kOther, 0},
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 0), kOther, 0},
    };
    ExpectSequence(kNewSliderKeys, slider_, "arrows on a new slider");
    EXPECT_EQ(0, SliderGetPos(other_));

    ClearLog();
    MouseDown(other_, 6, 30);
    MouseUp(other_, 6, 30);
    // A track press on a new slider: no step, only the end.
    static const ExpectedMsg kNewSliderClick[] = {
        {WM_VSCROLL, kPosted | kWParam | kLParam, Scroll(SB_ENDSCROLL, 0), kOther, 0},
    };
    ExpectSequence(kNewSliderClick, slider_, "click on a new slider");
    EXPECT_EQ(0, SliderGetPos(other_));
}

} // namespace
