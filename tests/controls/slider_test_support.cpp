/*
 * Sets up the slider's window-level tests and compares the messages the slider sends to its
 * parent. SetUp resets the headless host and registers the slider class and a logging parent
 * class, each only when not yet registered. It then creates the parent and the fixture's slider,
 * pumps, and empties the log. The parent's window procedure appends every message to a file-wide
 * log. ExpectSequence removes housekeeping entries from that log and matches it against an
 * expected table, with handle values resolved to the fixture's windows. The input helpers turn
 * client points into screen points, queue the input through the host and pump it.
 */
#include "slider_test_support.h"

#include <cstdio>

#include "controls/slider.h"

namespace slider_test {

namespace {

// Registered once per process: later SetUps find the class with GetClassInfoA and skip registering
// it again.
constexpr char kParentClass[] = "KvSliderTestParent";

// File-wide because the window procedure has no pointer to the fixture; ClearLog and TearDown
// empty it.
std::vector<Logged> parentLog;
HBRUSH parentBrush = NULL;

// Logs before any handling, so messages that DefWindowProcA answers are recorded as well; `sent`
// comes from InSendMessage and the time from the host's virtual clock.
LRESULT CALLBACK LogParentProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    parentLog.push_back({msg, wParam, lParam, InSendMessage() != FALSE, KvTestGetTime()});
    // Answering with a set brush instead of the default lets a test choose what the slider is
    // asked to paint with.
    if (msg == WM_CTLCOLORSTATIC)
        return (LRESULT)parentBrush;
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

// The window system's own traffic with the parent, which no slider action
// causes and which the tests do not pin down.
bool Housekeeping(UINT message)
{
    switch (message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_NCPAINT:
    case WM_SETCURSOR:
    case WM_NCHITTEST:
    case WM_MOUSEACTIVATE:
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
    case WM_NCACTIVATE:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_GETMINMAXINFO:
        return true;
    default:
        return false;
    }
}

// Keeps the order and the fields of the remaining entries; only the expected side skips nothing.
std::vector<Logged> Compared(const std::vector<Logged> &log)
{
    std::vector<Logged> kept;
    for (const Logged &m : log)
        if (!Housekeeping(m.message))
            kept.push_back(m);
    return kept;
}

std::string Hex(unsigned long long v)
{
    char text[32];
    // 32 bytes hold "0x" plus the 16 hex digits of a 64-bit value and the terminating zero.
    std::snprintf(text, sizeof text, "0x%llx", v);
    return text;
}

struct Handles {
    HWND slider;
    HWND other;
};

// Lets expected tables name the two sliders by kSlider and kOtherSlider, whose handles exist only
// once the fixture runs.
LPARAM Resolve(LPARAM value, const Handles &h)
{
    if (value == kSlider)
        return (LPARAM)h.slider;
    if (value == kOtherSlider)
        return (LPARAM)h.other;
    return value;
}

std::string Value(unsigned long long v, const Handles &h)
{
    // The null checks keep a zero value from printing as "slider" while a handle is unset, for
    // example when other_ was never made.
    if (h.slider && v == (unsigned long long)(LPARAM)h.slider)
        return "slider";
    if (h.other && v == (unsigned long long)(LPARAM)h.other)
        return "other";
    // Expected values are printed unresolved, so kSlider and kOtherSlider must print by name too.
    if (v == (unsigned long long)kSlider)
        return "slider";
    if (v == (unsigned long long)kOtherSlider)
        return "other";
    return Hex(v);
}

std::string Describe(const Logged &m, const Handles &h)
{
    return DescribeMessage(m.message) + (m.sent ? " sent" : " posted") + " wParam=" + Value(m.wParam, h) +
           " lParam=" + Value((unsigned long long)m.lParam, h) + " t=" + std::to_string(m.time);
}

// Only the fields whose flags are set are printed, so the failure output shows exactly what was
// compared.
std::string Describe(const Expected &e, const Handles &h)
{
    std::string s = DescribeMessage(e.message);
    if (e.flags & sent)
        s += " sent";
    if (e.flags & posted)
        s += " posted";
    if (e.flags & wparam)
        s += " wParam=" + Value(e.wParam, h);
    if (e.flags & lparam)
        s += " lParam=" + Value((unsigned long long)e.lParam, h);
    if (e.flags & at)
        s += " t=" + std::to_string(e.time);
    return s;
}

bool Matches(const Expected &e, const Logged &m, const Handles &h)
{
    if (e.message != m.message)
        return false;
    // With neither delivery flag set, sent and posted messages both match.
    if ((e.flags & sent) && !m.sent)
        return false;
    if ((e.flags & posted) && m.sent)
        return false;
    // The comparison is done as LPARAM, so a wParam written as kSlider resolves to the slider's
    // handle just as an lParam does.
    if ((e.flags & wparam) && (LPARAM)m.wParam != Resolve((LPARAM)e.wParam, h))
        return false;
    if ((e.flags & lparam) && m.lParam != Resolve(e.lParam, h))
        return false;
    if ((e.flags & at) && m.time != e.time)
        return false;
    return true;
}

} // namespace

std::string DescribeMessage(UINT message)
{
    switch (message) {
    case WM_SETFOCUS:
        return "WM_SETFOCUS";
    case WM_KILLFOCUS:
        return "WM_KILLFOCUS";
    case WM_VSCROLL:
        return "WM_VSCROLL";
    case WM_HSCROLL:
        return "WM_HSCROLL";
    case WM_CTLCOLORSTATIC:
        return "WM_CTLCOLORSTATIC";
    case WM_COMMAND:
        return "WM_COMMAND";
    case WM_KEYDOWN:
        return "WM_KEYDOWN";
    case WM_KEYUP:
        return "WM_KEYUP";
    case WM_CHAR:
        return "WM_CHAR";
    case WM_MOUSEMOVE:
        return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN:
        return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP:
        return "WM_LBUTTONUP";
    case WM_CAPTURECHANGED:
        return "WM_CAPTURECHANGED";
    case WM_CANCELMODE:
        return "WM_CANCELMODE";
    case WM_TIMER:
        return "WM_TIMER";
    default:
        // Unlisted messages print as their number, for example "msg 0x402".
        return "msg " + Hex(message);
    }
}

void SliderTest::SetUp()
{
    KvTestResetHost(0, 0);
    instance_ = GetModuleHandleA(NULL);
    WNDCLASSA existing;
    // Class registrations outlive each test's windows, so registration happens only on the first
    // SetUp.
    if (!GetClassInfoA(instance_, SLIDER_CLASS_NAME, &existing)) {
        ASSERT_NE(0, SliderRegisterClass(instance_));
    }
    if (!GetClassInfoA(instance_, kParentClass, &existing)) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = LogParentProc;
        wc.hInstance = instance_;
        wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
        wc.lpszClassName = kParentClass;
        ASSERT_NE(0, RegisterClassA(&wc));
    }
    // Restored on every SetUp because SetParentBrush in an earlier test may have changed it.
    parentBrush = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    parent_ = CreateWindowExA(0, kParentClass, "Slider test", WS_OVERLAPPED | WS_VISIBLE | WS_CLIPCHILDREN, kParentX,
                              kParentY, 240, 160, NULL, NULL, instance_, NULL);
    ASSERT_NE(nullptr, parent_);
    // With the constants this slider sits at (20, 10), 12 by 110, with range 0 to 31 and position
    // 10.
    slider_ = MakeSlider(kSliderId, kSliderX, kSliderY, kWidth, kHeight, 31, 10);
    ASSERT_NE(nullptr, slider_);
    // Activation and focus go to the parent, so the slider starts without focus; Pump then
    // delivers the creation traffic and ClearLog drops it, so each test's log starts empty.
    SetActiveWindow(parent_);
    SetFocus(parent_);
    Pump();
    ClearLog();
}

