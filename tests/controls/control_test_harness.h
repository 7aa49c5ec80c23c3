/* The fixture of the window-level tests of the three controls: a headless
 * host reset per test, a parent window that logs every message it receives,
 * input helpers in client coordinates, and the comparison of the log with a
 * static table of expected messages, which prints both sequences when they
 * differ.
 *
 * The parent logs message, wParam, lParam, sent or posted, and the virtual
 * time.  Sequences are compared over all of it except the window system's
 * housekeeping for the parent itself (painting, activation, cursor shape,
 * hit testing), which no control action causes. */
#ifndef KV_TESTS_CONTROLS_CONTROL_TEST_HARNESS_H
#define KV_TESTS_CONTROLS_CONTROL_TEST_HARNESS_H

#include <gtest/gtest.h>
#include <kvtest.h>

#include <functional>
#include <string>
#include <vector>

/* How an expected message is matched. */
enum ExpectFlag : unsigned {
    kSent = 1u << 0,   /* arrived through SendMessage */
    kPosted = 1u << 1, /* arrived through the queue */
    kWParam = 1u << 2, /* wParam must equal the value given */
    kLParam = 1u << 3, /* lParam must equal the value given */
    kTime = 1u << 4,   /* virtual time (ms since the reset) must equal the value given */
};

/* Stand-ins for window handles in expected tables, as wParam or lParam: the
 * control a comparison is about, and the fixture's second control. */
constexpr LPARAM kControl = -101;
constexpr LPARAM kOther = -102;

struct ExpectedMsg {
    UINT message;
    unsigned flags;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
};

struct LoggedMsg {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool sent;
    DWORD time;
};

/* Code a test runs in the parent's window procedure (ControlTest::SetParentHook). */
using ParentHook = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

/* WM_VSCROLL's and WM_HSCROLL's wParam. */
constexpr WPARAM Scroll(WORD code, WORD pos)
{
    return static_cast<WPARAM>(static_cast<DWORD>(code) | (static_cast<DWORD>(pos) << 16));
}

std::string DescribeMessage(UINT message);

/* A fresh host, and the controls' class-wide press and key state back at
 * rest: that state outlives every window. */
void ResetControlHost();
/* Registers the three control classes unless they already are (a class
 * outlives the host reset).  Returns false when one cannot be registered. */
bool RegisterControlClasses(HINSTANCE instance);

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /* The brush the parent answers WM_CTLCOLORSTATIC with (NULL: 0). */
    void SetParentBrush(HBRUSH brush);
    /* Runs `hook` inside the parent's window procedure for every message it
     * receives, after logging it: a test can look at a control while the
     * control waits for the parent.  Empty by default and after each test. */
    void SetParentHook(ParentHook hook);

    void ClearLog();
    const std::vector<LoggedMsg> &Log() const;
    /* Compares the log with `expected`, where kControl stands for `control`
     * and kOther for other_; `what` names the action in the failure output. */
    void ExpectSequence(const ExpectedMsg *expected, size_t count, HWND control, const std::string &what) const;
    template <size_t N>
    void ExpectSequence(const ExpectedMsg (&expected)[N], HWND control, const std::string &what) const
    {
        ExpectSequence(expected, N, control, what);
    }
    void ExpectNothing(const std::string &what) const { ExpectSequence(nullptr, 0, NULL, what); }
    /* The positions carried by the SB_THUMBTRACK notifications in the log. */
    std::vector<int> TrackedPositions() const;

    /* Input at a client point of `wnd`, queued and then pumped.  A press
     * moves the pointer there first, as a real one does. */
    POINT ScreenPoint(HWND wnd, int x, int y) const;
    void MouseMove(HWND wnd, int x, int y);
    void MouseDown(HWND wnd, int x, int y);
    void MouseUp(HWND wnd, int x, int y);
    void Click(HWND wnd, int x, int y);
    void KeyDown(UINT vk);
    void KeyUp(UINT vk);
    void Press(UINT vk);
    void Pump();
    /* Moves the virtual clock forward, delivering timers as they fall due. */
    void RunFor(DWORD ms);

    /* Client pixels of `wnd` as COLORREF, one or all of them row by row. */
    COLORREF Pixel(HWND wnd, int x, int y) const { return KvTestGetClientPixel(wnd, x, y); }
    std::vector<COLORREF> Pixels(HWND wnd) const;
    static KVTEST_GDI_COUNTS GdiCounts();
    static bool SameCounts(const KVTEST_GDI_COUNTS &a, const KVTEST_GDI_COUNTS &b);

    HINSTANCE instance_ = NULL;
    HWND parent_ = NULL;
    HWND other_ = NULL; /* a second control, made by tests that need one */
};

#endif
