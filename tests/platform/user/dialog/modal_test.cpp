// Modal boxes: MessageBoxA as a window over its owner, and DialogBoxParamA.
// Input is pressed from inside the nested loop, by a timer or a posted
// message handled by the owner, as a user would while the box is up.
#include <functional>

#include "dialog_test_support.h"

namespace dialogtest {
namespace {

using usertest::Expected;
using usertest::kPosted;
using usertest::kSent;
using usertest::kWParam;
using usertest::MessageLog;

// Class name that SetUp registers for the owner window of every box in these tests.
constexpr const char *kOwnerClass = "BoxOwner";

// What the owner does with a message besides logging the ones below.
std::function<void(HWND, UINT, WPARAM)> &OnOwnerMessage() {
    // One function-local static is shared by OwnerProc and the tests. Lambdas stored here capture
    // test locals by reference, so TearDown resets it to nullptr before those locals are gone.
    static std::function<void(HWND, UINT, WPARAM)> action;
    return action;
}

// Logs only these five messages for the owner, which is why the expected sequences name no other
// owner traffic. Every message, logged or not, then goes to the current action and finally to
// DefWindowProcA.
LRESULT CALLBACK OwnerProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ACTIVATE:
    case WM_ENABLE:
    case WM_CANCELMODE:
    case WM_TIMER:
    case WM_USER:
        MessageLog::Get().Add(wnd, msg, wParam, lParam);
        break;
    default:
        break;
    }
    // The action runs after logging, so a sequence sees the message before whatever the action
    // causes. For example, WM_TIMER is logged before the Enter press that ends the box.
    if (OnOwnerMessage()) OnOwnerMessage()(wnd, msg, wParam);
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

// Each key goes down and up before the next key starts, so {VK_TAB, VK_SPACE} is Tab pressed and
// released, then Space.
void Press(std::initializer_list<UINT> keys) {
    for (UINT vk : keys) {
        KvTestKeyDown(vk);
        KvTestKeyUp(vk);
    }
}

class ModalTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        WNDCLASSA wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = kOwnerClass;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        ASSERT_NE(RegisterClassA(&wc), 0);
        // The owner is visible and top-level. The child created next has id 7 and is the window
        // the tests pass to MessageBoxA as if it were the owner.
        owner = CreateWindowExA(0, kOwnerClass, "owner", WS_OVERLAPPED | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                                nullptr, nullptr, nullptr);
        MessageLog::Get().Name(owner, "owner");
        child = MakeChild("child", owner, 7, 10, 10, 50, 20);
        SetFocus(child);
        // Pumping before the clears keeps creation and initial focus messages out of every
        // expected sequence. It also leaves each test with the child focused, no message box hook
        // and no recorded boxes.
        KvTestPump();
        KvTestSetMessageBoxHook(nullptr, nullptr);
        KvTestClearMessageBoxes();
        MessageLog::Get().Clear();
    }
    void TearDown() override {
        // The action is reset before DialogTest::TearDown destroys windows, so nothing a finished
        // test captured runs during destruction.
        OnOwnerMessage() = nullptr;
        KvTestSetMessageBoxHook(nullptr, nullptr);
        DialogTest::TearDown();
    }
    // A timer of the owner that is due now; `action` runs when it arrives.
    void WhenTimerArrives(std::function<void()> action) {
        // Timer id 1 at 10 ms, with the clock advanced by exactly 10, is due the first time the
        // box's nested loop looks for messages. The action is installed before the box is shown,
        // so it is in place when WM_TIMER arrives.
        SetTimer(owner, 1, 10, nullptr);
        KvTestAdvanceClock(10);
        OnOwnerMessage() = [this, action](HWND, UINT msg, WPARAM) {
            if (msg != WM_TIMER) return;
            // Killing the timer before the action keeps a timer that comes due again while the box
            // closes from running the action twice.
            KillTimer(owner, 1);
            action();
        };
    }
    HWND owner = nullptr;
    HWND child = nullptr;
};