void SliderTest::TearDown()
{
    KvTestResetHost(0, 0);
    parentLog.clear();
    // The class-wide state outlives the windows; each test starts idle.
    sliderTrackRepeat = sliderThumbDrag = sliderKeyStepped = FALSE;
    sliderLastFeedbackX = sliderLastFeedbackY = -1;
}

HWND SliderTest::MakeSlider(int id, int x, int y, int width, int height, LONG top, LONG pos)
{
    HWND wnd = SliderCreate(id, parent_, x, y, width, height);
    // The range is set before the position, and both are set only when creation succeeded; a null
    // handle goes back to the caller unchanged.
    if (wnd) {
        SliderSetRange(wnd, 0, top);
        SliderSetLineStep(wnd, 1);
        SliderSetPos(wnd, pos, FALSE);
    }
    return wnd;
}

void SliderTest::SetParentBrush(HBRUSH brush)
{
    parentBrush = brush;
}

void SliderTest::ClearLog()
{
    parentLog.clear();
}

const std::vector<Logged> &SliderTest::Log() const
{
    return parentLog;
}

void SliderTest::ExpectSequence(const Expected *expected, size_t count, const std::string &what) const
{
    // other_ may be NULL; Value and Resolve then skip it.
    const Handles handles = {slider_, other_};
    std::vector<Logged> actual = Compared(parentLog);
    // The lengths must agree before any element is compared, and the loop stops at the first
    // mismatch.
    bool same = actual.size() == count;
    for (size_t i = 0; same && i < count; ++i)
        same = Matches(expected[i], actual[i], handles);
    if (same)
        return;
    // On a mismatch both whole sequences are printed, the actual one without housekeeping.
    std::string text = what + ": message sequence differs\n  expected:\n";
    for (size_t i = 0; i < count; ++i)
        text += "    " + Describe(expected[i], handles) + "\n";
    text += "  actual:\n";
    for (const Logged &m : actual)
        text += "    " + Describe(m, handles) + "\n";
    // Non-fatal, so the test goes on after a differing sequence.
    ADD_FAILURE() << text;
}

