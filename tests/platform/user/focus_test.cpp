// Focus, capture, the enabled state and activation.
#include "msg_log.h"

namespace usertest {
namespace {

// Each test starts with one top-level window and children a (id 1) and b (id 2). Paint, erase and
// cursor messages are ignored, so sequences hold only focus, capture, enable and activation
// traffic.
class FocusTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        top = MakeTop("top", 0, 0, 200, 150);
        a = MakeChild("a", top, 1, 10, 10, 40, 30);
        b = MakeChild("b", top, 2, 60, 10, 40, 30);
        KvTestPump();
        MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_SETCURSOR});
        MessageLog::Get().Clear();
    }
    HWND top = nullptr, a = nullptr, b = nullptr;
};

TEST_F(FocusTest, SetFocusTellsTheOldWindowThenTheNewOneEachAboutTheOther) {
    // Focusing a and clearing the log first leaves only the move from a to b to check. Each
    // message's wParam names the other window.
    SetFocus(a);
    MessageLog::Get().Clear();
    EXPECT_EQ(SetFocus(b), a);
    std::vector<Expected> expected = {
        {"a", WM_KILLFOCUS, kSent | kWParam, reinterpret_cast<WPARAM>(b), 0},
        {"b", WM_SETFOCUS, kSent | kWParam, reinterpret_cast<WPARAM>(a), 0},
    };
    EXPECT_SEQUENCE(expected, "focus from a to b");
    MessageLog::Get().Clear();
    // SetFocus returns the previous focus window, which here is b itself.
    EXPECT_EQ(SetFocus(b), b);
    EXPECT_TRUE(MessageLog::Get().Entries().empty()) << "focusing the focus window changes nothing";
    // Removing the focus returns the old window, and its WM_KILLFOCUS carries 0 for "no new
    // window".
    EXPECT_EQ(SetFocus(nullptr), b);
    std::vector<Expected> none = {{"b", WM_KILLFOCUS, kSent | kWParam, 0, 0}};
    EXPECT_SEQUENCE(none, "focus to none");
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(FocusTest, TheLosingWindowAlreadySeesTheNewFocus) {
    // Static because the captureless lambda converted to a WNDPROC can reach no locals. It is
    // reset on each run.
    static HWND seenDuringKill;
    seenDuringKill = nullptr;
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (msg == WM_KILLFOCUS) seenDuringKill = GetFocus();
        return DefWindowProcA(wnd, msg, wParam, lParam);
    };
    wc.lpszClassName = "FocusProbe";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND probe = CreateWindowExA(0, "FocusProbe", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, top, nullptr, nullptr, nullptr);
    SetFocus(probe);
    SetFocus(a);
    // a already has the focus while the probe handles WM_KILLFOCUS.
    EXPECT_EQ(seenDuringKill, a);
}

TEST_F(FocusTest, ADisabledWindowOrOneUnderADisabledParentCannotTakeTheFocus) {
    SetFocus(a);
    EnableWindow(b, FALSE);
    // A refused SetFocus returns nullptr and leaves a focused. inner is enabled itself but sits
    // under the disabled b.
    EXPECT_EQ(SetFocus(b), nullptr);
    EXPECT_EQ(GetFocus(), a);
    HWND inner = MakeChild("inner", b, 3, 0, 0, 5, 5);
    EXPECT_EQ(SetFocus(inner), nullptr);
    EXPECT_EQ(GetFocus(), a);
}

TEST_F(FocusTest, CaptureChangesAreReportedToTheWindowLosingIt) {
    // SetCapture returns the window that held the capture before, nullptr at first.
    EXPECT_EQ(SetCapture(a), nullptr);
    EXPECT_EQ(GetCapture(), a);
    EXPECT_EQ(SetCapture(b), a);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    // A second release with nothing captured still returns TRUE and sends nothing; only two
    // entries are expected.
    EXPECT_TRUE(ReleaseCapture());
    std::vector<Expected> expected = {
        {"a", WM_CAPTURECHANGED, kSent | kLParam, 0, reinterpret_cast<LPARAM>(b)},
        {"b", WM_CAPTURECHANGED, kSent | kLParam, 0, 0},
    };
    // a's WM_CAPTURECHANGED carries the new holder b in lParam, while b's carries 0 because the
    // capture was released.
    EXPECT_SEQUENCE(expected, "capture to a, to b, released twice");
}

