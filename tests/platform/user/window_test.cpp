// Windows: creation and destruction sequences, the tree, window longs and
// extra bytes, coordinates, moving and showing.
#include "msg_log.h"

namespace usertest {
namespace {

using WindowTest = UserTest;

TEST_F(WindowTest, CreatingAVisibleTopLevelWindowCreatesShowsAndActivatesIt) {
    HWND top = MakeTop("top", 10, 20, 200, 100);
    ASSERT_NE(top, nullptr);
    // Creation sends the non-client and create messages first. WM_SIZE and WM_MOVE report the
    // client size of 200 by 100 and the position (10, 20). The window is then shown, and, being
    // the first visible top-level window, it activates the program and takes the focus.
    static const std::vector<Expected> kCreateTop = {
        {"top", WM_NCCREATE, kSent, 0, 0},
        {"top", WM_NCCALCSIZE, kSent, 0, 0},
        {"top", WM_CREATE, kSent, 0, 0},
        {"top", WM_SIZE, kSent | kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(200, 100)},
        {"top", WM_MOVE, kSent | kLParam, 0, MAKELPARAM(10, 20)},
        {"top", WM_SHOWWINDOW, kSent | kWParam, TRUE, 0},
        {"top", WM_WINDOWPOSCHANGING, kSent, 0, 0},
        {"top", WM_WINDOWPOSCHANGED, kSent, 0, 0},
        {"top", WM_ACTIVATEAPP, kSent | kWParam, TRUE, 0},
        {"top", WM_NCACTIVATE, kSent | kWParam, TRUE, 0},
        {"top", WM_ACTIVATE, kSent | kWParam | kLParam, WA_ACTIVE, 0},
        {"top", WM_SETFOCUS, kSent | kWParam, 0, 0},
    };
    EXPECT_SEQUENCE(kCreateTop, "create a visible top-level window");
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), top);
    EXPECT_TRUE(IsWindowVisible(top));
}

// A child gets the same creation and showing messages as a top-level window but no activation, so
// the focus stays on top.
TEST_F(WindowTest, CreatingAVisibleChildShowsItWithoutActivation) {
    HWND top = MakeTop("top", 0, 0, 200, 100);
    MessageLog::Get().Clear();
    // The 7 becomes the control ID, which GetDlgItem then looks up under the parent.
    HWND child = MakeChild("child", top, 7, 5, 6, 30, 40);
    ASSERT_NE(child, nullptr);
    static const std::vector<Expected> kCreateChild = {
        {"child", WM_NCCREATE, kSent, 0, 0},
        {"child", WM_NCCALCSIZE, kSent, 0, 0},
        {"child", WM_CREATE, kSent, 0, 0},
        {"child", WM_SIZE, kSent | kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(30, 40)},
        {"child", WM_MOVE, kSent | kLParam, 0, MAKELPARAM(5, 6)},
        {"child", WM_SHOWWINDOW, kSent | kWParam, TRUE, 0},
        {"child", WM_WINDOWPOSCHANGING, kSent, 0, 0},
        {"child", WM_WINDOWPOSCHANGED, kSent, 0, 0},
    };
    EXPECT_SEQUENCE(kCreateChild, "create a visible child");
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    EXPECT_EQ(GetDlgItem(top, 7), child);
    EXPECT_EQ(GetFocus(), top);
}

// During WM_CREATE the style lacks WS_VISIBLE, since showing follows creation, while other style
// bits are already present. The CREATESTRUCT passed to WM_CREATE carries the creation arguments,
// and the extra bytes start at zero.
TEST_F(WindowTest, StyleDuringCreateLacksVisibleAndCreateStructCarriesTheArguments) {
    struct Seen {
        LONG styleAtCreate = 0;
        CREATESTRUCTA cs{};
        int extra = -1;
    };
    // Static so that the captureless procedure can write to it; it is reset because a static
    // outlives one run of the test.
    static Seen seen;
    seen = Seen{};
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (msg == WM_CREATE) {
            seen.styleAtCreate = GetWindowLongA(wnd, GWL_STYLE);
            seen.cs = *reinterpret_cast<CREATESTRUCTA *>(lParam);
            seen.extra = GetWindowLongA(wnd, 0);
        }
        return DefWindowProcA(wnd, msg, wParam, lParam);
    };
    wc.cbWndExtra = 4;
    wc.lpszClassName = "CreateProbe";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND top = MakeTop("top", 0, 0, 100, 100);
    int param = 0;
    // The class name is given in lower case, so the lookup ignores case. The low style bit 1 is
    // passed to show that bits other than WS_VISIBLE are already set at create time.
    HWND child = CreateWindowExA(0, "createprobe", "title", WS_CHILD | WS_VISIBLE | 1, 3, 4, 50, 60, top,
                                 reinterpret_cast<HMENU>(42), nullptr, &param);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(seen.styleAtCreate & WS_VISIBLE, 0);
    EXPECT_EQ(seen.styleAtCreate & 1, 1);
    EXPECT_EQ(seen.cs.lpCreateParams, &param);
    EXPECT_EQ(seen.cs.hwndParent, top);
    EXPECT_EQ(seen.cs.x, 3);
    EXPECT_EQ(seen.cs.cy, 60);
    EXPECT_EQ(seen.extra, 0);
    EXPECT_NE(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE, 0);
    char text[16];
    // The count returned leaves out the terminating zero.
    EXPECT_EQ(GetWindowTextA(child, text, sizeof text), 5);
    EXPECT_STREQ(text, "title");
}

