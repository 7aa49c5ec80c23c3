// IsDialogMessageA: Tab and Shift+Tab through the tab stops, the arrows
// within a group, controls that claim keys through WM_GETDLGCODE, Enter and
// Escape as commands, and everything else dispatched untouched.
#include "dialog_test_support.h"

namespace dialogtest {
namespace {

using usertest::Expected;
using usertest::kLParam;
using usertest::kPosted;
using usertest::kSent;
using usertest::kWParam;
using usertest::MessageLog;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

class NavigationTest : public DialogTest {
protected:
    // Ids 1 to 8 in template order:
    //   1 tab stop, group start      5 tab stop, group start
    //   2 tab stop                   6 not a tab stop
    //   3 tab stop, hidden           7 tab stop, disabled
    //   4 not a tab stop             8 tab stop
    void SetUp() override {
        DialogTest::SetUp();
        TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, "nav");
        const DWORD styles[] = {kChild | WS_TABSTOP | WS_GROUP, kChild | WS_TABSTOP, WS_CHILD | WS_TABSTOP, kChild,
                                kChild | WS_TABSTOP | WS_GROUP, kChild, kChild | WS_TABSTOP | WS_DISABLED,
                                kChild | WS_TABSTOP};
        WORD id = 1;
        for (DWORD style : styles) {
            t.Item(kLogControlClass, "", style, 1, id * 10, 10, 8, id);
            ++id;
        }
        dlg = Create(t);
        ASSERT_NE(dlg, nullptr);
        PumpDialog(dlg);
        MessageLog::Get().Ignore(
            {WM_PAINT, WM_ERASEBKGND, WM_CTLCOLORDLG, WM_CTLCOLORBTN, WM_SETCURSOR, WM_GETDLGCODE});
        MessageLog::Get().Clear();
    }
    HWND Item(int id) { return GetDlgItem(dlg, id); }
    HWND dlg = nullptr;
};

TEST_F(NavigationTest, TabAndShiftTabFollowTheTabStopsAndWrap) {
    struct Case {
        int from;
        UINT vk;
        bool shift;
        int to;
    };
    static const Case kCases[] = {
        {1, VK_TAB, false, 2},  {2, VK_TAB, false, 5},  // 3 hidden, 4 no tab stop
        {5, VK_TAB, false, 8},                          // 6 no tab stop, 7 disabled
        {8, VK_TAB, false, 1},                          // wraps
        {1, VK_TAB, true, 8},   {8, VK_TAB, true, 5},  {5, VK_TAB, true, 2},
        {4, VK_TAB, false, 5},                          // from a control that is no tab stop
        {1, VK_DOWN, false, 2}, {2, VK_DOWN, false, 4}, // 3 hidden
        {4, VK_DOWN, false, 1},                         // wraps within the group
        {1, VK_UP, false, 4},   {5, VK_RIGHT, false, 6}, {6, VK_RIGHT, false, 8},
        {8, VK_LEFT, false, 6},
    };
    for (const Case &c : kCases) {
        SetFocus(Item(c.from));
        PressKey(dlg, c.vk, c.shift);
        EXPECT_EQ(GetFocus(), Item(c.to)) << "from " << c.from << " key " << c.vk << (c.shift ? " with Shift" : "");
    }
    EXPECT_EQ(GetNextDlgTabItem(dlg, nullptr, FALSE), Item(1));
    EXPECT_EQ(GetNextDlgTabItem(dlg, nullptr, TRUE), Item(8));
    EXPECT_EQ(GetNextDlgGroupItem(dlg, Item(8), FALSE), Item(5));
}

TEST_F(NavigationTest, TheKeysNeverReachTheControlItMovesFrom) {
    SetFocus(Item(1));
    MessageLog::Get().Clear();
    PressKey(dlg, VK_TAB);
    // Tab on control 1: only the focus change and the key's release
    static const std::vector<Expected> expected = {
        {"dlg", WM_NEXTDLGCTL, kSent | kWParam | kLParam, 0, 0},
        {"c1", WM_KILLFOCUS, kSent, 0, 0},
        {"c2", WM_SETFOCUS, kSent, 0, 0},
        {"c2", WM_KEYUP, kPosted | kWParam, VK_TAB, 0},
    };
    EXPECT_SEQUENCE(expected, "Tab");
}

TEST_F(NavigationTest, AControlClaimingArrowsGetsThemAndOneClaimingTabGetsTab) {
    DialogCodes()[2] = DLGC_WANTARROWS;
    DialogCodes()[5] = DLGC_WANTTAB;
    SetFocus(Item(2));
    MessageLog::Get().Clear();
    PressKey(dlg, VK_DOWN);
    PressKey(dlg, VK_TAB);  // arrows claimed, Tab is not: it moves on
    SetFocus(Item(5));
    MessageLog::Get().Clear();
    PressKey(dlg, VK_TAB);
    PressKey(dlg, VK_DOWN);  // Tab claimed, the arrows are not
    EXPECT_EQ(GetFocus(), Item(6));
    // Tab then Down on control 5, which claims Tab
    static const std::vector<Expected> expected = {
        {"c5", WM_KEYDOWN, kPosted | kWParam, VK_TAB, 0},
        {"c5", WM_CHAR, kPosted | kWParam, '\t', 0},
        {"c5", WM_KEYUP, kPosted | kWParam, VK_TAB, 0},
        {"c5", WM_KILLFOCUS, kSent, 0, 0},
        {"c6", WM_SETFOCUS, kSent, 0, 0},
        {"c6", WM_KEYUP, kPosted | kWParam, VK_DOWN, 0},
    };
    EXPECT_SEQUENCE(expected, "keys on a control claiming Tab");
}

TEST_F(NavigationTest, EnterAndEscapeBecomeCommandsAndOtherKeysAreDispatched) {
    SetFocus(Item(1));
    MessageLog::Get().Clear();
    PressKey(dlg, VK_RETURN);
    PressKey(dlg, VK_ESCAPE);
    PressKey(dlg, 'A');
    // Enter, Escape and A on control 1, in a dialog without a default
    // button whose controls 1 and 2 stand for IDOK and IDCANCEL
    const std::vector<Expected> expected = {
        {"dlg", DM_GETDEFID, kSent, 0, 0},
        {"dlg", WM_COMMAND, kSent | kWParam | kLParam, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(Item(1))},
        {"c1", WM_KEYUP, kPosted | kWParam, VK_RETURN, 0},
        {"dlg", WM_COMMAND, kSent | kWParam | kLParam, MAKEWPARAM(IDCANCEL, BN_CLICKED),
         reinterpret_cast<LPARAM>(Item(2))},
        {"c1", WM_KEYUP, kPosted | kWParam, VK_ESCAPE, 0},
        {"c1", WM_KEYDOWN, kPosted | kWParam, 'A', 0},
        {"c1", WM_CHAR, kPosted | kWParam, 'a', 0},
        {"c1", WM_KEYUP, kPosted | kWParam, 'A', 0},
    };
    EXPECT_SEQUENCE(expected, "Enter, Escape, A");
}

TEST_F(NavigationTest, EnterGoesToTheDefaultButtonOrTheFocusedPushButton) {
    HWND push = CreateWindowExA(0, "Button", "Push", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 40, 20, dlg,
                                reinterpret_cast<HMENU>(40), nullptr, nullptr);
    MessageLog::Get().Name(push, "push");
    SendMessageA(dlg, DM_SETDEFID, 8, 0);
    EXPECT_EQ(SendMessageA(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(8, DC_HASDEFID));
    SetFocus(Item(1));
    MessageLog::Get().Clear();
    PressKey(dlg, VK_RETURN);
    const std::vector<Expected> toDefault = {
        {"dlg", DM_GETDEFID, kSent, 0, 0},
        {"dlg", WM_COMMAND, kSent | kWParam | kLParam, MAKEWPARAM(8, BN_CLICKED), reinterpret_cast<LPARAM>(Item(8))},
        {"c1", WM_KEYUP, kPosted | kWParam, VK_RETURN, 0},
    };
    EXPECT_SEQUENCE(toDefault, "Enter on a control that is no push button");
    SetFocus(push);
    MessageLog::Get().Clear();
    PressKey(dlg, VK_RETURN);
    const std::vector<Expected> expected = {
        {"dlg", WM_COMMAND, kSent | kWParam | kLParam, MAKEWPARAM(40, BN_CLICKED), reinterpret_cast<LPARAM>(push)},
    };
    EXPECT_SEQUENCE(expected, "Enter on a push button");
}

TEST_F(NavigationTest, MessagesOfOtherWindowsAreLeftToTheCaller) {
    HWND other = MakeTop("other", 300, 300, 50, 50);
    MSG msg{other, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_FALSE(IsDialogMessageA(dlg, &msg));
    MSG none{nullptr, WM_USER, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(IsDialogMessageA(dlg, &none));
    MSG mine{Item(1), WM_USER, 3, 4, 0, {0, 0}};
    MessageLog::Get().Clear();
    EXPECT_TRUE(IsDialogMessageA(dlg, &mine));
    static const std::vector<Expected> expected = {
        {"c1", WM_USER, kPosted | kWParam | kLParam, 3, 4},
    };
    EXPECT_SEQUENCE(expected, "a message of a control, through IsDialogMessageA");
}

}  // namespace
}  // namespace dialogtest
