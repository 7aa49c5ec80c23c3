/* The up/down control's class, its value and range rules, its state block
 * and the paths taken when the block is missing. */
#include "control_test_harness.h"

#include <climits>
#include <iterator>

#include "controls/incdec.h"

namespace {

// Controls are made on demand with a chosen id, so each test starts from a fresh control whose
// range is [0, 0].
class IncDecValue : public ControlTest {
protected:
    // Pump and ClearLog keep the creation traffic out of the test's expectations.
    HWND MakeControl(int id = 133)
    {
        HWND ctl = IncDecCreate(id, parent_, 40, 20, 12, 20);
        EXPECT_NE(ctl, nullptr);
        Pump();
        ClearLog();
        return ctl;
    }
};

// The class keeps exactly 4 extra window bytes, which hold the state block handle read back with
// GetWindowLongA(ctl, 0). It has no background brush.
TEST_F(IncDecValue, ClassAndWindow)
{
    WNDCLASSA wc = {};
    ASSERT_TRUE(GetClassInfoA(instance_, INCDEC_CLASS_NAME, &wc));
    EXPECT_EQ(wc.style, 0u);
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, 4);
    EXPECT_EQ(wc.hbrBackground, nullptr);
    EXPECT_EQ(wc.hCursor, LoadCursorA(NULL, IDC_ARROW));

