/*
 * Provides the shared test fixture for the check-box and up/down controls. SetUp resets the
 * headless host, clears the up/down globals, registers both control classes and a logging parent
 * class, then creates, focuses, paints and pumps the parent and empties the log so each test
 * starts clean. The parent's procedure appends every message it receives to a file-scope log,
 * which ClearLog, Log and ExpectSequence share. ExpectSequence keeps only the watched messages,
 * compares them in order with Matches and, on any difference, reports both lists. The input
 * helpers turn client points into screen points, queue the event in the host and pump it at once.
 */
#include "checkbox_incdec_harness.h"

#include <cstdio>

#include "controls/checkbox.h"
#include "controls/incdec.h"

namespace {

constexpr char kParentClass[] = "KvTestLogParent";

// The log is file-scope because the window procedure has no fixture pointer to reach. SetUp,
// TearDown and ClearLog each empty it.
std::vector<LoggedMsg> parentLog;
// This brush is returned unchanged for WM_CTLCOLORSTATIC. SetUp sets the light grey stock brush,
// and NULL makes the answer 0.
HBRUSH parentCtlColorBrush = NULL;

LRESULT CALLBACK LogParentProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Each message is logged before DefWindowProcA sees it, so the log keeps the order of arrival
    // even for messages sent while handling another.
    parentLog.push_back({msg, wParam, lParam, InSendMessage() != FALSE, KvTestGetTime()});
    if (msg == WM_CTLCOLORSTATIC)
        return reinterpret_cast<LRESULT>(parentCtlColorBrush);
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

bool Watched(UINT message)
{
    switch (message) {
    case WM_COMMAND:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return true;
    default:
        return false;
    }
}

std::string Hex(unsigned long long v)
{
    char text[32];
    // Thirty-two bytes hold any 64-bit value in this form. For example, 273 prints as 0x111.
    std::snprintf(text, sizeof text, "0x%llx", v);
    return text;
}

std::string Describe(const LoggedMsg &m, HWND control)
{
    std::string s = DescribeMessage(m.message) + (m.sent ? " sent" : " posted");
    // The control handle prints as ctl. The `&& control` test keeps a NULL control from turning
    // every zero wParam into ctl.
    s += " wParam=" + (reinterpret_cast<HWND>(m.wParam) == control && control ? "ctl" : Hex(m.wParam));
    s += " lParam=" + (reinterpret_cast<HWND>(m.lParam) == control && control ? "ctl" : Hex(m.lParam));
    s += " t=" + std::to_string(m.time);
    return s;
}

// Only the fields that the flags constrain are printed, so a free wParam or time does not appear
// in the expected list.
std::string Describe(const ExpectedMsg &e)
{
    std::string s = DescribeMessage(e.message);
    if (e.flags & kSent)
        s += " sent";
    if (e.flags & kPosted)
        s += " posted";
    if (e.flags & kWParam)
        s += " wParam=" + Hex(e.wParam);
    if (e.flags & kWParamControl)
        s += " wParam=ctl";
    if (e.flags & kLParam)
        s += " lParam=" + Hex(static_cast<unsigned long long>(e.lParam));
    if (e.flags & kLParamControl)
        s += " lParam=ctl";
    if (e.flags & kTime)
        s += " t=" + std::to_string(e.time);
    return s;
}

bool Matches(const ExpectedMsg &e, const LoggedMsg &m, HWND control)
{
    // Each flag is an independent check, and a clear flag leaves its field unchecked. Setting both
    // kSent and kPosted can never match, since sent must be both true and false.
    if (e.message != m.message)
        return false;
    if ((e.flags & kSent) && !m.sent)
        return false;
    if ((e.flags & kPosted) && m.sent)
        return false;
    if ((e.flags & kWParam) && e.wParam != m.wParam)
        return false;
    if ((e.flags & kLParam) && e.lParam != m.lParam)
        return false;
    if ((e.flags & kLParamControl) && reinterpret_cast<HWND>(m.lParam) != control)
        return false;
    if ((e.flags & kWParamControl) && reinterpret_cast<HWND>(m.wParam) != control)
        return false;
    if ((e.flags & kTime) && e.time != m.time)
        return false;
    return true;
}

} // namespace

std::string DescribeMessage(UINT message)
{
    switch (message) {
    case WM_COMMAND:
        return "WM_COMMAND";
    case WM_VSCROLL:
        return "WM_VSCROLL";
    case WM_CTLCOLORSTATIC:
        return "WM_CTLCOLORSTATIC";
    case WM_SETFOCUS:
        return "WM_SETFOCUS";
    case WM_KILLFOCUS:
        return "WM_KILLFOCUS";
    default:
        // Messages outside the list print as their number, for example "msg 0x7".
        return "msg " + Hex(message);
    }
}

