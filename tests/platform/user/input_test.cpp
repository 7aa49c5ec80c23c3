// Input: which window gets mouse and key messages, and what they carry.
#include "msg_log.h"

namespace usertest {
namespace {

// Builds three nested windows and empties the log before each test. Top's client area starts at
// (100, 50), so the grandchild at (5, 5) inside the child at (10, 20) sits at (115, 75) on the
// screen and covers 115–124 by 75–84.
class InputTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        top = MakeTop("top", 100, 50, 200, 150);
        child = MakeChild("child", top, 1, 10, 20, 40, 30);
        grandchild = MakeChild("grandchild", child, 2, 5, 5, 10, 10);
        // Pumping before Clear lets the messages from creating the windows be handled before the
        // log is emptied. Without it they could still turn up in a test's sequence.
        KvTestPump();
        MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND});
        MessageLog::Get().Clear();
    }
    HWND top = nullptr, child = nullptr, grandchild = nullptr;
};

TEST_F(InputTest, MouseGoesToTheDeepestEnabledVisibleWindowUnderThePoint) {
    struct Case {
        const char *what;
        POINT screen;
        const char *target;  // null: nobody
        LPARAM lParam;
    };
    // Each lParam is the point in the target's client coordinates. (117, 77) minus the
    // grandchild's origin (115, 75) gives (2, 2). (140, 90) lies right of the grandchild, so the
    // child gets (140−110, 90−70) = (30, 20).
    static const Case kCases[] = {
        {"grandchild", {117, 77}, "grandchild", MAKELPARAM(2, 2)},
        {"child beside its child", {140, 90}, "child", MAKELPARAM(30, 20)},
        {"top beside the child", {105, 55}, "top", MAKELPARAM(5, 5)},
        {"outside every window", {5, 5}, nullptr, 0},
    };
    // WM_SETCURSOR is ignored as well, because the windows under the point are sent it before the
    // move is posted.
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_SETCURSOR});
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // The log is cleared for each case, so messages from an earlier case can neither satisfy
        // nor spoil this one.
        MessageLog::Get().Clear();
        KvTestMouseMove(c.screen.x, c.screen.y);
        KvTestPump();
        const auto &log = MessageLog::Get().Entries();
        // A point outside every window must leave the log empty.
        if (c.target == nullptr) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        std::vector<Expected> expected = {{c.target, WM_MOUSEMOVE, kPosted | kWParam | kLParam, 0, c.lParam}};
        EXPECT_SEQUENCE(expected, c.what);
    }
}

TEST_F(InputTest, DisabledOrHiddenChildrenPassTheMouseToTheirParent) {
    // The enable, show and position messages are ignored, so the state changes themselves stay out
    // of the expected sequences.
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_SETCURSOR, WM_ENABLE, WM_CANCELMODE,
                              WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED});
    // The disabled grandchild still covers (117, 77). The click must go to the child at (117−110,
    // 77−70) = (7, 7).
    EnableWindow(grandchild, FALSE);
    MessageLog::Get().Clear();
    KvTestMouseDown(117, 77);
    KvTestMouseUp(117, 77);
    KvTestPump();
    static const std::vector<Expected> kToParent = {
        {"child", WM_LBUTTONDOWN, kPosted | kWParam | kLParam, MK_LBUTTON, MAKELPARAM(7, 7)},
        {"child", WM_LBUTTONUP, kPosted | kWParam | kLParam, 0, MAKELPARAM(7, 7)},
    };
    EXPECT_SEQUENCE(kToParent, "click on a disabled child");
    // The grandchild is enabled again before hiding, so the second half tests hiding alone and can
    // reuse the same expected pair.
    EnableWindow(grandchild, TRUE);
    ShowWindow(grandchild, SW_HIDE);
    MessageLog::Get().Clear();
    KvTestMouseDown(117, 77);
    KvTestMouseUp(117, 77);
    KvTestPump();
    EXPECT_SEQUENCE(kToParent, "click on a hidden child");
}

TEST_F(InputTest, ADisabledTopLevelWindowGetsNoInputAtAll) {
    // Focus goes to the child before top is disabled, so the keys below would otherwise have a
    // target. Disabling top must shut out its children's mouse and key input alike.
    SetFocus(child);
    EnableWindow(top, FALSE);
    MessageLog::Get().Clear();
    KvTestMouseDown(140, 90);
    KvTestMouseUp(140, 90);
    KvTestKeyDown('X');
    KvTestKeyUp('X');
    KvTestPump();
    EXPECT_TRUE(MessageLog::Get().Entries().empty());
}

