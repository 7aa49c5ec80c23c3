// Whole programs run through their WinMain in their own processes, driven
// through the idle hook.
#include <gtest/gtest.h>

#include <string>

#include "kvtest.h"
#include "program_harness.h"

namespace {

// A small program: one window titled by its command, a timer it reports
// through its title, and Q to quit with exit code 7.
LRESULT CALLBACK SampleProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_KEYDOWN:
        if (wParam == 'Q') DestroyWindow(wnd);
        return 0;
    case WM_TIMER:
        KillTimer(wnd, wParam);
        SetWindowTextA(wnd, "Timer fired");
        return 0;
    case WM_DESTROY:
        PostQuitMessage(7);
        return 0;
    default:
        return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

int WINAPI SampleWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = SampleProc;
    wc.hInstance = instance;
    wc.lpszClassName = "SampleMain";
    if (!RegisterClassA(&wc)) return 2;
    HWND wnd = CreateWindowExA(0, "SampleMain", "Sample", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr,
                               instance, nullptr);
    if (wnd == nullptr) return 3;
    ShowWindow(wnd, show);
    SetTimer(wnd, 1, 500, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

// A bare window for the waits below.
HWND PlainWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "PlainWait";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "PlainWait", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

HWND SampleWindow() { return FindWindowA("SampleMain", nullptr); }

void RecordTitle(kvharness::Probe &probe, const std::string &key) {
    char title[64];
    GetWindowTextA(SampleWindow(), title, sizeof title);
    probe.Record(key, title);
}

TEST(ProgramRun, TheIdleHookDrivesAProgramToItsEnd) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &probe) {
            RecordTitle(probe, "start");
            probe.Record("active", GetActiveWindow() == SampleWindow() ? "yes" : "no");
        },
        [](kvharness::Probe &) { KvTestAdvanceClock(500); },
        [](kvharness::Probe &probe) {
            RecordTitle(probe, "after 500 ms");
            KvTestKeyDown('Q');
            KvTestKeyUp('Q');
        },
    };
    kvharness::Outcome out = kvharness::Run(SampleWinMain, nullptr, scenario);
    EXPECT_EQ(out.exitCode, 7) << out.Describe();
    EXPECT_FALSE(out.stepsLeft);
    EXPECT_EQ(out.Record("start"), "Sample");
    EXPECT_EQ(out.Record("active"), "yes");
    EXPECT_EQ(out.Record("after 500 ms"), "Timer fired");
}

// The hook hears how long the program may wait: the sample's timer is due
// in 500 ms, and once it is gone nothing is due.
TEST(ProgramRun, TheIdleHookIsToldWhenTheNextTimerFallsDue) {
    static DWORD seen[2];
    KvTestResetHost(0, 0);
    struct Ctx {
        int calls = 0;
    } ctx;
    KvTestSetIdleHook(
        [](DWORD until, void *context) {
            auto *c = static_cast<Ctx *>(context);
            if (c->calls < 2) seen[c->calls] = until;
            if (++c->calls == 1) {
                KvTestAdvanceClock(until);
            } else {
                PostQuitMessage(0);
            }
        },
        &ctx);
    HWND wnd = PlainWindow();
    ASSERT_NE(wnd, nullptr);
    SetTimer(wnd, 1, 300, nullptr);
    MSG msg;
    int timers = 0;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        if (msg.message == WM_TIMER) {
            ++timers;
            KillTimer(wnd, 1);
        }
    }
    EXPECT_EQ(seen[0], 300u);
    EXPECT_EQ(seen[1], static_cast<DWORD>(-1));
    EXPECT_EQ(timers, 1);
    KvTestResetHost(0, 0);
}

// A filtered GetMessageA is told only of the timers it can take.
TEST(ProgramRun, AFilteredWaitIgnoresTimersItCannotTake) {
    static DWORD seen = 0;
    KvTestResetHost(0, 0);
    HWND a = PlainWindow();
    HWND b = PlainWindow();
    ASSERT_TRUE(a != nullptr && b != nullptr);
    SetTimer(a, 1, 100, nullptr);
    SetTimer(b, 1, 900, nullptr);
    KvTestSetIdleHook(
        [](DWORD until, void *) {
            seen = until;
            KvTestAdvanceClock(until);
        },
        nullptr);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, b, 0, 0));
    EXPECT_EQ(seen, 900u);
    EXPECT_EQ(msg.hwnd, b);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    KvTestResetHost(0, 0);
}

void RunOnUnknownHost() {
    setenv("KV_HOST", "nosuchhost", 1);
    char name[] = "sample";
    char *argv[] = {name, nullptr};
    std::exit(KvRunWinMain(1, argv, SampleWinMain, nullptr));
}

// A host that cannot be opened is one line on stderr and exit code 1.  The
// death test runs in a freshly started copy of this program, where no host
// has been opened yet.
TEST(ProgramRunDeathTest, AnUnknownHostEndsTheProgramWithOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunOnUnknownHost(), testing::ExitedWithCode(1), "unknown host \"nosuchhost\"");
}

}  // namespace