// Three ways to fail: an unknown class, WS_CHILD with no parent, and a WM_CREATE handler returning
// -1.
TEST_F(WindowTest, CreateFailsForUnknownClassMissingParentOrARefusingProcedure) {
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateWindowExA(0, kLoggingClass, "", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        MessageLog::Get().Add(wnd, msg, wParam, lParam);
        return msg == WM_CREATE ? -1 : DefWindowProcA(wnd, msg, wParam, lParam);
    };
    wc.lpszClassName = "Refuser";
    ASSERT_NE(RegisterClassA(&wc), 0);
    MessageLog::Get().Clear();
    HWND wnd = CreateWindowExA(0, "Refuser", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(wnd, nullptr);
    const auto &log = MessageLog::Get().Entries();
    // The refused window gets WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE, then WM_DESTROY and
    // WM_NCDESTROY, with no size or show messages, and its handle is dead afterwards.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[1].message, static_cast<UINT>(WM_NCCALCSIZE));
    EXPECT_EQ(log[3].message, static_cast<UINT>(WM_DESTROY));
    EXPECT_EQ(log[4].message, static_cast<UINT>(WM_NCDESTROY));
    EXPECT_FALSE(IsWindow(log[0].window));
}

TEST_F(WindowTest, DestroyWindowSendsDestroyParentsFirstAndNcDestroyChildrenFirst) {
    HWND top = MakeTop("top", 0, 0, 200, 100, 0);  // hidden: no hiding messages
    HWND a = MakeChild("a", top, 1, 0, 0, 10, 10);
    HWND b = MakeChild("b", a, 2, 0, 0, 5, 5);
    // A timer and a posted message on the grandchild check that destruction removes both, which
    // the empty log after 500 ms confirms.
    SetTimer(b, 1, 100, nullptr);
    PostMessageA(b, WM_USER, 0, 0);
    MessageLog::Get().Clear();
    EXPECT_TRUE(DestroyWindow(top));
    // WM_DESTROY goes down the tree from top, and WM_NCDESTROY comes back up from the deepest
    // window.
    static const std::vector<Expected> kDestroy = {
        {"top", WM_DESTROY, kSent, 0, 0}, {"a", WM_DESTROY, kSent, 0, 0},   {"b", WM_DESTROY, kSent, 0, 0},
        {"b", WM_NCDESTROY, kSent, 0, 0}, {"a", WM_NCDESTROY, kSent, 0, 0}, {"top", WM_NCDESTROY, kSent, 0, 0},
    };
    EXPECT_SEQUENCE(kDestroy, "destroy a hidden window with a child and a grandchild");
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(b));
    MessageLog::Get().Clear();
    KvTestRunFor(500);
    EXPECT_TRUE(MessageLog::Get().Entries().empty()) << "a destroyed window's timer or posted message survived";
    // A second destroy of a handle already gone returns FALSE.
    EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(WindowTest, DestroyingTheActiveWindowHidesItAndDeactivatesTheProgram) {
    HWND top = MakeTop("top", 0, 0, 200, 100);
    MessageLog::Get().Clear();
    DestroyWindow(top);
    // Destroying the visible active window first hides it. It then loses activation in the reverse
    // of the creation order, the program last, and loses the focus before the destroy messages.
    static const std::vector<Expected> kDestroyActive = {
        {"top", WM_WINDOWPOSCHANGING, kSent, 0, 0},
        {"top", WM_WINDOWPOSCHANGED, kSent, 0, 0},
        {"top", WM_NCACTIVATE, kSent | kWParam, FALSE, 0},
        {"top", WM_ACTIVATE, kSent | kWParam | kLParam, WA_INACTIVE, 0},
        {"top", WM_ACTIVATEAPP, kSent | kWParam, FALSE, 0},
        {"top", WM_KILLFOCUS, kSent | kWParam, 0, 0},
        {"top", WM_DESTROY, kSent, 0, 0},
        {"top", WM_NCDESTROY, kSent, 0, 0},
    };
    EXPECT_SEQUENCE(kDestroyActive, "destroy the only, active window");
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(WindowTest, DestroyingAWindowActivatesItsOwner) {
    HWND main = MakeTop("main", 0, 0, 200, 100);
    HWND popup = CreateWindowExA(0, kLoggingClass, "popup", WS_POPUP | WS_VISIBLE, 50, 50, 50, 50, main, nullptr,
                                 nullptr, nullptr);
    MessageLog::Get().Name(popup, "popup");
    // A new visible popup takes the activation. GetParent returns its owner, since a popup has no
    // parent.
    EXPECT_EQ(GetActiveWindow(), popup);
    EXPECT_EQ(GetParent(popup), main);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
    DestroyWindow(popup);
    // When the popup goes, the activation and the focus return to its owner.
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
    // Destroying the owner takes the windows it owns with it.
    HWND popup2 = CreateWindowExA(0, kLoggingClass, "popup2", WS_POPUP, 0, 0, 5, 5, main, nullptr, nullptr, nullptr);
    DestroyWindow(main);
    EXPECT_FALSE(IsWindow(popup2));
}

TEST_F(WindowTest, WindowLongsAndExtraBytes) {
    HWND top = MakeTop("top", 0, 0, 100, 100);
    HWND child = MakeChild("child", top, 12, 0, 0, 10, 10);
    // The 8 extra bytes of the logging class hold two longs, at offsets 0 and 4. SetWindowLong
    // returns the previous value, which starts at 0.
    EXPECT_EQ(SetWindowLongA(child, 0, 0x12345678), 0);
    EXPECT_EQ(GetWindowLongA(child, 0), 0x12345678);
    EXPECT_EQ(SetWindowLongA(child, 4, -5), 0);
    EXPECT_EQ(GetWindowLongA(child, 4), -5);
    // A WORD read at offset 0 gives the low half, 0x5678, so the longs are stored low byte first.
    EXPECT_EQ(GetWindowWord(child, 0), 0x5678);
    // Past the class's 8 extra bytes nothing is read or written.
    EXPECT_EQ(GetWindowLongA(child, 5), 0);
    EXPECT_EQ(SetWindowLongA(child, 8, 1), 0);
    // A negative offset that is none of the GWL_ constants also reads 0.
    EXPECT_EQ(GetWindowLongA(child, -100), 0);
    EXPECT_EQ(GetWindowLongA(child, GWL_ID), 12);
    // Setting GWL_ID returns the old ID, 12, and the new one is what GetDlgCtrlID reports.
    EXPECT_EQ(SetWindowLongA(child, GWL_ID, 13), 12);
    EXPECT_EQ(GetDlgCtrlID(child), 13);
    EXPECT_EQ(reinterpret_cast<HINSTANCE>(static_cast<LONG_PTR>(GetWindowLongA(child, GWL_HINSTANCE))),
              GetModuleHandleA(nullptr));
    EXPECT_EQ(GetWindowLongA(child, GWL_STYLE), static_cast<LONG>(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&LoggingProc));
    EXPECT_EQ(GetWindowLongA(child, GWL_WNDPROC), 0) << "an address does not fit a LONG";
    EXPECT_EQ(GetWindowLongA(nullptr, GWL_STYLE), 0);
    char name[32];
    EXPECT_EQ(GetClassNameA(child, name, sizeof name), static_cast<int>(strlen(kLoggingClass)));
    EXPECT_STREQ(name, kLoggingClass);
    // A 5-byte buffer takes 4 characters and the terminator; the count returned is the 4
    // characters copied.
    EXPECT_EQ(GetClassNameA(child, name, 5), 4);
    EXPECT_STREQ(name, "User");
}

// A name already registered is refused, as is a negative extra-byte count. Class names are found
// without regard to case, a window can be created from the returned atom, and unregistering fails
// while a window of the class still exists.
TEST_F(WindowTest, ClassesRegisterOnceAndUnregisterWhenUnused) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = kLoggingClass;
    wc.hInstance = GetModuleHandleA(nullptr);
    EXPECT_EQ(RegisterClassA(&wc), 0) << "the fixture registered it already";
    wc.lpszClassName = "Other";
    wc.cbWndExtra = -1;
    EXPECT_EQ(RegisterClassA(&wc), 0);
    wc.cbWndExtra = 4;
    ATOM atom = RegisterClassA(&wc);
    EXPECT_NE(atom, 0);
    WNDCLASSA info{};
    EXPECT_TRUE(GetClassInfoA(nullptr, "OTHER", &info));
    EXPECT_EQ(info.cbWndExtra, 4);
    HWND wnd = CreateWindowExA(0, MAKEINTATOM(atom), "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(UnregisterClassA("Other", GetModuleHandleA(nullptr)));
    DestroyWindow(wnd);
    EXPECT_TRUE(UnregisterClassA("Other", GetModuleHandleA(nullptr)));
}

TEST_F(WindowTest, ChildCoordinatesFollowTheirAncestors) {
    HWND top = MakeTop("top", 100, 50, 300, 200);
    HWND a = MakeChild("a", top, 1, 10, 20, 100, 100);
    HWND b = MakeChild("b", a, 2, 3, 4, 12, 110);
    RECT r;
    // Screen positions add up the ancestors' offsets: 100 + 10 + 3 = 113 and 50 + 20 + 4 = 74. The
    // bottom, 74 + 110 = 184, reaches past a's 100-pixel height, since the window rectangle is not
    // clipped to the parent.
    GetWindowRect(b, &r);
    EXPECT_EQ(r.left, 113);
    EXPECT_EQ(r.top, 74);
    EXPECT_EQ(r.right, 125);
    EXPECT_EQ(r.bottom, 184);
    GetClientRect(b, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 12);
    EXPECT_EQ(r.bottom, 110);
    POINT p{0, 0};
    ClientToScreen(b, &p);
    EXPECT_EQ(p.x, 113);
    EXPECT_EQ(p.y, 74);
    // Back into top's client coordinates: 113 - 100 = 13 and 74 - 50 = 24.
    ScreenToClient(top, &p);
    EXPECT_EQ(p.x, 13);
    EXPECT_EQ(p.y, 24);
    POINT q{1, 1};
    // b's point (1, 1) lies at (13 + 1, 24 + 1) in top.
    MapWindowPoints(b, top, &q, 1);
    EXPECT_EQ(q.x, 14);
    EXPECT_EQ(q.y, 25);
    EXPECT_TRUE(IsChild(top, b));
    EXPECT_FALSE(IsChild(b, top));
    EXPECT_EQ(GetWindow(top, GW_CHILD), a);
    HWND c = MakeChild("c", top, 3, 200, 0, 10, 10);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c) << "children stack up in creation order";
    // (205, 5) falls in c, which spans x 200 to 210. (150, 150) lies beyond a, which covers 10 to
    // 110 across and 20 to 120 down, so no child holds it and top itself is returned.
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{205, 5}), c);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{150, 150}), top);
    // Screen (115, 80) is (15, 30) in top, (5, 10) in a, and inside b at (3, 4) of size 12 by 110,
    // so the deepest window, b, is found.
    EXPECT_EQ(WindowFromPoint(POINT{115, 80}), b);
}