TEST_F(InputTest, ACapturedPointLeftOrAboveTheWindowArrivesAsLargeUnsignedWords) {
    struct Case {
        POINT screen;
        WORD x, y;
    };
    // The child's client origin is at (110, 70) on the screen.
    static const Case kCases[] = {
        {{110, 70}, 0, 0},          {{109, 70}, 0xFFFF, 0},      {{110, 60}, 0, 0xFFF6},
        {{0, 0}, 0xFF92, 0xFFBA},   {{600, 500}, 490, 430},
    };
    // With capture the child gets every move, even outside it. Coordinates relative to (110, 70)
    // that go negative wrap to 16-bit words: 109−110 = −1 gives 0xFFFF, and 60−70 = −10 gives
    // 0xFFF6.
    SetCapture(child);
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND});
    for (const Case &c : kCases) {
        MessageLog::Get().Clear();
        KvTestMouseMove(c.screen.x, c.screen.y);
        KvTestPump();
        std::vector<Expected> expected = {{"child", WM_MOUSEMOVE, kPosted | kLParam, 0, MAKELPARAM(c.x, c.y)}};
        EXPECT_SEQUENCE(expected, "a captured move");
        const auto &log = MessageLog::Get().Entries();
        if (!log.empty()) {
            // Only the low 32 bits may be set. A negative word must not sign-extend into the upper
            // half of a 64-bit LPARAM.
            EXPECT_EQ(log[0].lParam & ~static_cast<LPARAM>(0xFFFFFFFF), 0) << "the point takes 32 bits only";
        }
    }
}

TEST_F(InputTest, MouseMessagesCarryTheButtonAndKeyFlags) {
    // Key messages are ignored so only mouse messages are compared. Shift goes down before the
    // button, so the press and the first move carry MK_SHIFT with MK_LBUTTON; once both are
    // released the last move carries 0.
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_SETCURSOR, WM_KEYDOWN, WM_KEYUP});
    KvTestKeyDown(VK_SHIFT);
    KvTestMouseDown(140, 90);
    KvTestMouseMove(141, 90);
    KvTestKeyUp(VK_SHIFT);
    KvTestMouseUp(141, 90);
    KvTestMouseMove(142, 90);
    KvTestPump();
    static const std::vector<Expected> kFlags = {
        {"child", WM_LBUTTONDOWN, kPosted | kWParam, MK_LBUTTON | MK_SHIFT, 0},
        {"child", WM_MOUSEMOVE, kPosted | kWParam, MK_LBUTTON | MK_SHIFT, 0},
        {"child", WM_LBUTTONUP, kPosted | kWParam, 0, 0},
        {"child", WM_MOUSEMOVE, kPosted | kWParam, 0, 0},
    };
    EXPECT_SEQUENCE(kFlags, "a shift-click and moves");
}