void ControlHarness::SetUp()
{
    // The host is reset before anything is created, so logged times count from this reset.
    KvTestResetHost(0, 0);
    // These two flags are cleared so the next test does not start with them set.
    incDecMouseTracking = FALSE;
    incDecKeyHeld = FALSE;
    parentLog.clear();
    parentCtlColorBrush = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    instance_ = GetModuleHandleA(NULL);

    /* Registration outlives the host reset; a second one fails harmlessly. */
    IncDecRegisterClass(instance_);
    CheckBoxRegisterClass(instance_);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = LogParentProc;
    wc.hInstance = instance_;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kParentClass;
    RegisterClassA(&wc);

    parent_ = CreateWindowExA(0, kParentClass, "controls", WS_POPUP | WS_VISIBLE, kParentX, kParentY, kParentWidth,
                              kParentHeight, NULL, NULL, instance_, NULL);
    ASSERT_NE(parent_, nullptr);
    // Focus, paint and pump run before ClearLog, so the parent's activation and first-paint
    // traffic never reaches a test's log.
    SetFocus(parent_);
    UpdateWindow(parent_);
    Pump();
    ClearLog();
}

void ControlHarness::TearDown()
{
    // TearDown repeats SetUp's resets, so state left by a test does not remain after it.
    KvTestResetHost(0, 0);
    incDecMouseTracking = FALSE;
    incDecKeyHeld = FALSE;
    parentLog.clear();
}

void ControlHarness::SetParentCtlColorBrush(HBRUSH brush)
{
    parentCtlColorBrush = brush;
}

void ControlHarness::ClearLog()
{
    parentLog.clear();
}

const std::vector<LoggedMsg> &ControlHarness::Log() const
{
    return parentLog;
}

void ControlHarness::ExpectSequence(const ExpectedMsg *expected, size_t count, HWND control,
                                    const std::string &what) const
{
    std::vector<LoggedMsg> seen;
    for (const LoggedMsg &m : parentLog)
        if (Watched(m.message))
            seen.push_back(m);

    // A length difference fails at once. Otherwise entries are compared pairwise and the first
    // mismatch stops the loop. With count 0, any watched message fails.
    bool same = seen.size() == count;
    for (size_t i = 0; same && i < count; i++)
        same = Matches(expected[i], seen[i], control);
    if (same)
        return;

    std::string report = what + ": the parent's messages differ\n  expected:\n";
    for (size_t i = 0; i < count; i++)
        report += "    " + Describe(expected[i]) + "\n";
    report += "  received:\n";
    for (const LoggedMsg &m : seen)
        report += "    " + Describe(m, control) + "\n";
    // ADD_FAILURE is non-fatal, so a test that checks several actions in a loop goes on and
    // reports each one.
    ADD_FAILURE() << report;
}

POINT ControlHarness::ScreenPoint(HWND wnd, int x, int y) const
{
    POINT p = {x, y};
    // The conversion uses the window's current position, so the helpers stay correct if a test
    // moves the window.
    ClientToScreen(wnd, &p);
    return p;
}

void ControlHarness::MouseDown(HWND wnd, int x, int y)
{
    const POINT p = ScreenPoint(wnd, x, y);
    KvTestMouseDown(p.x, p.y);
    Pump();
}

void ControlHarness::MouseUp(HWND wnd, int x, int y)
{
    const POINT p = ScreenPoint(wnd, x, y);
    KvTestMouseUp(p.x, p.y);
    Pump();
}

void ControlHarness::MouseMove(HWND wnd, int x, int y)
{
    const POINT p = ScreenPoint(wnd, x, y);
    KvTestMouseMove(p.x, p.y);
    Pump();
}

void ControlHarness::Click(HWND wnd, int x, int y)
{
    // No time passes between the press and the release, or between two calls to Click.
    MouseDown(wnd, x, y);
    MouseUp(wnd, x, y);
}

void ControlHarness::KeyDown(UINT vk)
{
    KvTestKeyDown(vk);
    Pump();
}

void ControlHarness::KeyUp(UINT vk)
{
    KvTestKeyUp(vk);
    Pump();
}

void ControlHarness::Pump()
{
    KvTestPump();
}

KVTEST_GDI_COUNTS ControlHarness::GdiCounts()
{
    KVTEST_GDI_COUNTS counts = {};
    // The struct is zeroed before the call, so any field the host leaves unset reads as 0.
    KvTestGetGdiCounts(&counts);
    return counts;
}