TEST_F(ModalTest, ABoxComesUpOverItsOwnerWhichKeepsGettingMessages) {
    HWND box = nullptr;
    bool ownerEnabledWhileUp = true;
    bool boxAliveAtReactivation = false;
    bool ownerEnabledAtReactivation = false;
    // Posted before the box exists, WM_USER is delivered by the box's own loop. The handler
    // therefore sees the box as the active window and the owner disabled.
    PostMessageA(owner, WM_USER, 0, 0);
    SetTimer(owner, 1, 10, nullptr);
    KvTestAdvanceClock(10);
    OnOwnerMessage() = [&](HWND, UINT msg, WPARAM wParam) {
        if (msg == WM_USER) {
            box = GetActiveWindow();
            ownerEnabledWhileUp = IsWindowEnabled(owner) != FALSE;
        } else if (msg == WM_TIMER) {
            KillTimer(owner, 1);
            Press({VK_RETURN});
        } else if (msg == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
            boxAliveAtReactivation = IsWindow(box) != FALSE;
            ownerEnabledAtReactivation = IsWindowEnabled(owner) != FALSE;
        }
    };
    // The program passes the focus window, a child, as the owner.
    EXPECT_EQ(MessageBoxA(GetFocus(), "The card does not answer.", "Mixer", MB_OK | MB_ICONEXCLAMATION), IDOK);
    // a box up over the owner while a posted message and a timer arrive
    static const std::vector<Expected> expected = {
        {"owner", WM_CANCELMODE, kSent, 0, 0},
        {"owner", WM_ACTIVATE, kSent | kWParam, WA_INACTIVE, 0},
        {"child", WM_KILLFOCUS, kSent, 0, 0},
        {"owner", WM_CANCELMODE, kSent, 0, 0},
        {"owner", WM_ENABLE, kSent | kWParam, FALSE, 0},
        {"owner", WM_USER, kPosted, 0, 0},
        {"owner", WM_TIMER, kPosted | kWParam, 1, 0},
        {"owner", WM_ENABLE, kSent | kWParam, TRUE, 0},
        {"owner", WM_ACTIVATE, kSent | kWParam, WA_ACTIVE, 0},
    };
    // The box takes activation first: the owner is deactivated and the child loses focus. Only
    // then is the owner disabled. At the end the owner is enabled again before it is reactivated,
    // so the box leaves the owner as it found it.
    EXPECT_SEQUENCE(expected, "message box");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box, owner);
    EXPECT_FALSE(ownerEnabledWhileUp);
    EXPECT_TRUE(boxAliveAtReactivation);
    EXPECT_TRUE(ownerEnabledAtReactivation);
    // Once MessageBoxA returns, the box window is destroyed and the owner is enabled and active
    // again.
    EXPECT_FALSE(IsWindow(box));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    ASSERT_EQ(KvTestMessageBoxCount(), 1);
    KVTEST_MSGBOX record{};
    ASSERT_TRUE(KvTestGetMessageBox(0, &record));
    // The record keeps the handle that was passed in, the child, even though enabling and
    // activation above act on its top-level owner.
    EXPECT_EQ(record.owner, child);
    EXPECT_STREQ(record.text, "The card does not answer.");
}

