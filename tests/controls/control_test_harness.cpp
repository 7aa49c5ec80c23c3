/*
 * The fixture is built around one logging parent window. SetUp resets the host and the controls'
 * class-wide flags, registers the control and parent classes, and creates and focuses the parent.
 * LogParentProc appends every message the parent receives to parentLog, then runs the test's hook.
 * ExpectSequence drops the housekeeping messages, matches the rest in order against an expected
 * table, and prints both lists on a mismatch. The log, hook and brush are file-scope globals
 * shared by the procedure and the fixture, so only one parent's state is tracked at a time.
 */
#include "control_test_harness.h"

#include <cstdio>
#include <utility>

#include "controls/checkbox.h"
#include "controls/incdec.h"
#include "controls/slider.h"

namespace {

constexpr char kParentClass[] = "KvTestLogParent";

// These are file-scope because the window procedure receives no fixture pointer.
std::vector<LoggedMsg> parentLog;
HBRUSH parentBrush = NULL;
ParentHook parentHook;

LRESULT CALLBACK LogParentProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The sent flag comes from InSendMessage and the time from the virtual clock. Logging comes
    // before the hook, so the hook can see its own message in Log().
    parentLog.push_back({msg, wParam, lParam, InSendMessage() != FALSE, KvTestGetTime()});
    if (parentHook)
        parentHook(msg, wParam, lParam);
    // With a NULL brush this returns 0.
    if (msg == WM_CTLCOLORSTATIC)
        return reinterpret_cast<LRESULT>(parentBrush);
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

/* The window system's own traffic with the parent, which no control action
 * causes and which the tests do not pin down. */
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

// The copy keeps the original order and leaves out only housekeeping messages.
std::vector<LoggedMsg> Compared(const std::vector<LoggedMsg> &log)
{
    std::vector<LoggedMsg> kept;
    for (const LoggedMsg &m : log)
        if (!Housekeeping(m.message))
            kept.push_back(m);
    return kept;
}

std::string Hex(unsigned long long v)
{
    // 32 bytes hold "0x", 16 hex digits and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", v);
    return text;
}

/* The windows the stand-ins of one comparison name. */
struct Handles {
    HWND control;
    HWND other;
};

// kControl and kOther are mapped to this comparison's handles; every other value is returned
// unchanged.
LPARAM Resolve(LPARAM value, const Handles &h)
{
    if (value == kControl)
        return reinterpret_cast<LPARAM>(h.control);
    if (value == kOther)
        return reinterpret_cast<LPARAM>(h.other);
    return value;
}

std::string Value(LPARAM v, const Handles &h)
{
    // The null checks keep a zero value from printing as "control" or "other" when that handle is
    // not set.
    if (v == kControl || (h.control && v == reinterpret_cast<LPARAM>(h.control)))
        return "control";
    if (v == kOther || (h.other && v == reinterpret_cast<LPARAM>(h.other)))
        return "other";
    return Hex(static_cast<unsigned long long>(v));
}

std::string Describe(const LoggedMsg &m, const Handles &h)
{
    return DescribeMessage(m.message) + (m.sent ? " sent" : " posted") +
           " wParam=" + Value(static_cast<LPARAM>(m.wParam), h) + " lParam=" + Value(m.lParam, h) +
           " t=" + std::to_string(m.time);
}

// Only the flagged fields are printed, so the text shows exactly what is matched.
std::string Describe(const ExpectedMsg &e, const Handles &h)
{
    std::string s = DescribeMessage(e.message);
    if (e.flags & kSent)
        s += " sent";
    if (e.flags & kPosted)
        s += " posted";
    if (e.flags & kWParam)
        s += " wParam=" + Value(static_cast<LPARAM>(e.wParam), h);
    if (e.flags & kLParam)
        s += " lParam=" + Value(e.lParam, h);
    if (e.flags & kTime)
        s += " t=" + std::to_string(e.time);
    return s;
}

// With neither kSent nor kPosted, either delivery is accepted; every flagged field must match.
bool Matches(const ExpectedMsg &e, const LoggedMsg &m, const Handles &h)
{
    if (e.message != m.message)
        return false;
    if ((e.flags & kSent) && !m.sent)
        return false;
    if ((e.flags & kPosted) && m.sent)
        return false;
    // wParam is compared as LPARAM so the negative kControl and kOther values resolve like lParam.
    if ((e.flags & kWParam) && static_cast<LPARAM>(m.wParam) != Resolve(static_cast<LPARAM>(e.wParam), h))
        return false;
    if ((e.flags & kLParam) && m.lParam != Resolve(e.lParam, h))
        return false;
    if ((e.flags & kTime) && m.time != e.time)
        return false;
    return true;
}

bool EnsureRegistered(HINSTANCE instance, LPCSTR className, ATOM (*registerClass)(HINSTANCE))
{
    WNDCLASSA existing;
    // GetClassInfoA skips a class already registered; a zero atom from registerClass counts as
    // failure.
    return GetClassInfoA(instance, className, &existing) || registerClass(instance) != 0;
}

ATOM RegisterLogParentClass(HINSTANCE instance)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = LogParentProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    // This is the same light gray stock brush that SetUp installs as the parent's answer to
    // WM_CTLCOLORSTATIC.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kParentClass;
    return RegisterClassA(&wc);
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
        // A message without a name is shown in hex.
        return "msg " + Hex(message);
    }
}

