// Timers on the virtual clock: exact tick times, replacement, killing, no
// piling up, and timers without a window.
#include "msg_log.h"

namespace usertest {
namespace {

// One delivered WM_TIMER: the timer id and the virtual time at which the procedure saw it. The
// defaulted equality lets whole sequences be compared with EXPECT_EQ.
struct Tick {
    UINT_PTR id;
    DWORD time;
    bool operator==(const Tick &) const = default;
};
// A function-local static lets the free window procedure append to the list; SetUp empties it
// before each test.
std::vector<Tick> &Ticks() {
    static std::vector<Tick> ticks;
    return ticks;
}

// Ticks like an auto-repeat: the first tick of timer 1 swaps it for a
// faster timer 2.
LRESULT CALLBACK RepeaterProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TIMER) {
        Ticks().push_back(Tick{wParam, KvTestGetTime()});
        if (wParam == 1) {
            // Timer 1 is killed before timer 2 is set, so from then on only the faster timer
            // ticks.
            KillTimer(wnd, 1);
            SetTimer(wnd, 2, 125, nullptr);
        }
        return 0;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

class TimerTest : public UserTest {
protected:
    // Each test gets a fresh window of the Repeater class, so every WM_TIMER it receives goes
    // through RepeaterProc and is recorded.
    void SetUp() override {
        UserTest::SetUp();
        Ticks().clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = RepeaterProc;
        wc.lpszClassName = "Repeater";
        ASSERT_NE(RegisterClassA(&wc), 0);
        wnd = CreateWindowExA(0, "Repeater", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(wnd, nullptr);
    }
    HWND wnd = nullptr;
};

// Timer 1 fires at 500 and is replaced by the 125 ms timer 2, which ticks at 625, 750, 875 and
// 1000. A tick that falls exactly at the end of the run is delivered.
TEST_F(TimerTest, AnAutoRepeatTicksAtExactVirtualTimes) {
    EXPECT_EQ(SetTimer(wnd, 1, 500, nullptr), 1u);
    KvTestRunFor(1000);
    const std::vector<Tick> expected = {{1, 500}, {2, 625}, {2, 750}, {2, 875}, {2, 1000}};
    EXPECT_EQ(Ticks(), expected);
    EXPECT_EQ(KvTestGetTime(), 1000u);
}

TEST_F(TimerTest, RunForStopsShortOfATickThatFallsLater) {
    SetTimer(wnd, 3, 300, nullptr);
    // The runs add up: 299 ms stops one short of the tick, and one more millisecond reaches 300.
    KvTestRunFor(299);
    EXPECT_TRUE(Ticks().empty());
    KvTestRunFor(1);
    const std::vector<Tick> expected = {{3, 300}};
    EXPECT_EQ(Ticks(), expected);
}

TEST_F(TimerTest, SettingTheSameIdRestartsTheTimer) {
    SetTimer(wnd, 3, 100, nullptr);
    KvTestRunFor(50);
    // Setting id 3 again at 50 returns the id and restarts the count from 50. The first tick then
    // comes at 150 instead of 100, and it is the only one before 200.
    EXPECT_EQ(SetTimer(wnd, 3, 100, nullptr), 3u);
    KvTestRunFor(150);
    const std::vector<Tick> expected = {{3, 150}};
    EXPECT_EQ(Ticks(), expected);
}

TEST_F(TimerTest, AKilledTimerTicksNoMore) {
    SetTimer(wnd, 3, 100, nullptr);
    KvTestRunFor(100);
    EXPECT_TRUE(KillTimer(wnd, 3));
    // The second kill finds no such timer and returns FALSE.
    EXPECT_FALSE(KillTimer(wnd, 3));
    KvTestRunFor(500);
    EXPECT_EQ(Ticks().size(), 1u);
}

// The clock jumps 1000 ms without a pump. Ten intervals have passed, but only one WM_TIMER is
// delivered, stamped 1000. The next tick is 100 later, at 1100, with no catching up.
TEST_F(TimerTest, TicksDoNotPileUpWhileTheProgramIsBusy) {
    SetTimer(wnd, 3, 100, nullptr);
    KvTestAdvanceClock(1000);
    KvTestPump();
    EXPECT_EQ(Ticks().size(), 1u);
    KvTestRunFor(100);
    const std::vector<Tick> expected = {{3, 1000}, {3, 1100}};
    EXPECT_EQ(Ticks(), expected);
}

// Timer 7, set at 0, and timer 8, set at 100, both fall due at 200; they tick in the order they
// were set.
TEST_F(TimerTest, TimersDueTogetherTickInTheOrderTheyWereSet) {
    SetTimer(wnd, 7, 200, nullptr);
    KvTestRunFor(100);
    SetTimer(wnd, 8, 100, nullptr);
    KvTestRunFor(100);
    const std::vector<Tick> expected = {{7, 200}, {8, 200}};
    EXPECT_EQ(Ticks(), expected);
}

TEST_F(TimerTest, ATimerWithoutAWindowGetsAnIdOfItsOwnAndArrivesAsAThreadMessage) {
    // With no window, the id 0 passed in is not used: each call returns its own non-zero id, and
    // the two calls differ.
    UINT_PTR id = SetTimer(nullptr, 0, 40, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_NE(SetTimer(nullptr, 0, 40, nullptr), id);
    KvTestAdvanceClock(40);
    MSG msg;
    // The due timer is found by PeekMessage right after the clock moves, with no pump between. Its
    // message has no window and the returned id in wParam.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, id);
}

// A destroyed handle gets no timer, and SetTimer returns 0. Destroying wnd also removes its
// pending timer, so three intervals pass with no ticks.
TEST_F(TimerTest, TimersNeedALiveWindowAndDieWithIt) {
    HWND other = CreateWindowExA(0, "Repeater", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(other);
    EXPECT_EQ(SetTimer(other, 1, 100, nullptr), 0u);
    SetTimer(wnd, 4, 100, nullptr);
    DestroyWindow(wnd);
    KvTestRunFor(300);
    EXPECT_TRUE(Ticks().empty());
}

}  // namespace
}  // namespace usertest