TEST_F(InputTest, TheWindowUnderTheCursorIsAskedForTheCursorShapeUnlessCaptured) {
    // (117, 77) lies over the grandchild. It and its two ancestors are each sent WM_SETCURSOR,
    // with HTCLIENT and the triggering message in lParam, before the move is posted.
    KvTestMouseMove(117, 77);
    KvTestPump();
    static const std::vector<Expected> kAsk = {
        {"grandchild", WM_SETCURSOR, kSent | kLParam, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
        {"child", WM_SETCURSOR, kSent | kLParam, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
        {"top", WM_SETCURSOR, kSent | kLParam, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
        {"grandchild", WM_MOUSEMOVE, kPosted, 0, 0},
    };
    EXPECT_SEQUENCE(kAsk, "move over a grandchild: each parent is asked first");
    // No window chooses a shape, so the default handling leaves the standard arrow.
    EXPECT_EQ(KvTestGetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    // No WM_SETCURSOR is sent while the mouse is captured, so the null cursor set here must
    // survive the next move.
    SetCapture(grandchild);
    SetCursor(nullptr);
    MessageLog::Get().Clear();
    KvTestMouseMove(118, 77);
    KvTestPump();
    static const std::vector<Expected> kCaptured = {{"grandchild", WM_MOUSEMOVE, kPosted, 0, 0}};
    EXPECT_SEQUENCE(kCaptured, "a move while captured");
    EXPECT_EQ(KvTestGetCursor(), nullptr) << "a hidden cursor stays hidden during a capture";
}

TEST_F(InputTest, APressOnAnInactiveWindowActivatesItWithoutTakingTheFocus) {
    // Creating another top-level window makes it active, so top is inactive when it is pressed.
    HWND other = MakeTop("other", 400, 50, 100, 100);
    EXPECT_EQ(GetActiveWindow(), other);
    SetFocus(other);
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_NCACTIVATE});
    MessageLog::Get().Clear();
    KvTestMouseDown(140, 90);
    KvTestPump();
    // The press asks the child and then top with WM_MOUSEACTIVATE, deactivates other, activates
    // top as click-activated, and moves focus from other to top. It then asks for the cursor
    // shape, and only after all that posts the button press to the child.
    static const std::vector<Expected> kClickActivate = {
        {"child", WM_MOUSEACTIVATE, kSent, 0, 0},
        {"top", WM_MOUSEACTIVATE, kSent, 0, 0},
        {"other", WM_ACTIVATE, kSent | kWParam, WA_INACTIVE, 0},
        {"top", WM_ACTIVATE, kSent | kWParam, WA_CLICKACTIVE, 0},
        {"other", WM_KILLFOCUS, kSent, 0, 0},
        {"top", WM_SETFOCUS, kSent, 0, 0},
        {"child", WM_SETCURSOR, kSent, 0, 0},
        {"top", WM_SETCURSOR, kSent, 0, 0},
        {"child", WM_LBUTTONDOWN, kPosted, 0, 0},
    };
    EXPECT_SEQUENCE(kClickActivate, "press on a child of an inactive window");
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), top) << "the default activation focuses the window itself, never the child";
}

TEST_F(InputTest, KeysGoToTheFocusWindowWithRepeatAndTransitionBits) {
    SetFocus(child);
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_CHAR});
    MessageLog::Get().Clear();
    KvTestKeyDown(VK_UP);
    KvTestKeyDown(VK_UP);
    KvTestKeyDown(VK_UP);
    KvTestKeyUp(VK_UP);
    KvTestPump();
    // The low word of lParam is the repeat count 1. Bit 30 (0x40000000) marks that the key was
    // already down, as in the two repeats. The release adds bit 31 (0x80000000), giving
    // 0xC0000001.
    static const std::vector<Expected> kHeldKey = {
        {"child", WM_KEYDOWN, kPosted | kWParam | kLParam, VK_UP, 0x00000001},
        {"child", WM_KEYDOWN, kPosted | kWParam | kLParam, VK_UP, 0x40000001},
        {"child", WM_KEYDOWN, kPosted | kWParam | kLParam, VK_UP, 0x40000001},
        {"child", WM_KEYUP, kPosted | kWParam | kLParam, VK_UP, static_cast<LPARAM>(0xC0000001u)},
    };
    EXPECT_SEQUENCE(kHeldKey, "an arrow key held through two repeats");
}

TEST_F(InputTest, WithoutFocusTheActiveWindowGetsSystemKeysAndAltMakesThemSystemKeys) {
    // With no focus window, keys go to the active window top as system key messages, without the
    // Alt bit 29.
    SetFocus(nullptr);
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_CHAR, WM_SYSCHAR, WM_SYSCOMMAND});
    MessageLog::Get().Clear();
    KvTestKeyDown('V');
    KvTestKeyUp('V');
    KvTestPump();
    static const std::vector<Expected> kNoFocus = {
        {"top", WM_SYSKEYDOWN, kPosted | kWParam | kLParam, 'V', 0x00000001},
        {"top", WM_SYSKEYUP, kPosted | kWParam | kLParam, 'V', static_cast<LPARAM>(0xC0000001u)},
    };
    EXPECT_SEQUENCE(kNoFocus, "a key with no focus");
    SetFocus(child);
    MessageLog::Get().Clear();
    KvTestKeyDown(VK_MENU);
    KvTestKeyDown('S');
    KvTestKeyUp('S');
    KvTestKeyUp(VK_MENU);
    KvTestPump();
    // While Alt is held, each message gets bit 29 (0x20000000), including the first Alt press. The
    // releases add bits 30 and 31, giving 0xE0000001.
    static const std::vector<Expected> kAlt = {
        {"child", WM_SYSKEYDOWN, kPosted | kWParam | kLParam, VK_MENU, 0x20000001},
        {"child", WM_SYSKEYDOWN, kPosted | kWParam | kLParam, 'S', 0x20000001},
        {"child", WM_SYSKEYUP, kPosted | kWParam | kLParam, 'S', static_cast<LPARAM>(0xE0000001u)},
        {"child", WM_SYSKEYUP, kPosted | kWParam | kLParam, VK_MENU, static_cast<LPARAM>(0xE0000001u)},
    };
    EXPECT_SEQUENCE(kAlt, "Alt+S");
}

