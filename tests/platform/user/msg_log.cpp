/*
 * Records every message that the test windows' procedures receive in one process-wide MessageLog,
 * and compares that record with a table of Expected entries. UserTest::SetUp resets the host and
 * the log, then registers kLoggingClass. That class's LoggingProc adds each message to the log
 * before handing it to DefWindowProcA, and MakeTop and MakeChild attach a name to each window once
 * it exists. SequenceIs checks the log against the table position by position, turning handles
 * into names only at that moment. On a mismatch it prints both lists through the two Describe
 * overloads. The log outlives any one test, so SetUp and TearDown both reset it.
 */
#include "msg_log.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace usertest {

// Every mouse move asks each window under the point WM_NCHITTEST; like the
// classic message tests, sequences leave it out unless a test asks for it.
std::vector<UINT> MessageLog::DefaultIgnored() { return {WM_NCHITTEST}; }

// A function-local static gives every window procedure and every test the same log, built on first
// use.
MessageLog &MessageLog::Get() {
    static MessageLog log;
    return log;
}

void MessageLog::Add(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Ignored messages are dropped here rather than at comparison time, so Entries() never holds
    // them. The sent flag is InSendMessage() at the moment the procedure runs, so a message
    // dispatched from the queue logs false, which Matches reads as posted.
    if (std::find(ignored_.begin(), ignored_.end(), msg) != ignored_.end()) return;
    entries_.push_back(Logged{wnd, msg, InSendMessage() != FALSE, wParam, lParam});
}

// Names are only appended, never replaced; NameOf searches from the back, so the newest name given
// to a handle wins.
void MessageLog::Name(HWND wnd, std::string name) { names_.emplace_back(wnd, std::move(name)); }

std::string MessageLog::NameOf(HWND wnd) const {
    for (auto it = names_.rbegin(); it != names_.rend(); ++it) {
        if (it->first == wnd) return it->second;
    }
    // A window with no name prints as its handle value, so a failure report still shows which
    // entries share a window.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%p", static_cast<void *>(wnd));
    return buffer;
}

// Unlike Clear, which empties only the entries, Reset also restores the default ignore list and
// forgets every name.
void MessageLog::Reset() {
    entries_.clear();
    ignored_ = DefaultIgnored();
    names_.clear();
}

