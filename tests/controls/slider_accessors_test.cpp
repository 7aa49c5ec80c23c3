// The owner's side of the slider: class registration, creation, the
// functions on the state block, and what they do when the block could not be
// allocated or locked.  None of them notifies the parent.
#include <climits>
#include <functional>
#include <string>

#include "controls/slider.h"
#include "slider_test_fixture.h"

namespace {

// The same packing the control uses: min in the low word and max in the high word, each cut to 16
// bits.
DWORD Packed(int min, int max)
{
    return (DWORD)MAKELONG(min, max);
}

// The class must use SliderWndProc with 4 extra bytes for the block handle. Registering a second
// time returns 0 because the class already exists.
TEST_F(SliderTest, ClassAsRegistered)
{
    WNDCLASSA wc = {};
    ASSERT_TRUE(GetClassInfoA(instance_, "QXSlider", &wc));
    EXPECT_EQ(0u, wc.style);
    EXPECT_EQ(SliderWndProc, wc.lpfnWndProc);
    EXPECT_EQ(0, wc.cbClsExtra);
    EXPECT_EQ(4, wc.cbWndExtra);
    EXPECT_EQ(nullptr, wc.hbrBackground);
    EXPECT_EQ(LoadCursorA(NULL, IDC_ARROW), wc.hCursor);
    EXPECT_EQ(0, SliderRegisterClass(instance_)) << "registered once per process";
}

// The orientation comes from the size: 12 x 110 is vertical, 110 x 12 is horizontal, and a square
// 20 x 20 is vertical too.
TEST_F(SliderTest, CreateChoosesTheOrientation)
{
    struct CreateCase {
        int width, height;
        bool vertical;
    };
    static const CreateCase cases[] = {{12, 110, true}, {110, 12, false}, {20, 20, true}};
    int id = 120;
    for (const CreateCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        HWND wnd = SliderCreate(id, parent_, 40, 20, c.width, c.height);
        ASSERT_NE(nullptr, wnd);
        LONG style = GetWindowLongA(wnd, GWL_STYLE);
        EXPECT_EQ(WS_CHILD | WS_VISIBLE | WS_TABSTOP, style & (WS_CHILD | WS_VISIBLE | WS_TABSTOP));
        EXPECT_EQ(c.vertical, (style & SLS_VERT) != 0);
        EXPECT_EQ(id, GetDlgCtrlID(wnd));
        EXPECT_EQ(parent_, GetParent(wnd));
        char name[32] = "";
        GetClassNameA(wnd, name, sizeof name);
        EXPECT_STREQ("QXSlider", name);
        EXPECT_EQ(DLGC_WANTARROWS, SendMessageA(wnd, WM_GETDLGCODE, 0, 0));
        DestroyWindow(wnd);
        ++id;
    }
}

// A new slider has the range [0, 1], position 0, line step 0 and no press.
TEST_F(SliderTest, NewSliderDefaults)
{
    HWND wnd = SliderCreate(120, parent_, 40, 20, 12, 110);
    ASSERT_NE(nullptr, wnd);
    EXPECT_EQ(Packed(0, 1), SliderGetRange(wnd));
    EXPECT_EQ(0, SliderGetPos(wnd));
    EXPECT_EQ(0u, SliderGetLineStep(wnd));
    EXPECT_EQ((UINT)PRESS_NONE, SliderGetPressState(wnd));
}

struct SetPosCase {
    const char *what;
    LONG pos;
    BOOL repaint;
    LONG after;
    long painted;
};

// Each case first puts the position back at 10 without repainting. SetPos returns that 10 every
// time. An accepted position repaints the old and the new thumb rectangles before it returns, 2 x
// 12 x 10 = 240 pixels, and a Pump afterwards adds nothing.
TEST_F(SliderTest, SetPosStoresOnlyWhatIsInRange)
{
    static const SetPosCase cases[] = {
        {"min - 1 is refused", -1, TRUE, 10, 0},
        {"max + 1 is refused", 32, TRUE, 10, 0},
        {"without repaint", 20, FALSE, 20, 0},
        // Two disjoint thumb rectangles of 12 by 10.
        {"to the maximum, repainted", 31, TRUE, 31, 240},
        {"to the minimum, repainted", 0, TRUE, 0, 240},
        {"the same position repaints nothing", 10, TRUE, 10, 0},
    };
    for (const SetPosCase &c : cases) {
        SCOPED_TRACE(c.what);
        SliderSetPos(slider_, 10, FALSE);
        Pump();
        ClearLog();
        KvTestResetPaintedPixels();
        EXPECT_EQ(10, SliderSetPos(slider_, c.pos, c.repaint)) << "returns the previous position";
        EXPECT_EQ(c.painted, KvTestPaintedPixels()) << "painted at once";
        Pump();
        EXPECT_EQ(c.painted, KvTestPaintedPixels()) << "and nothing left for later";
        EXPECT_EQ(c.after, SliderGetPos(slider_));
        // The owner's moves are never notified; the repaint asks for the brush.
        for (const LoggedMsg &m : Log())
            EXPECT_EQ((UINT)WM_CTLCOLORSTATIC, m.message) << DescribeMessage(m.message);
    }
}

// The position 31 is clamped into the new range [0, 15] at once. There is no repaint and no
// message, even after a Pump.
TEST_F(SliderTest, SetRangeClampsWithoutRepainting)
{
    SliderSetPos(slider_, 31, TRUE);
    Pump();
    ClearLog();
    KvTestResetPaintedPixels();
    EXPECT_EQ(Packed(0, 31), SliderSetRange(slider_, 0, 15));
    EXPECT_EQ(15, SliderGetPos(slider_));
    EXPECT_EQ(Packed(0, 15), SliderGetRange(slider_));
    Pump();
    EXPECT_EQ(0, KvTestPaintedPixels());
    ExpectNothing("SliderSetRange");

    // Raised to the minimum first, then lowered to the maximum.
    EXPECT_EQ(Packed(0, 15), SliderSetRange(slider_, 20, 40));
    EXPECT_EQ(20, SliderGetPos(slider_));
    // With the minimum above the maximum, the position ends at the maximum: 25 is first raised
    // toward 30, then lowered to 25.
    EXPECT_EQ(Packed(20, 40), SliderSetRange(slider_, 30, 25));
    EXPECT_EQ(25, SliderGetPos(slider_));
    // The packed range holds the low words.
    SliderSetRange(slider_, -1, 70000);
    // -1 keeps 0xFFFF, and 70000 = 0x11170 keeps 0x1170, which is 4464.
    EXPECT_EQ(Packed(0xFFFF, 70000 & 0xFFFF), SliderGetRange(slider_));
}

struct MoveCase {
    const char *what;
    LONG from;
    LONG delta;
    BOOL moved;
    LONG to;
};

// In the fixture's range [0, 31], the deltas INT_MAX and INT_MIN clamp to 31 and 0 without
// wrapping. TRUE is returned only when the position really changed, and then the thumb is already
// repainted when the call returns.
TEST_F(SliderTest, MovePosClampsToTheRange)
{
    static const MoveCase cases[] = {
        {"one up", 10, 1, TRUE, 11},
        {"nothing", 10, 0, FALSE, 10},
        {"at the maximum", 31, 1, FALSE, 31},
        {"at the minimum", 0, -1, FALSE, 0},
        {"far below", 10, -100, TRUE, 0},
        {"the widest delta up", 10, INT_MAX, TRUE, 31},
        {"the widest delta down", 10, INT_MIN, TRUE, 0},
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.what);
        SliderSetPos(slider_, c.from, TRUE);
        Pump();
        ClearLog();
        KvTestResetPaintedPixels();
        EXPECT_EQ(c.moved, SliderMovePos(slider_, c.delta));
        EXPECT_EQ(c.to, SliderGetPos(slider_));
        if (!c.moved)
            EXPECT_EQ(0, KvTestPaintedPixels()) << "no move, no repaint";
        else
            EXPECT_GT(KvTestPaintedPixels(), 0) << "the thumb is on the screen before the return";
        for (const LoggedMsg &m : Log())
            EXPECT_EQ((UINT)WM_CTLCOLORSTATIC, m.message) << DescribeMessage(m.message);
    }
}