void ResetControlHost()
{
    KvTestResetHost(0, 0);
    // Every flag goes back to FALSE and both feedback coordinates to -1 along with the host.
    incDecMouseTracking = FALSE;
    incDecKeyHeld = FALSE;
    sliderTrackRepeat = FALSE;
    sliderThumbDrag = FALSE;
    sliderKeyStepped = FALSE;
    sliderLastFeedbackX = -1;
    sliderLastFeedbackY = -1;
}

bool RegisterControlClasses(HINSTANCE instance)
{
    // The && stops at the first class that cannot be registered.
    return EnsureRegistered(instance, SLIDER_CLASS_NAME, SliderRegisterClass) &&
           EnsureRegistered(instance, CHECKBOX_CLASS_NAME, CheckBoxRegisterClass) &&
           EnsureRegistered(instance, INCDEC_CLASS_NAME, IncDecRegisterClass);
}

void ControlTest::SetUp()
{
    // The host is reset and the hook cleared before the parent exists, so the parent's creation
    // traffic is logged but runs no test code.
    ResetControlHost();
    parentLog.clear();
    parentHook = nullptr;
    parentBrush = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    instance_ = GetModuleHandleA(NULL);
    ASSERT_TRUE(RegisterControlClasses(instance_));
    ASSERT_TRUE(EnsureRegistered(instance_, kParentClass, RegisterLogParentClass));

    parent_ = CreateWindowExA(0, kParentClass, "controls", WS_OVERLAPPED | WS_VISIBLE | WS_CLIPCHILDREN, 100, 80, 240,
                              160, NULL, NULL, instance_, NULL);
    ASSERT_NE(parent_, nullptr);
    // The parent is activated, focused and painted, then the log is emptied, so every test starts
    // from an empty log.
    SetActiveWindow(parent_);
    SetFocus(parent_);
    UpdateWindow(parent_);
    Pump();
    ClearLog();
}

void ControlTest::TearDown()
{
    // The hook is cleared first, so test code does not run for any message the reset delivers.
    parentHook = nullptr;
    ResetControlHost();
    parentLog.clear();
}

void ControlTest::SetParentBrush(HBRUSH brush)
{
    parentBrush = brush;
}

void ControlTest::SetParentHook(ParentHook hook)
{
    parentHook = std::move(hook);
}

void ControlTest::ClearLog()
{
    parentLog.clear();
}