TEST_F(WindowTest, MovingAChildSendsPositionMessagesAndRepaintsBothPlaces) {
    HWND top = MakeTop("top", 0, 0, 200, 100);
    HWND child = MakeChild("child", top, 1, 10, 10, 20, 20);
    KvTestPump();
    MessageLog::Get().Ignore({WM_ERASEBKGND});
    MessageLog::Get().Clear();
    EXPECT_TRUE(MoveWindow(child, 50, 10, 20, 30, TRUE));
    // Moving sends the position-changing, non-client size and position-changed messages, and then
    // WM_MOVE and WM_SIZE with the new place (50, 10) and size 20 by 30.
    static const std::vector<Expected> kMove = {
        {"child", WM_WINDOWPOSCHANGING, kSent, 0, 0},
        {"child", WM_NCCALCSIZE, kSent, 0, 0},
        {"child", WM_WINDOWPOSCHANGED, kSent, 0, 0},
        {"child", WM_MOVE, kSent | kLParam, 0, MAKELPARAM(50, 10)},
        {"child", WM_SIZE, kSent | kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(20, 30)},
    };
    EXPECT_SEQUENCE(kMove, "move and size a child");
    RECT update;
    // The child's old place, x 10 to 30, is left to top to repaint, and the child is invalid over
    // its whole new 20 by 30 client area.
    EXPECT_TRUE(GetUpdateRect(top, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.right, 30) << "the parent repaints where the child was";
    EXPECT_TRUE(GetUpdateRect(child, &update, FALSE));
    EXPECT_EQ(update.bottom, 30) << "the child repaints whole at its new place";
}

TEST_F(WindowTest, HidingAChildWithTheFocusGivesTheFocusToItsParent) {
    HWND top = MakeTop("top", 0, 0, 200, 100);
    HWND child = MakeChild("child", top, 1, 10, 10, 20, 20);
    SetFocus(child);
    // ShowWindow returns whether the window was visible before the call. So hiding the shown child
    // returns TRUE, and showing it again returns FALSE.
    EXPECT_TRUE(ShowWindow(child, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_EQ(GetFocus(), top);
    EXPECT_FALSE(ShowWindow(child, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(WindowTest, MinimisingAndRestoringReportSizesAndTheIconicState) {
    HWND top = MakeTop("top", 0, 0, 200, 100);
    // Activation and position messages are left out of the log so that only the two size reports
    // are compared.
    MessageLog::Get().Ignore({WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_SETFOCUS, WM_KILLFOCUS,
                              WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED});
    MessageLog::Get().Clear();
    // Minimising reports SIZE_MINIMIZED with a zero size and leaves no window active. Restoring
    // reports the old 200 by 100 and activates top again.
    ShowWindow(top, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(top));
    EXPECT_EQ(GetActiveWindow(), nullptr) << "no other window of ours takes the activation";
    ShowWindow(top, SW_RESTORE);
    EXPECT_FALSE(IsIconic(top));
    EXPECT_EQ(GetActiveWindow(), top);
    static const std::vector<Expected> kIconic = {
        {"top", WM_SIZE, kSent | kWParam | kLParam, SIZE_MINIMIZED, 0},
        {"top", WM_SIZE, kSent | kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(200, 100)},
    };
    EXPECT_SEQUENCE(kIconic, "minimise, then restore");
}

TEST_F(WindowTest, TheWindowManagerMinimisesAndRestoresThroughTheQueue) {
    HWND top = MakeTop("top", 0, 0, 200, 100);
    // The iconify request waits in the queue and is only acted on when the pump takes it.
    KvTestIconify(top, TRUE);
    EXPECT_FALSE(IsIconic(top)) << "nothing happens before the loop takes the event";
    KvTestPump();
    EXPECT_TRUE(IsIconic(top));
    KvTestIconify(top, FALSE);
    KvTestPump();
    EXPECT_FALSE(IsIconic(top));
    EXPECT_EQ(GetActiveWindow(), top);
}

TEST_F(WindowTest, FindWindowMatchesClassWithoutCaseAndTitleExactly) {
    HWND top = MakeTop("Mixer Title", 0, 0, 10, 10, 0);
    // The class name matches regardless of case while the title must match exactly; a null for
    // either matches any.
    EXPECT_EQ(FindWindowA("usertestlogger", "Mixer Title"), top);
    EXPECT_EQ(FindWindowA(kLoggingClass, nullptr), top);
    EXPECT_EQ(FindWindowA(nullptr, "Mixer Title"), top);
    EXPECT_EQ(FindWindowA(kLoggingClass, "mixer title"), nullptr);
    EXPECT_EQ(FindWindowA("Nothing", nullptr), nullptr);
}

TEST_F(WindowTest, AnotherProgramsWindowCanBeFoundRestoredAndActivated) {
    // The foreign window is registered as already minimised. Its class is then found without
    // regard to case.
    int id = KvTestAddForeignWindow("DE16VUda", "Other Copy", TRUE);
    HWND other = FindWindowA("de16vuda", "Other Copy");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(IsIconic(other));
    EXPECT_TRUE(ShowWindow(other, SW_RESTORE));
    EXPECT_TRUE(SetForegroundWindow(other));
    int activations = 0;
    BOOL iconic = TRUE;
    ASSERT_TRUE(KvTestForeignWindowState(id, &activations, &iconic));
    // The restore and SetForegroundWindow together leave two activations recorded, and the window
    // is no longer iconic.
    EXPECT_EQ(activations, 2);
    EXPECT_FALSE(iconic);
    EXPECT_FALSE(IsIconic(other));
    // The window belongs to another program, so it cannot be destroyed or posted to from here.
    EXPECT_FALSE(DestroyWindow(other));
    EXPECT_FALSE(PostMessageA(other, WM_CLOSE, 0, 0));
}

}  // namespace
}  // namespace usertest