// SetLineStep returns the fixture's previous step of 1 and keeps only the low word, so 0x12345
// becomes 0x2345. The press state likewise drops bit 16.
TEST_F(SliderTest, StepAndPressStateKeepTheirLowWords)
{
    EXPECT_EQ(1u, SliderSetLineStep(slider_, 0x12345));
    EXPECT_EQ(0x2345u, SliderGetLineStep(slider_));
    EXPECT_EQ((UINT)PRESS_NONE, SliderSetPressState(slider_, 0x10000 | PRESS_THUMB));
    EXPECT_EQ((UINT)PRESS_THUMB, SliderGetPressState(slider_));
    EXPECT_EQ((UINT)PRESS_THUMB, SliderSetPressState(slider_, PRESS_NONE));
}

TEST_F(SliderTest, BlockLivesAsLongAsTheWindow)
{
    int before = KvTestLiveGlobalBlocks();
    HWND wnd = SliderCreate(120, parent_, 40, 20, 12, 110);
    ASSERT_NE(nullptr, wnd);
    EXPECT_EQ(before + 1, KvTestLiveGlobalBlocks());
    DestroyWindow(wnd);
    EXPECT_EQ(before, KvTestLiveGlobalBlocks());
}

// A failed allocation leaves 0 in the extra bytes and adds no block. Every accessor then returns 0
// or FALSE, the slider still paints, and a press takes no capture, starts no repeat and sends
// nothing.
TEST_F(SliderTest, WithoutABlockNothingChanges)
{
    int blocks = KvTestLiveGlobalBlocks();
    KvTestFailNextAllocs(1);
    other_ = SliderCreate(120, parent_, 60, 10, 12, 110);
    ASSERT_NE(nullptr, other_) << "the window is created all the same";
    EXPECT_EQ(0, GetWindowLongA(other_, 0));
    EXPECT_EQ(blocks, KvTestLiveGlobalBlocks());

    EXPECT_EQ(0, SliderSetPos(other_, 0, TRUE));
    EXPECT_EQ(0, SliderGetPos(other_));
    EXPECT_EQ(0u, SliderSetRange(other_, 0, 31));
    EXPECT_EQ(0u, SliderGetRange(other_));
    EXPECT_FALSE(SliderMovePos(other_, 1));
    EXPECT_EQ(0u, SliderSetLineStep(other_, 1));
    EXPECT_EQ(0u, SliderGetLineStep(other_));
    EXPECT_EQ(0u, SliderSetPressState(other_, PRESS_THUMB));
    EXPECT_EQ(0u, SliderGetPressState(other_));

    // It paints (thumb at the top: no range) and takes no press.
    UpdateWindow(other_);
    EXPECT_EQ(RGB(0, 0, 0), KvTestGetClientPixel(other_, 0, 0));
    ClearLog();
    MouseDown(other_, 6, 50);
    EXPECT_EQ(NULL, GetCapture());
    EXPECT_FALSE(sliderTrackRepeat);
    MouseUp(other_, 6, 50);
    ExpectNothing("press on a slider without a block");
    EXPECT_TRUE(DestroyWindow(other_));
    other_ = NULL;
}