TEST_F(ModalTest, TheBoxIsOwnedByTheTopLevelCentredOnItAndCaptioned) {
    HWND box = nullptr;
    RECT boxRect{}, ownerRect{};
    char caption[32] = {};
    COLORREF iconPixel = CLR_INVALID;
    WhenTimerArrives([&] {
        box = GetActiveWindow();
        GetWindowRect(box, &boxRect);
        GetWindowTextA(box, caption, sizeof caption);
        // Sampled while the box is still up, since the Enter press below ends it and destroys the
        // window.
        iconPixel = KvTestGetClientPixel(box, 28, 16);  // the information icon's blue disc
        Press({VK_RETURN});
    });
    // The child is passed, but the box is centred on the top-level owner. Halving rounds down, so
    // an odd width puts the centres up to a pixel apart: owner 100..500 gives 300, a box at
    // 150..451 gives 300 too.
    MessageBoxA(child, "text", "DE16VUDA Error", MB_OK | MB_ICONINFORMATION);
    ASSERT_NE(box, nullptr);
    GetWindowRect(owner, &ownerRect);
    EXPECT_STREQ(caption, "DE16VUDA Error");
    EXPECT_EQ(iconPixel, RGB(0, 0, 255));
    EXPECT_NEAR((boxRect.left + boxRect.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1);
    EXPECT_NEAR((boxRect.top + boxRect.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2, 1);
}

TEST_F(ModalTest, KeysAnswerTheBoxAsItsButtonsSay) {
    struct Case {
        UINT type;
        std::vector<UINT> keys;
        int answer;
    };
    // Enter picks the default button, which is the first unless MB_DEFBUTTON2. Space picks the
    // focused button, which starts as the default, and Tab moves focus to the next button, so
    // MB_YESNO with Tab then Space gives IDNO. Escape answers only when there is a Cancel button
    // or the only button is OK.
    const Case kCases[] = {
        {MB_OK, {VK_RETURN}, IDOK},
        {MB_OK, {VK_ESCAPE}, IDOK},  // a lone OK answers Escape too
        {MB_OK, {VK_SPACE}, IDOK},
        {MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDCANCEL},
        {MB_YESNO, {VK_ESCAPE, VK_RETURN}, IDYES},  // no Cancel: Escape does nothing
        {MB_YESNO | MB_DEFBUTTON2, {VK_SPACE}, IDNO},
        {MB_YESNO, {VK_TAB, VK_SPACE}, IDNO},
        {MB_YESNOCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_RETRYCANCEL, {VK_RETURN}, IDRETRY},
    };
    for (const Case &c : kCases) {
        // The lambda keeps its own copy of the keys, because it stays stored in OnOwnerMessage
        // until the next iteration replaces it.
        const std::vector<UINT> keys = c.keys;
        WhenTimerArrives([keys] {
            for (UINT vk : keys) Press({vk});
        });
        EXPECT_EQ(MessageBoxA(owner, "question", "caption", c.type), c.answer) << "type " << c.type;
        // Drains whatever the closed box left in the queue before the next case sets up its timer.
        KvTestPump();
    }
}

TEST_F(ModalTest, AQuitEndsTheBoxAndIsPostedAgain) {
    // The quit is posted from inside the box's nested loop. MessageBoxA then returns 0 and posts
    // the quit again with its code, so the outer loop still sees 3.
    WhenTimerArrives([] { PostQuitMessage(3); });
    EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_OK), 0);
    int code = 0;
    EXPECT_TRUE(KvTestQuitPosted(&code));
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

// Presses Escape the first time the loop would wait; gives up with a quit
// if it is asked again and again.
void PressEscapeWhenIdle(DWORD, void *context) {
    // The context is the test's counter. Each time the loop would wait, the counter goes up by one
    // before it is checked.
    int &calls = *static_cast<int *>(context);
    // The first wait presses Escape, and the second and third do nothing. From the fourth on, a
    // quit is posted so a box that never ends still stops; the test expects one call and no quit.
    if (++calls == 1) {
        Press({VK_ESCAPE});
    } else if (calls > 3) {
        PostQuitMessage(1);
    }
}

TEST_F(ModalTest, TheIdleHookDrivesTheBoxWhileItsLoopWaits) {
    int calls = 0;
    // The hook points at a local counter, so it is cleared right after the box returns, before any
    // other loop could call it.
    KvTestSetIdleHook(PressEscapeWhenIdle, &calls);
    const int answer = MessageBoxA(child, "Save the settings?", "Mixer", MB_OKCANCEL | MB_ICONQUESTION);
    KvTestSetIdleHook(nullptr, nullptr);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(KvTestQuitPosted(nullptr));
}

// A hook that returns nonzero answers the box without showing a window. LetItShow returns 0, so
// the box shows normally, and it counts how often it was asked.
int CALLBACK AnswerNo(HWND, LPCSTR, LPCSTR, UINT, void *) { return IDNO; }
int CALLBACK LetItShow(HWND, LPCSTR, LPCSTR, UINT, void *calls) {
    ++*static_cast<int *>(calls);
    return 0;
}

TEST_F(ModalTest, AHookAnswersWithoutAWindowOrLetsTheBoxShow) {
    KvTestSetMessageBoxHook(AnswerNo, nullptr);
    // A hooked answer sends the owner only WM_CANCELMODE: no activation and no WM_ENABLE appear.
    EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_YESNO), IDNO);
    // a box the hook answers: only the mode of the owner ends
    static const std::vector<Expected> answered = {
        {"owner", WM_CANCELMODE, kSent, 0, 0},
    };
    EXPECT_SEQUENCE(answered, "hooked box");
    int calls = 0;
    KvTestSetMessageBoxHook(LetItShow, &calls);
    WhenTimerArrives([] { Press({VK_ESCAPE}); });
    EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(calls, 1);
    // Both boxes are recorded, the one the hook answered and the one that was shown.
    EXPECT_EQ(KvTestMessageBoxCount(), 2);
}

