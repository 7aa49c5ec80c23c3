// Fixture of the slider's window-level tests: a headless host reset per test,
// a parent window that logs every message it receives, a 12 by 110 slider
// with range 0 to 31 at position 10 on it, input helpers in the slider's
// client coordinates, and the comparison of message sequences.
//
// The parent logs every message (message, wParam, lParam, sent or posted,
// virtual time).  Sequences are compared over all of it except the window
// system's housekeeping for the parent itself (painting, activation, cursor
// shape, hit testing), which no slider action causes.
#ifndef KV_TESTS_CONTROLS_SLIDER_TEST_SUPPORT_H
#define KV_TESTS_CONTROLS_SLIDER_TEST_SUPPORT_H

#include <gtest/gtest.h>
#include <kvtest.h>

#include <string>
#include <vector>

namespace slider_test {

// How an expected message is matched.
enum : unsigned {
    sent = 1u << 0,   // arrived through SendMessage
    posted = 1u << 1, // arrived through the queue
    wparam = 1u << 2, // wParam must equal the value given
    lparam = 1u << 3, // lParam must equal the value given
    at = 1u << 4,     // virtual time (ms since the reset) must equal the value given
};

// Stand-ins for handles in expected tables: the slider under test, the
// fixture's second slider.
constexpr LPARAM kSlider = -101;
constexpr LPARAM kOtherSlider = -102;

struct Expected {
    UINT message;
    unsigned flags;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
};

struct Logged {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool sent;
    DWORD time;
};

// WM_VSCROLL's wParam.
constexpr WPARAM Scroll(WORD code, WORD pos)
{
    return (WPARAM)(DWORD)(code | ((DWORD)pos << 16));
}

class SliderTest : public ::testing::Test {
protected:
    static constexpr int kParentX = 100;
    static constexpr int kParentY = 80;
    static constexpr int kSliderX = 20;
    static constexpr int kSliderY = 10;
    static constexpr int kWidth = 12;
    static constexpr int kHeight = 110;
    static constexpr int kSliderId = 100;

    void SetUp() override;
    void TearDown() override;

    // A slider on the parent, range 0 to top, step 1, at `pos`.
    HWND MakeSlider(int id, int x, int y, int width, int height, LONG top, LONG pos);
    // The brush the parent answers WM_CTLCOLORSTATIC with (NULL: 0).
    void SetParentBrush(HBRUSH brush);

    void ClearLog();
    const std::vector<Logged> &Log() const;
    // Compares the log with `expected`; `what` names the action in the
    // failure output, which prints both sequences.
    void ExpectSequence(const Expected *expected, size_t count, const std::string &what) const;
    template <size_t N>
    void ExpectSequence(const Expected (&expected)[N], const std::string &what) const
    {
        ExpectSequence(expected, N, what);
    }
    void ExpectNothing(const std::string &what) const { ExpectSequence(nullptr, 0, what); }
    // The positions carried by the SB_THUMBTRACK notifications in the log.
    std::vector<int> TrackedPositions() const;

    // Input at a client point of `wnd` (the slider when omitted), queued and
    // then pumped.
    POINT ScreenPoint(HWND wnd, int x, int y) const;
    void MouseMove(int x, int y) { MouseMove(slider_, x, y); }
    void MouseDown(int x, int y) { MouseDown(slider_, x, y); }
    void MouseUp(int x, int y) { MouseUp(slider_, x, y); }
    void Click(int x, int y);
    void MouseMove(HWND wnd, int x, int y);
    void MouseDown(HWND wnd, int x, int y);
    void MouseUp(HWND wnd, int x, int y);
    void KeyDown(UINT vk);
    void KeyUp(UINT vk);
    void Press(UINT vk);
    void Pump();
    // Moves the virtual clock forward, delivering timers as they fall due.
    void RunFor(DWORD ms);

    COLORREF Pixel(int x, int y) const { return KvTestGetClientPixel(slider_, x, y); }
    std::vector<COLORREF> Pixels(HWND wnd) const;
    RECT ThumbOf(LONG pos) const;
    static KVTEST_GDI_COUNTS GdiCounts();
    static bool SameCounts(const KVTEST_GDI_COUNTS &a, const KVTEST_GDI_COUNTS &b);

    HINSTANCE instance_ = NULL;
    HWND parent_ = NULL;
    HWND slider_ = NULL;
    HWND other_ = NULL; // a second slider, made by tests that need one
};

std::string DescribeMessage(UINT message);

} // namespace slider_test

#endif