// call wraps each accessor so it returns a LONG, which lets one table and one loop cover all of
// them.
struct LockCase {
    const char *what;
    std::function<LONG(HWND)> call;
};

// Each accessor, called once with a failed lock, must return 0 and leave the fixture's state as it
// was: position 10, range [0, 31], step 1 and no press.
TEST_F(SliderTest, FailedLockChangesNothing)
{
    static const LockCase cases[] = {
        {"GetPos", [](HWND w) { return SliderGetPos(w); }},
        {"SetPos", [](HWND w) { return SliderSetPos(w, 20, TRUE); }},
        {"MovePos", [](HWND w) { return (LONG)SliderMovePos(w, 1); }},
        {"GetRange", [](HWND w) { return (LONG)SliderGetRange(w); }},
        {"SetRange", [](HWND w) { return (LONG)SliderSetRange(w, 0, 5); }},
        {"GetLineStep", [](HWND w) { return (LONG)SliderGetLineStep(w); }},
        {"SetLineStep", [](HWND w) { return (LONG)SliderSetLineStep(w, 7); }},
        {"GetPressState", [](HWND w) { return (LONG)SliderGetPressState(w); }},
        {"SetPressState", [](HWND w) { return (LONG)SliderSetPressState(w, PRESS_THUMB); }},
    };
    for (const LockCase &c : cases) {
        SCOPED_TRACE(c.what);
        KvTestFailNextLocks(1);
        EXPECT_EQ(0, c.call(slider_));
        EXPECT_EQ(10, SliderGetPos(slider_));
        EXPECT_EQ(Packed(0, 31), SliderGetRange(slider_));
        EXPECT_EQ(1u, SliderGetLineStep(slider_));
        EXPECT_EQ((UINT)PRESS_NONE, SliderGetPressState(slider_));
    }
}