// A modal dialog ends itself when its posted WM_USER arrives.
struct ModalRun {
    // owner is the window to check while the dialog is up, and param echoes the lParam seen at
    // WM_INITDIALOG. ownerEnabledWhileUp starts true, so only a handler that ran and saw the owner
    // disabled makes the test pass. quit chooses PostQuitMessage(9) over EndDialog(42).
    HWND owner = nullptr;
    LPARAM param = 0;
    bool ownerEnabledWhileUp = true;
    bool activeWhileUp = false;
    bool quit = false;
};

INT_PTR CALLBACK EndingDlgProc(HWND dlg, UINT msg, WPARAM, LPARAM lParam) {
    // Set from the WM_INITDIALOG lParam and read by the WM_USER case, so one ModalRun serves one
    // dialog at a time.
    static ModalRun *run = nullptr;
    switch (msg) {
    case WM_INITDIALOG:
        run = reinterpret_cast<ModalRun *>(lParam);
        run->param = lParam;
        // The end is posted rather than done here, so it happens from inside the modal loop. By
        // then the dialog is up and active and its owner disabled, which the WM_USER case records.
        PostMessageA(dlg, WM_USER, 0, 0);
        return TRUE;
    case WM_USER:
        run->ownerEnabledWhileUp = IsWindowEnabled(run->owner) != FALSE;
        run->activeWhileUp = GetActiveWindow() == dlg;
        if (run->quit) {
            PostQuitMessage(9);
        } else {
            // 42 becomes the return value of DialogBoxParamA.
            EndDialog(dlg, 42);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

TEST_F(ModalTest, DialogBoxRunsUntilEndDialogAndGivesItsValue) {
    // A 100 x 60 captioned popup with one default OK button, registered as dialog resource 300 of
    // the null module.
    TemplateBuilder t(WS_POPUP | WS_CAPTION, 0, 0, 100, 60, "modal");
    t.Item("Button", "OK", BS_DEFPUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 10, 40, 40, 14, IDOK);
    ASSERT_TRUE(KvRegisterResource(nullptr, RT_DIALOG, MAKEINTRESOURCEA(300), t.Get(), static_cast<DWORD>(t.Bytes())));
    ModalRun run;
    run.owner = owner;
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(300), child, EndingDlgProc, reinterpret_cast<LPARAM>(&run)),
              42);
    EXPECT_EQ(run.param, reinterpret_cast<LPARAM>(&run));
    EXPECT_FALSE(run.ownerEnabledWhileUp);
    EXPECT_TRUE(run.activeWhileUp);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    // The desktop's first child is the owner again, so the dialog window was destroyed rather than
    // just hidden.
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), owner);  // the dialog is gone
    // A name with no registered resource makes DialogBoxParamA return -1.
    EXPECT_EQ(DialogBoxParamA(nullptr, "missing", owner, EndingDlgProc, 0), -1);
}

TEST_F(ModalTest, AQuitDuringADialogBoxEndsItAndIsPostedAgain) {
    TemplateBuilder t(WS_POPUP | WS_CAPTION, 0, 0, 100, 60, "modal");
    ModalRun run;
    run.owner = owner;
    run.quit = true;
    // An empty template is enough here. A quit ends the loop with a return of 0, and the quit is
    // posted again with code 9.
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.Get(), owner, EndingDlgProc, reinterpret_cast<LPARAM>(&run)), 0);
    int code = 0;
    EXPECT_TRUE(KvTestQuitPosted(&code));
    EXPECT_EQ(code, 9);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), owner);
}

}  // namespace
}  // namespace dialogtest