// Looks the message up in a fixed table by linear search; an unknown message prints as hex padded
// to four digits, e.g. WM_USER + 1 becomes "0x0401".
std::string MessageName(UINT msg) {
    struct Name {
        UINT msg;
        const char *name;
    };
    static const Name kNames[] = {
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
        {WM_CANCELMODE, "WM_CANCELMODE"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_NCHITTEST, "WM_NCHITTEST"},
        {WM_NCPAINT, "WM_NCPAINT"},
        {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
        {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCACTIVATE, "WM_NCACTIVATE"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_TIMER, "WM_TIMER"},
        {WM_VSCROLL, "WM_VSCROLL"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {WM_SETFONT, "WM_SETFONT"},
        {WM_GETDLGCODE, "WM_GETDLGCODE"},
        {WM_NEXTDLGCTL, "WM_NEXTDLGCTL"},
        {WM_INITDIALOG, "WM_INITDIALOG"},
        {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"},
        {WM_CTLCOLORDLG, "WM_CTLCOLORDLG"},
        {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"},
        {WM_INITMENU, "WM_INITMENU"},
        {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"},
        {WM_ENTERMENULOOP, "WM_ENTERMENULOOP"},
        {WM_EXITMENULOOP, "WM_EXITMENULOOP"},
        {WM_MENUSELECT, "WM_MENUSELECT"},
        {WM_USER, "WM_USER"},
    };
    for (const Name &n : kNames) {
        if (n.msg == msg) return n.name;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%04x", msg);
    return buffer;
}

namespace {

// Prints the sent or posted flag and both parameters whether or not a test checks them; std::hex
// stays set after wp, so lp is hex as well.
std::string Describe(const Logged &m) {
    std::ostringstream out;
    out << MessageLog::Get().NameOf(m.window) << " " << MessageName(m.message) << (m.sent ? " sent" : " posted") << " wp=0x" << std::hex
        << m.wParam << " lp=0x" << static_cast<unsigned long long>(m.lParam);
    return out.str();
}

// Prints only the fields the entry checks, so an unchecked wParam or lParam is left out of the
// report.
std::string Describe(const Expected &e) {
    std::ostringstream out;
    out << e.window << " " << MessageName(e.message);
    if (e.checks & kSent) out << " sent";
    if (e.checks & kPosted) out << " posted";
    if (e.checks & kWParam) out << " wp=0x" << std::hex << e.wParam;
    if (e.checks & kLParam) out << " lp=0x" << std::hex << static_cast<unsigned long long>(e.lParam);
    return out.str();
}

bool Matches(const Expected &e, const Logged &m) {
    // The logged handle is turned into a name only now, so messages logged during CreateWindowExA,
    // before the window was named, still match.
    if (MessageLog::Get().NameOf(m.window) != e.window || m.message != e.message) return false;
    // A table entry with neither kSent nor kPosted set matches both kinds.
    if ((e.checks & kSent) && !m.sent) return false;
    if ((e.checks & kPosted) && m.sent) return false;
    if ((e.checks & kWParam) && m.wParam != e.wParam) return false;
    if ((e.checks & kLParam) && m.lParam != e.lParam) return false;
    return true;
}

}  // namespace

::testing::AssertionResult SequenceIs(const std::vector<Expected> &expected, const char *action) {
    const auto &got = MessageLog::Get().Entries();
    // The lengths must be equal; the loop stops at the first mismatch, and the report then prints
    // both whole lists rather than the index.
    bool same = got.size() == expected.size();
    for (size_t i = 0; same && i < got.size(); ++i) same = Matches(expected[i], got[i]);
    if (same) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "message sequence of \"" << action << "\" differs\n  expected:\n";
    for (const Expected &e : expected) out << "    " << Describe(e) << "\n";
    out << "  got:\n";
    for (const Logged &m : got) out << "    " << Describe(m) << "\n";
    return ::testing::AssertionFailure() << out.str();
}

LRESULT CALLBACK LoggingProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The message is logged before DefWindowProcA runs, so messages sent while it handles this one
    // are logged after it.
    MessageLog::Get().Add(wnd, msg, wParam, lParam);
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

void UserTest::SetUp() {
    // The host is reset before the class is registered, so the ASSERT_NE below fails the test
    // whenever RegisterClassA returns 0.
    KvTestResetHost(0, 0);
    MessageLog::Get().Reset();
    WNDCLASSA wc{};
    wc.lpfnWndProc = LoggingProc;
    wc.cbWndExtra = 8;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kLoggingClass;
    ASSERT_NE(RegisterClassA(&wc), 0);
}

void UserTest::TearDown() {
    // Mirrors SetUp, so the next fixture starts with a fresh host and an empty log.
    KvTestResetHost(0, 0);
    MessageLog::Get().Reset();
}

HWND UserTest::MakeTop(const char *name, int x, int y, int w, int h, DWORD style, DWORD exStyle) {
    HWND wnd = CreateWindowExA(exStyle, kLoggingClass, name, style, x, y, w, h, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    // The handle is only known once CreateWindowExA returns: name it then.
    MessageLog::Get().Name(wnd, name);
    return wnd;
}

HWND UserTest::MakeChild(const char *name, HWND parent, int id, int x, int y, int w, int h, DWORD style) {
    // For a child window the HMENU argument carries the control id, hence the cast through
    // INT_PTR.
    HWND wnd = CreateWindowExA(0, kLoggingClass, name, style, x, y, w, h, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    MessageLog::Get().Name(wnd, name);
    return wnd;
}

}  // namespace usertest