// With every lock failing, the press cannot read the block: no capture, no repeat, and the focus
// stays with the parent. The failures are reset before the checks so that SliderGetPos can read
// again.
TEST_F(SliderTest, PressWithTheBlockOutOfReachTakesNoCapture)
{
    KvTestFailNextLocks(1000);
    MouseDown(6, 30);
    KvTestFailNextLocks(0);
    EXPECT_EQ(NULL, GetCapture());
    EXPECT_FALSE(sliderTrackRepeat);
    MouseUp(6, 30);
    EXPECT_EQ(10, SliderGetPos(slider_));
    EXPECT_EQ(parent_, GetFocus());
}

// For this slider (max 31, position 10), y = 30 lands on the track and starts the repeat, and y =
// 73 lands on the thumb and starts a drag. Destroying the window mid-press must clear both flags
// and show the cursor again.
TEST_F(SliderTest, DestroyedDuringAPressLeavesNoPressBehind)
{
    struct DestroyCase {
        const char *what;
        int y;
    };
    static const DestroyCase cases[] = {{"track press", 30}, {"thumb drag", 73}};
    for (const DestroyCase &c : cases) {
        SCOPED_TRACE(c.what);
        HWND wnd = MakeSlider(120, 60, 10, 12, 110, 31, 10);
        ASSERT_NE(nullptr, wnd);
        Pump();
        MouseDown(wnd, 6, c.y);
        ASSERT_TRUE(sliderTrackRepeat || sliderThumbDrag);
        DestroyWindow(wnd);
        EXPECT_FALSE(sliderTrackRepeat);
        EXPECT_FALSE(sliderThumbDrag);
        EXPECT_NE(nullptr, KvTestGetCursor()) << "the cursor is shown again";
        // The window is gone, so the simulated button is released at (0, 0) to end the press at
        // the input level.
        KvTestMouseUp(0, 0);
        Pump();
    }
    // The fixture's slider still ignores a mere hover.
    ClearLog();
    // If a flag were still set from the destroyed press, a plain hover could move the fixture's
    // slider or notify the parent.
    MouseMove(6, 30);
    ExpectNothing("hover after the destroyed press");
    EXPECT_EQ(10, SliderGetPos(slider_));
}

} // namespace