    HWND ctl = MakeControl(134);
    EXPECT_EQ(GetDlgCtrlID(ctl), 134);
    EXPECT_EQ(GetParent(ctl), parent_);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(ctl, GWL_STYLE)) & (WS_CHILD | WS_VISIBLE | WS_TABSTOP),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    EXPECT_EQ(GetWindowLongA(ctl, GWL_HINSTANCE), GetWindowLongA(parent_, GWL_HINSTANCE));
    // DLGC_WANTARROWS makes a dialog pass the arrow keys through to the control instead of moving
    // the focus with them.
    EXPECT_EQ(SendMessageA(ctl, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    char name[32];
    GetClassNameA(ctl, name, sizeof name);
    EXPECT_STREQ(name, "QXIncDec");
}

/* The packed ranges [INT_MAX - 1, INT_MAX] and [INT_MIN, INT_MIN + 1]: only
 * the low 16 bits of each bound survive the packing. */
constexpr LONG kHighestPair = MAKELONG(0xFFFE, 0xFFFF);
// INT_MIN is 0x80000000, so its low word is 0x0000 and that of INT_MIN + 1 is 0x0001. Likewise
// INT_MAX - 1 and INT_MAX give 0xFFFE and 0xFFFF.
constexpr LONG kLowestPair = MAKELONG(0x0000, 0x0001);

// The call a ValueStep makes; SET_PRESS also checks that the getter reads back what was stored.
enum Op { SET_RANGE, SET_VALUE, MOVE_VALUE, SET_PRESS };

// a and b are the call's arguments (b is used only by SET_RANGE); result, value and range are the
// expected outcomes.
struct ValueStep {
    Op op;
    LONG a, b;
    LONG result; /* the call's result, as a 32-bit value */
    LONG value;  /* IncDecGetValue afterwards */
    LONG range;  /* IncDecGetRange afterwards */
};

TEST_F(IncDecValue, RangeAndValueRules)
{
    // The steps run in order on one control, each starting from the state the previous one left.
    // Example: at 3 in [0, 3], a move of +1 returns 0 and leaves 3; a move of -1 returns 1 and
    // gives 2; a move of -5 clamps to 0 and returns 1. SetValue returns the previous value whether
    // or not the new one is taken, and SetRange returns the previous packed range.
    static const ValueStep kSteps[] = {
        /* a fresh control has the range [0, 0] */
        {MOVE_VALUE, 1, 0, 0, 0, 0},
        {MOVE_VALUE, -1, 0, 0, 0, 0},
        {SET_VALUE, 1, 0, 0, 0, 0},
        {SET_RANGE, 0, 3, 0, 0, MAKELONG(0, 3)},
        {SET_VALUE, 2, 0, 0, 2, MAKELONG(0, 3)},
        /* out of range: kept, previous returned */
        {SET_VALUE, 4, 0, 2, 2, MAKELONG(0, 3)},
        {SET_VALUE, -1, 0, 2, 2, MAKELONG(0, 3)},
        {SET_VALUE, 3, 0, 2, 3, MAKELONG(0, 3)},
        {MOVE_VALUE, 1, 0, 0, 3, MAKELONG(0, 3)},
        {MOVE_VALUE, -1, 0, 1, 2, MAKELONG(0, 3)},
        {MOVE_VALUE, -5, 0, 1, 0, MAKELONG(0, 3)},
        {MOVE_VALUE, -1, 0, 0, 0, MAKELONG(0, 3)},
        /* new bounds that exclude the value move it to the nearer one */
        {SET_RANGE, 2, 5, MAKELONG(0, 3), 2, MAKELONG(2, 5)},
        {SET_VALUE, 5, 0, 2, 5, MAKELONG(2, 5)},
        {SET_RANGE, 0, 1, MAKELONG(2, 5), 1, MAKELONG(0, 1)},
        /* min above max: the value becomes max, and nothing is accepted */
        {SET_RANGE, 5, 2, MAKELONG(0, 1), 2, MAKELONG(5, 2)},
        {SET_VALUE, 3, 0, 2, 2, MAKELONG(5, 2)},
        {MOVE_VALUE, 1, 0, 0, 2, MAKELONG(5, 2)},
        {MOVE_VALUE, -1, 0, 0, 2, MAKELONG(5, 2)},
        /* negative bounds pack as 16-bit words */
        {SET_RANGE, -5, 5, MAKELONG(5, 2), 2, MAKELONG(-5, 5)},
        {SET_VALUE, -5, 0, 2, -5, MAKELONG(-5, 5)},
        {MOVE_VALUE, 1, 0, 1, -4, MAKELONG(-5, 5)},
        /* the sum cannot overflow at the top of the integers */
        {SET_RANGE, INT_MAX - 1, INT_MAX, MAKELONG(-5, 5), INT_MAX - 1, kHighestPair},
        {MOVE_VALUE, 1, 0, 1, INT_MAX, kHighestPair},
        {MOVE_VALUE, 1, 0, 0, INT_MAX, kHighestPair},
        {SET_RANGE, INT_MIN, INT_MIN + 1, kHighestPair, INT_MIN + 1, kLowestPair},
        {MOVE_VALUE, -1, 0, 1, INT_MIN, kLowestPair},
        {MOVE_VALUE, -1, 0, 0, INT_MIN, kLowestPair},
        /* the press state is a plain store */
        {SET_PRESS, INCDEC_PRESS_UPPER, 0, INCDEC_PRESS_NONE, INT_MIN, kLowestPair},
        {SET_PRESS, INCDEC_PRESS_LOWER, 0, INCDEC_PRESS_UPPER, INT_MIN, kLowestPair},
        {SET_PRESS, INCDEC_PRESS_NONE, 0, INCDEC_PRESS_LOWER, INT_MIN, kLowestPair},
    };
    HWND ctl = MakeControl();
    int index = 0;
    for (const ValueStep &s : kSteps) {
        SCOPED_TRACE(::testing::Message() << "step " << index++);
        LONG result = 0;
        switch (s.op) {
        case SET_RANGE:
            // IncDecSetRange returns a packed DWORD, cast so it can be compared with the MAKELONG
            // values in the table.
            result = static_cast<LONG>(IncDecSetRange(ctl, s.a, s.b));
            break;
        case SET_VALUE:
            result = IncDecSetValue(ctl, s.a);
            break;
        case MOVE_VALUE:
            result = IncDecMoveValue(ctl, s.a);
            break;
        case SET_PRESS:
            result = IncDecSetPressState(ctl, s.a);
            EXPECT_EQ(IncDecGetPressState(ctl), s.a);
            break;
        }
        EXPECT_EQ(result, s.result);
        EXPECT_EQ(IncDecGetValue(ctl), s.value);
        EXPECT_EQ(static_cast<LONG>(IncDecGetRange(ctl)), s.range);
    }
    // None of the owner's calls sends anything to the parent.
    ExpectNothing("the owner's changes");
}

// Even a press state stored by the owner, and a Pump afterwards, repaints no pixel.
TEST_F(IncDecValue, OwnersChangesRepaintNothing)
{
    HWND ctl = MakeControl();
    KvTestResetPaintedPixels();
    IncDecSetRange(ctl, 0, 3);
    IncDecSetValue(ctl, 2);
    IncDecMoveValue(ctl, 1);
    IncDecSetPressState(ctl, INCDEC_PRESS_UPPER);
    Pump();
    EXPECT_EQ(KvTestPaintedPixels(), 0);
}

// From -2 in [-2, 1], the up steps notify the new values -1 (low word 0xFFFF), 0 and 1. The fourth
// step cannot move and reports SB_TOP. Going down gives 0, 0xFFFF and 0xFFFE (-2), then SB_BOTTOM.
// Every notification is sent, with the control in lParam.
TEST_F(IncDecValue, StepNotifiesTheNewValueOrTheEnd)
{
    HWND ctl = MakeControl();
    IncDecSetRange(ctl, -2, 1);
    IncDecSetValue(ctl, -2);
    /* steps from -2 up past 1 and back down past -2 */
    static const ExpectedMsg kExpected[] = {
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 0xFFFF), kControl, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 0), kControl, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 1), kControl, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_TOP, 0), kControl, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 0), kControl, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 0xFFFF), kControl, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 0xFFFE), kControl, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_BOTTOM, 0), kControl, 0},
    };
    for (int i = 0; i < 4; i++)
        IncDecStep(ctl, 1);
    for (int i = 0; i < 4; i++)
        IncDecStep(ctl, -1);
    ExpectSequence(kExpected, ctl, "four steps up, four down, in [-2, 1]");
}