const std::vector<LoggedMsg> &ControlTest::Log() const
{
    return parentLog;
}

void ControlTest::ExpectSequence(const ExpectedMsg *expected, size_t count, HWND control,
                                 const std::string &what) const
{
    const Handles handles = {control, other_};
    const std::vector<LoggedMsg> actual = Compared(parentLog);
    // The lengths must match and the pairs must match in order; extra or missing messages fail.
    bool same = actual.size() == count;
    for (size_t i = 0; same && i < count; ++i)
        same = Matches(expected[i], actual[i], handles);
    if (same)
        return;
    // On a mismatch, both full lists are printed, not just the first difference.
    std::string text = what + ": the parent's messages differ\n  expected:\n";
    for (size_t i = 0; i < count; ++i)
        text += "    " + Describe(expected[i], handles) + "\n";
    text += "  received:\n";
    for (const LoggedMsg &m : actual)
        text += "    " + Describe(m, handles) + "\n";
    ADD_FAILURE() << text;
}

std::vector<int> ControlTest::TrackedPositions() const
{
    std::vector<int> positions;
    // Positions are read unsigned from HIWORD, from both scroll messages alike.
    for (const LoggedMsg &m : parentLog)
        if ((m.message == WM_VSCROLL || m.message == WM_HSCROLL) && LOWORD(m.wParam) == SB_THUMBTRACK)
            positions.push_back(HIWORD(m.wParam));
    return positions;
}

POINT ControlTest::ScreenPoint(HWND wnd, int x, int y) const
{
    POINT p = {x, y};
    ClientToScreen(wnd, &p);
    return p;
}

void ControlTest::MouseMove(HWND wnd, int x, int y)
{
    const POINT p = ScreenPoint(wnd, x, y);
    KvTestMouseMove(p.x, p.y);
    Pump();
}

void ControlTest::MouseDown(HWND wnd, int x, int y)
{
    const POINT p = ScreenPoint(wnd, x, y);
    // The pointer is moved first, so the press arrives where the pointer already is.
    KvTestMouseMove(p.x, p.y);
    KvTestMouseDown(p.x, p.y);
    Pump();
}

void ControlTest::MouseUp(HWND wnd, int x, int y)
{
    const POINT p = ScreenPoint(wnd, x, y);
    KvTestMouseUp(p.x, p.y);
    Pump();
}

void ControlTest::Click(HWND wnd, int x, int y)
{
    // Each half pumps, so the press is delivered before the release is queued.
    MouseDown(wnd, x, y);
    MouseUp(wnd, x, y);
}

void ControlTest::KeyDown(UINT vk)
{
    KvTestKeyDown(vk);
    Pump();
}

void ControlTest::KeyUp(UINT vk)
{
    KvTestKeyUp(vk);
    Pump();
}

void ControlTest::Press(UINT vk)
{
    KeyDown(vk);
    KeyUp(vk);
}

void ControlTest::Pump()
{
    KvTestPump();
}

void ControlTest::RunFor(DWORD ms)
{
    KvTestRunFor(ms);
}

std::vector<COLORREF> ControlTest::Pixels(HWND wnd) const
{
    RECT client;
    GetClientRect(wnd, &client);
    std::vector<COLORREF> pixels;
    // The pixels are row by row; a pixel's index is y * client.right + x.
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(KvTestGetClientPixel(wnd, x, y));
    return pixels;
}

KVTEST_GDI_COUNTS ControlTest::GdiCounts()
{
    KVTEST_GDI_COUNTS counts = {};
    KvTestGetGdiCounts(&counts);
    return counts;
}

bool ControlTest::SameCounts(const KVTEST_GDI_COUNTS &a, const KVTEST_GDI_COUNTS &b)
{
    // The counts match only when all five kinds of object are equal.
    return a.pens == b.pens && a.brushes == b.brushes && a.regions == b.regions && a.dcs == b.dcs &&
           a.bitmaps == b.bitmaps;
}
