/* Shared fixture of the check-box and up/down control tests: a headless host
 * reset per test, a logging parent window, input helpers in client
 * coordinates and the comparison of message sequences.
 *
 * The parent's procedure logs every message it receives (message, wParam,
 * lParam, sent or posted, virtual time).  Sequences are compared over what a
 * control tells its parent and the parent's own focus changes: WM_COMMAND,
 * WM_VSCROLL, WM_CTLCOLORSTATIC, WM_SETFOCUS and WM_KILLFOCUS; the window
 * system's housekeeping for the parent itself is left out. */
#ifndef KV_TESTS_CONTROLS_CHECKBOX_INCDEC_HARNESS_H
#define KV_TESTS_CONTROLS_CHECKBOX_INCDEC_HARNESS_H

#include <gtest/gtest.h>
#include <kvtest.h>

#include <string>
#include <vector>

/* How an expected message is matched. */
enum ExpectFlag : unsigned {
    kSent = 1u << 0,          /* arrived through SendMessage */
    kPosted = 1u << 1,        /* arrived through the queue */
    kWParam = 1u << 2,        /* wParam must equal the given value */
    kLParam = 1u << 3,        /* lParam must equal the given value */
    kLParamControl = 1u << 4, /* lParam must be the control under test */
    kWParamControl = 1u << 5, /* wParam must be the control under test */
    kTime = 1u << 6,          /* virtual time (ms since the reset) must match */
};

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

class ControlHarness : public ::testing::Test {
protected:
    static constexpr int kParentX = 100;
    static constexpr int kParentY = 80;
    static constexpr int kParentWidth = 240;
    static constexpr int kParentHeight = 140;

    void SetUp() override;
    void TearDown() override;

    /* The brush the parent answers WM_CTLCOLORSTATIC with (NULL: 0). */
    void SetParentCtlColorBrush(HBRUSH brush);

    void ClearLog();
    const std::vector<LoggedMsg> &Log() const;
    /* Compares the watched part of the log with `expected`; `what` names the
     * action in the failure output, which prints both sequences. */
    void ExpectSequence(const ExpectedMsg *expected, size_t count, HWND control, const std::string &what) const;
    template <size_t N>
    void ExpectSequence(const ExpectedMsg (&expected)[N], HWND control, const std::string &what) const
    {
        ExpectSequence(expected, N, control, what);
    }
    void ExpectNoNotification(const std::string &what) const { ExpectSequence(nullptr, 0, nullptr, what); }

    /* Input at a client point of `wnd`, queued and then pumped. */
    POINT ScreenPoint(HWND wnd, int x, int y) const;
    void MouseDown(HWND wnd, int x, int y);
    void MouseUp(HWND wnd, int x, int y);
    void MouseMove(HWND wnd, int x, int y);
    void Click(HWND wnd, int x, int y);
    void KeyDown(UINT vk);
    void KeyUp(UINT vk);
    void Pump();

    /* Client pixel of `wnd` as COLORREF. */
    COLORREF Pixel(HWND wnd, int x, int y) const { return KvTestGetClientPixel(wnd, x, y); }
    static KVTEST_GDI_COUNTS GdiCounts();

    HINSTANCE instance_ = NULL;
    HWND parent_ = NULL;
};

std::string DescribeMessage(UINT message);

#endif
