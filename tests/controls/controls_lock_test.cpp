// The state blocks of a slider and of an up/down control are locked only for
// the span of one access: whenever the parent hears from a control (a
// notification, a background request from a paint, a focus change), and
// after every action, both blocks are unlocked.  A moveable block whose lock
// count is back to zero makes GlobalUnlock report FALSE after one GlobalLock.
#include <functional>
#include <iterator>
#include <string>

#include "controls/incdec.h"
#include "slider_test_fixture.h"

namespace {

// Reads the window word at offset 0 as the control's state block, going through ULONG so that its
// 32 bits are zero-extended into the handle and never sign-extended.
HGLOBAL BlockOf(HWND wnd)
{
    return reinterpret_cast<HGLOBAL>(static_cast<ULONG_PTR>(static_cast<ULONG>(GetWindowLongA(wnd, 0))));
}

// Locks once and unlocks once: GlobalUnlock returns FALSE only when the lock count drops to zero,
// so a block still held by the control returns TRUE and counts as locked. A null handle or a
// failed lock also counts as locked.
bool Unlocked(HWND wnd)
{
    HGLOBAL block = BlockOf(wnd);
    if (block == NULL || GlobalLock(block) == NULL)
        return false;
    return GlobalUnlock(block) == FALSE;
}

// One scenario for RunAll: what names it in failure traces, and tellsTheParent says whether
// running it must make the parent hear at least one message.
struct LockAction {
    const char *what;
    std::function<void()> run;
    bool tellsTheParent;
};

class ControlsLockTest : public SliderTest {
protected:
    // Adds an up/down control next to the fixture's slider, with range 0 to 100 and value 50. It
    // pumps before setting the hook, so messages from creation are not checked.
    void SetUp() override
    {
        SliderTest::SetUp();
        incDec_ = IncDecCreate(133, parent_, 80, 20, 12, 20);
        ASSERT_NE(nullptr, incDec_);
        IncDecSetRange(incDec_, 0, 100);
        IncDecSetValue(incDec_, 50);
        Pump();
        // Every parent message is counted; those that arrive while either block is still locked
        // are counted a second time in heardLocked_.
        SetParentHook([this](UINT, WPARAM, LPARAM) {
            ++heard_;
            if (!Unlocked(slider_) || !Unlocked(incDec_))
                ++heardLocked_;
        });
    }

    void RunAll(const LockAction *actions, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const LockAction &a = actions[i];
            SCOPED_TRACE(a.what);
            // Both counters start at zero for each action, so messages from the previous action
            // never count toward this one.
            heard_ = heardLocked_ = 0;
            a.run();
            // Delivers posted messages, such as paints, before the counts are checked, so they are
            // heard while the action is still under test.
            Pump();
            EXPECT_EQ(a.tellsTheParent, heard_ > 0);
            EXPECT_EQ(0, heardLocked_) << "a block was locked while the parent had a message";
            EXPECT_TRUE(Unlocked(slider_)) << "the slider's block after the action";
            EXPECT_TRUE(Unlocked(incDec_)) << "the up/down control's block after the action";
        }
    }

    HWND incDec_ = NULL;
    int heard_ = 0;
    int heardLocked_ = 0;
};

TEST_F(ControlsLockTest, SliderBlockIsUnlockedWheneverTheParentHears)
{
    const LockAction actions[] = {
        {"click on the track", [this] { Click(6, 30); }, true},
        {"held press with ticks", [this] {
             MouseDown(6, 100);
             RunFor(700);
             MouseUp(6, 100);
         }, true},
        {"thumb drag", [this] {
             // Presses five pixels below the top of the thumb at the current position, so the
             // press lands on the thumb and the move becomes a drag.
             RECT thumb = ThumbOf(SliderGetPos(slider_));
             MouseDown(6, thumb.top + 5);
             MouseMove(6, 20);
             MouseUp(6, 20);
         }, true},
        {"arrow key", [this] { Press(VK_DOWN); }, true},
        {"page key", [this] { Press(VK_PRIOR); }, true},
        {"owner's move with a repaint", [this] { SliderSetPos(slider_, 3, TRUE); }, true},
        {"owner's range, step and press state", [this] {
             SliderSetRange(slider_, 0, 15);
             SliderSetLineStep(slider_, 2);
             SliderSetPressState(slider_, PRESS_NONE);
             SliderMovePos(slider_, 1);
         }, true},
        {"full repaint", [this] {
             InvalidateRect(slider_, NULL, TRUE);
             UpdateWindow(slider_);
         }, true},
    };
    RunAll(actions, std::size(actions));
}

TEST_F(ControlsLockTest, IncDecBlockIsUnlockedWheneverTheParentHears)
{
    const LockAction actions[] = {
        {"click on the upper half", [this] { Click(incDec_, 5, 5); }, true},
        {"held press with ticks", [this] {
             MouseDown(incDec_, 5, 14);
             RunFor(300);
             MouseUp(incDec_, 5, 14);
         }, true},
        {"arrow keys", [this] {
             Press(VK_UP);
             Press(VK_DOWN);
         }, true},
        {"focus lost", [this] { SetFocus(parent_); }, true},
        {"owner's value and range", [this] {
             IncDecSetValue(incDec_, 10);
             IncDecSetRange(incDec_, 0, 20);
             IncDecMoveValue(incDec_, 1);
             // The owner's calls and the repaint on the up/down control expect no parent message,
             // unlike the owner's calls and repaint on the slider, but both blocks must still end
             // up unlocked.
             IncDecSetPressState(incDec_, INCDEC_PRESS_NONE);
         }, false},
        {"full repaint", [this] {
             InvalidateRect(incDec_, NULL, TRUE);
             UpdateWindow(incDec_);
         }, false},
    };
    RunAll(actions, std::size(actions));
}

} // namespace