TEST_F(FocusTest, DisablingTheFocusedCapturingWindowCancelsItsModeAndTakesTheFocus) {
    SetFocus(a);
    SetCapture(a);
    MessageLog::Get().Clear();
    // EnableWindow returns FALSE because a was enabled. The order is: mode cancelled, capture
    // released, focus removed, then WM_ENABLE last.
    EXPECT_FALSE(EnableWindow(a, FALSE)) << "it was enabled";
    static const std::vector<Expected> kDisable = {
        {"a", WM_CANCELMODE, kSent, 0, 0},
        {"a", WM_CAPTURECHANGED, kSent | kLParam, 0, 0},
        {"a", WM_KILLFOCUS, kSent | kWParam, 0, 0},
        {"a", WM_ENABLE, kSent | kWParam, FALSE, 0},
    };
    EXPECT_SEQUENCE(kDisable, "disable the focused window holding the capture");
    // The focus goes to no window, not to the parent.
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(a));
    MessageLog::Get().Clear();
    // Disabling an already disabled window returns nonzero and sends nothing.
    EXPECT_FALSE(EnableWindow(a, FALSE) == FALSE) << "it was disabled";
    EXPECT_TRUE(MessageLog::Get().Entries().empty()) << "no change, no message";
    // Returns TRUE because a was disabled before this call.
    EXPECT_TRUE(EnableWindow(a, TRUE));
    static const std::vector<Expected> kEnable = {{"a", WM_ENABLE, kSent | kWParam, TRUE, 0}};
    EXPECT_SEQUENCE(kEnable, "enable again");
}

TEST_F(FocusTest, DisablingAParentCancelsTheModeOfAChildHoldingTheCapture) {
    HWND panel = MakeChild("panel", top, 5, 0, 50, 100, 50);
    HWND control = MakeChild("control", panel, 6, 0, 0, 20, 20);
    SetFocus(control);
    SetCapture(control);
    MessageLog::Get().Clear();
    EnableWindow(panel, FALSE);
    // WM_CANCELMODE goes to the panel and then to its capturing descendant. Only the panel is sent
    // WM_ENABLE.
    static const std::vector<Expected> kDisableParent = {
        {"panel", WM_CANCELMODE, kSent, 0, 0},
        {"control", WM_CANCELMODE, kSent, 0, 0},
        {"control", WM_CAPTURECHANGED, kSent, 0, 0},
        {"control", WM_KILLFOCUS, kSent | kWParam, 0, 0},
        {"panel", WM_ENABLE, kSent | kWParam, FALSE, 0},
    };
    EXPECT_SEQUENCE(kDisableParent, "disable the parent of the capturing, focused control");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FocusTest, AnotherProgramTakingOverDeactivatesEveryWindowAndComingBackReactivates) {
    MakeTop("second", 300, 0, 100, 100, 0);
    SetFocus(a);
    MessageLog::Get().Clear();
    // Activating nullptr takes activation away from this program. top is deactivated, every
    // top-level window gets WM_ACTIVATEAPP FALSE, and only then does a lose the focus.
    KvTestActivate(nullptr);
    KvTestPump();
    std::vector<Expected> away = {
        {"top", WM_NCACTIVATE, kSent | kWParam, FALSE, 0},
        {"top", WM_ACTIVATE, kSent | kWParam | kLParam, WA_INACTIVE, 0},
        {"top", WM_ACTIVATEAPP, kSent | kWParam, FALSE, 0},
        {"second", WM_ACTIVATEAPP, kSent | kWParam, FALSE, 0},
        {"a", WM_KILLFOCUS, kSent | kWParam, 0, 0},
    };
    EXPECT_SEQUENCE(away, "another program becomes active");
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    MessageLog::Get().Clear();
    // Coming back, every top-level window hears WM_ACTIVATEAPP TRUE before top is activated. Then
    // top itself is sent WM_SETFOCUS.
    KvTestActivate(top);
    KvTestPump();
    std::vector<Expected> back = {
        {"top", WM_ACTIVATEAPP, kSent | kWParam, TRUE, 0},
        {"second", WM_ACTIVATEAPP, kSent | kWParam, TRUE, 0},
        {"top", WM_NCACTIVATE, kSent | kWParam, TRUE, 0},
        {"top", WM_ACTIVATE, kSent | kWParam | kLParam, WA_ACTIVE, 0},
        {"top", WM_SETFOCUS, kSent | kWParam, 0, 0},
    };
    EXPECT_SEQUENCE(back, "the user comes back to the window");
    EXPECT_EQ(GetForegroundWindow(), top);
}

TEST_F(FocusTest, FocusingAWindowOfAnInactiveTopLevelWindowActivatesIt) {
    HWND second = MakeTop("second", 300, 0, 100, 100);
    // Creating the second top-level window made it the active one.
    EXPECT_EQ(GetActiveWindow(), second);
    // Focusing a child of the inactive top activates top as well.
    EXPECT_NE(SetFocus(a), nullptr);
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), a);
}

TEST_F(FocusTest, TheCloseButtonSendsCloseWhichDestroysByDefault) {
    // The first two entries logged are WM_SYSCOMMAND with SC_CLOSE, then WM_CLOSE. Default
    // handling then destroys top.
    KvTestRequestClose(top);
    KvTestPump();
    EXPECT_FALSE(IsWindow(top));
    const auto &log = MessageLog::Get().Entries();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].message, static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(log[0].wParam, static_cast<WPARAM>(SC_CLOSE));
    EXPECT_EQ(log[1].message, static_cast<UINT>(WM_CLOSE));
}

}  // namespace
}  // namespace usertest