// Each window gets one 16-byte global block, whose handle lives in the window's extra bytes;
// destroying the window frees it.
TEST_F(IncDecValue, BlockLivesAsLongAsTheWindow)
{
    const int before = KvTestLiveGlobalBlocks();
    HWND ctl = MakeControl();
    EXPECT_EQ(KvTestLiveGlobalBlocks(), before + 1);
    // GetWindowLongA returns a signed LONG, so the handle goes through ULONG to be zero-extended
    // to pointer width.
    HGLOBAL block = reinterpret_cast<HGLOBAL>(static_cast<ULONG_PTR>(static_cast<ULONG>(GetWindowLongA(ctl, 0))));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 16u);
    DestroyWindow(ctl);
    EXPECT_EQ(KvTestLiveGlobalBlocks(), before);
}

// One failed allocation leaves the window without a block. Every accessor then returns 0 or FALSE,
// and stores nothing.
TEST_F(IncDecValue, WithoutBlockReadsZeroAndReportsTheEnds)
{
    KvTestFailNextAllocs(1);
    HWND ctl = MakeControl();
    ASSERT_NE(ctl, nullptr) << "the window exists without its block";
    EXPECT_EQ(IncDecSetRange(ctl, 0, 3), 0u);
    EXPECT_EQ(IncDecGetRange(ctl), 0u);
    EXPECT_EQ(IncDecSetValue(ctl, 0), 0);
    EXPECT_EQ(IncDecMoveValue(ctl, 1), FALSE);
    EXPECT_EQ(IncDecSetPressState(ctl, INCDEC_PRESS_UPPER), 0);
    EXPECT_EQ(IncDecGetPressState(ctl), 0);

    /* a click on either half cannot change the value */
    static const ExpectedMsg kExpected[] = {
        {WM_KILLFOCUS, kSent | kWParam, (WPARAM)kControl, 0, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_TOP, 0), kControl, 0},
        {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_BOTTOM, 0), kControl, 0},
    };
    // The first click moves the focus from the parent (its WM_KILLFOCUS). Since the value cannot
    // move, a click on the upper half reports SB_TOP and one on the lower half reports SB_BOTTOM.
    Click(ctl, 5, 5);
    Click(ctl, 5, 14);
    ExpectSequence(kExpected, ctl, "clicks on a control without block");

    /* held, it paints both halves raised: the up arrow's tip stays at (5, 3) */
    MouseDown(ctl, 5, 5);
    // With no press state stored, the upper half is drawn raised even while held: the tip is not
    // moved down to (5, 4).
    EXPECT_EQ(Pixel(ctl, 5, 3), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(ctl, 1, 1), RGB(255, 255, 255));
    MouseUp(ctl, 5, 5);
    DestroyWindow(ctl);
}

// A failed lock affects only that one call: GetValue reads 0 once and then 1, and SetValue and
// SetRange return 0 and leave the value and the range [0, 3] as they were.
TEST_F(IncDecValue, FailedLockChangesNothing)
{
    HWND ctl = MakeControl();
    IncDecSetRange(ctl, 0, 3);
    IncDecSetValue(ctl, 1);
    KvTestFailNextLocks(1);
    EXPECT_EQ(IncDecGetValue(ctl), 0);
    EXPECT_EQ(IncDecGetValue(ctl), 1);
    KvTestFailNextLocks(1);
    EXPECT_EQ(IncDecSetValue(ctl, 2), 0);
    EXPECT_EQ(IncDecGetValue(ctl), 1);
    KvTestFailNextLocks(1);
    EXPECT_EQ(IncDecSetRange(ctl, 2, 3), 0u);
    EXPECT_EQ(IncDecGetRange(ctl), static_cast<DWORD>(MAKELONG(0, 3)));
}

} // namespace