std::vector<int> SliderTest::TrackedPositions() const
{
    std::vector<int> positions;
    // Reads the raw log; for example a wParam of Scroll(SB_THUMBTRACK, 12) adds 12.
    for (const Logged &m : parentLog)
        if ((m.message == WM_VSCROLL || m.message == WM_HSCROLL) && LOWORD(m.wParam) == SB_THUMBTRACK)
            positions.push_back(HIWORD(m.wParam));
    return positions;
}

POINT SliderTest::ScreenPoint(HWND wnd, int x, int y) const
{
    POINT p = {x, y};
    ClientToScreen(wnd, &p);
    return p;
}

void SliderTest::MouseMove(HWND wnd, int x, int y)
{
    POINT p = ScreenPoint(wnd, x, y);
    KvTestMouseMove(p.x, p.y);
    Pump();
}

void SliderTest::MouseDown(HWND wnd, int x, int y)
{
    POINT p = ScreenPoint(wnd, x, y);
    // The pointer is moved to the point first, so the press lands there wherever the pointer was
    // before.
    KvTestMouseMove(p.x, p.y);
    KvTestMouseDown(p.x, p.y);
    Pump();
}

void SliderTest::MouseUp(HWND wnd, int x, int y)
{
    POINT p = ScreenPoint(wnd, x, y);
    // No move is queued before the release; the release carries its own screen point.
    KvTestMouseUp(p.x, p.y);
    Pump();
}

void SliderTest::Click(int x, int y)
{
    // Uses the slider overloads, so a click always goes to the fixture's slider.
    MouseDown(x, y);
    MouseUp(x, y);
}

void SliderTest::KeyDown(UINT vk)
{
    KvTestKeyDown(vk);
    Pump();
}

void SliderTest::KeyUp(UINT vk)
{
    KvTestKeyUp(vk);
    Pump();
}

void SliderTest::Press(UINT vk)
{
    KeyDown(vk);
    KeyUp(vk);
}

void SliderTest::Pump()
{
    KvTestPump();
}

void SliderTest::RunFor(DWORD ms)
{
    KvTestRunFor(ms);
}

std::vector<COLORREF> SliderTest::Pixels(HWND wnd) const
{
    RECT client;
    GetClientRect(wnd, &client);
    std::vector<COLORREF> pixels;
    // Row by row, so a pixel's index is y times the client width plus x; for the 12 by 110 slider
    // that makes 1320 entries.
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(KvTestGetClientPixel(wnd, x, y));
    return pixels;
}

RECT SliderTest::ThumbOf(LONG pos) const
{
    // The worked geometry of the fixture's slider: S = 100, range 0 to 31.
    LONG top = 100 - pos * 100 / 31;
    RECT r = {0, top, kWidth, top + 10};
    return r;
}

KVTEST_GDI_COUNTS SliderTest::GdiCounts()
{
    // Zeroed first, so any field the host does not fill reads as 0.
    KVTEST_GDI_COUNTS counts = {};
    KvTestGetGdiCounts(&counts);
    return counts;
}

bool SliderTest::SameCounts(const KVTEST_GDI_COUNTS &a, const KVTEST_GDI_COUNTS &b)
{
    // Compares five counts, so a before-and-after pair shows whether any pen, brush, region, DC or
    // bitmap is left over.
    return a.pens == b.pens && a.brushes == b.brushes && a.regions == b.regions && a.dcs == b.dcs &&
           a.bitmaps == b.bitmaps;
}

} // namespace slider_test