TEST_F(InputTest, KeyStateFollowsRetrievalWhileTheAsyncStateFollowsTheKeyboard) {
    struct Seen {
        SHORT inKeyDown = 0;
        SHORT inKeyUp = 0;
    };
    // Seen is static so the lambda, which must stay captureless to convert to a window procedure,
    // can reach it. It outlives the test, so the next line resets it.
    static Seen seen;
    seen = Seen{};
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (msg == WM_KEYDOWN) seen.inKeyDown = GetKeyState(VK_SPACE);
        if (msg == WM_KEYUP) seen.inKeyUp = GetKeyState(VK_SPACE);
        return DefWindowProcA(wnd, msg, wParam, lParam);
    };
    wc.lpszClassName = "KeyProbe";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND probe = CreateWindowExA(0, "KeyProbe", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, top, nullptr, nullptr, nullptr);
    SetFocus(probe);
    // Before the pump, the async state already shows the key down. GetKeyState follows the
    // messages taken from the queue, so it does not yet.
    KvTestKeyDown(VK_SPACE);
    EXPECT_LT(GetAsyncKeyState(VK_SPACE), 0);
    EXPECT_GE(GetKeyState(VK_SPACE), 0) << "not yet taken from the queue";
    KvTestPump();
    EXPECT_LT(seen.inKeyDown, 0);
    EXPECT_LT(GetKeyState(VK_SPACE), 0);
    KvTestKeyUp(VK_SPACE);
    KvTestPump();
    EXPECT_GE(seen.inKeyUp, 0);
    // Only the high "down" bit is checked, since the low toggle bit may have flipped after one
    // press.
    EXPECT_EQ(GetKeyState(VK_SPACE) & 0x8000, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_SPACE), 0);
}

TEST_F(InputTest, TranslateMessageMakesCharactersFromKeys) {
    SetFocus(child);
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_KEYDOWN, WM_KEYUP});
    MessageLog::Get().Clear();
    // TranslateMessage turns Shift+Q into 'Q' and the 7 key into '7'. The arrow key yields no
    // WM_CHAR, so only two characters are expected.
    KvTestKeyDown(VK_SHIFT);
    KvTestKeyDown('Q');
    KvTestKeyUp('Q');
    KvTestKeyUp(VK_SHIFT);
    KvTestKeyDown('7');
    KvTestKeyDown(VK_UP);
    KvTestPump();
    static const std::vector<Expected> kChars = {
        {"child", WM_CHAR, kPosted | kWParam, 'Q', 0},
        {"child", WM_CHAR, kPosted | kWParam, '7', 0},
    };
    EXPECT_SEQUENCE(kChars, "Shift+Q, 7 and an arrow key");
}

TEST_F(InputTest, SetCursorPosMovesAtOnceAndTheWindowHearsOfIt) {
    MessageLog::Get().Ignore({WM_PAINT, WM_ERASEBKGND, WM_SETCURSOR});
    // The position changes before any pumping. The WM_MOUSEMOVE to the child at (30, 20) arrives
    // only with the pump.
    EXPECT_TRUE(SetCursorPos(140, 90));
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 140);
    EXPECT_EQ(p.y, 90);
    KvTestPump();
    static const std::vector<Expected> kMove = {{"child", WM_MOUSEMOVE, kPosted | kLParam, 0, MAKELPARAM(30, 20)}};
    EXPECT_SEQUENCE(kMove, "SetCursorPos over the child");
    MessageLog::Get().Clear();
    // Setting the same position again posts no move.
    SetCursorPos(140, 90);
    KvTestPump();
    EXPECT_TRUE(MessageLog::Get().Entries().empty()) << "no move when the cursor stays";
    // Out-of-range coordinates are clamped: x to 1023 and y to 0.
    SetCursorPos(5000, -7);
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 1023) << "kept on the screen";
    EXPECT_EQ(p.y, 0);
}

}  // namespace
}  // namespace usertest
