// The non-client area: the host's frame and the menu bar between a top-level
// window's outer rectangle and its client area.
#include <gtest/gtest.h>

#include "kvtest.h"
#include "msg_log.h"

namespace {

LRESULT CALLBACK HitProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A window whose user data is 1 answers HTTRANSPARENT, as a group box does.
    if (msg == WM_NCHITTEST && GetWindowLongPtrA(wnd, GWLP_USERDATA) == 1) return HTTRANSPARENT;
    usertest::MessageLog::Get().Add(wnd, msg, wParam, lParam);
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

class NonClientTest : public testing::Test {
protected:
    void SetUp() override {
        KvTestResetHost(800, 600);
        usertest::MessageLog::Get().Reset();
        WNDCLASSA wc{};
        wc.lpfnWndProc = HitProc;
        wc.lpszClassName = "NcProbe";
        ASSERT_NE(RegisterClassA(&wc), 0);
    }
    void TearDown() override { KvTestResetHost(0, 0); }

    // A fake, non-null menu is enough for the frame's layout.
    HWND Top(bool withMenu, int x = 100, int y = 50, int w = 200, int h = 150) {
        return CreateWindowExA(0, "NcProbe", "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, w, h, nullptr,
                               withMenu ? reinterpret_cast<HMENU>(0x5678) : nullptr, nullptr, nullptr);
    }
};

struct FrameCase {
    const char *name;
    RECT insets;
    bool menu;
};
const FrameCase kFrames[] = {
    {"no frame, no menu", {0, 0, 0, 0}, false},
    {"no frame, a menu", {0, 0, 0, 0}, true},
    {"a manager's frame, a menu", {4, 23, 4, 4}, true},
};

TEST_F(NonClientTest, ClientAreaLiesInsideTheFrameAndTheMenuBar) {
    for (const FrameCase &c : kFrames) {
        SCOPED_TRACE(c.name);
        KvTestSetFrameInsets(c.insets.left, c.insets.top, c.insets.right, c.insets.bottom);
        HWND top = Top(c.menu);
        ASSERT_NE(top, nullptr);
        int menu = c.menu ? GetSystemMetrics(SM_CYMENU) : 0;
        RECT window, client;
        GetWindowRect(top, &window);
        GetClientRect(top, &client);
        EXPECT_EQ(window.left, 100);
        EXPECT_EQ(window.top, 50);
        EXPECT_EQ(window.right, 300);
        EXPECT_EQ(window.bottom, 200);
        EXPECT_EQ(client.right, 200 - c.insets.left - c.insets.right);
        EXPECT_EQ(client.bottom, 150 - c.insets.top - c.insets.bottom - menu);
        POINT origin{0, 0};
        ClientToScreen(top, &origin);
        EXPECT_EQ(origin.x, 100 + c.insets.left);
        EXPECT_EQ(origin.y, 50 + c.insets.top + menu);
        // AdjustWindowRectEx gives back the window rectangle.
        RECT adjusted{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
        AdjustWindowRectEx(&adjusted, WS_OVERLAPPEDWINDOW, c.menu, 0);
        EXPECT_TRUE(EqualRect(&adjusted, &window));
        DestroyWindow(top);
    }
}

// Moving a window to its own rectangle changes nothing, with any frame.
TEST_F(NonClientTest, MovingAWindowToItsOwnRectangleChangesNothing) {
    for (const FrameCase &c : kFrames) {
        SCOPED_TRACE(c.name);
        KvTestSetFrameInsets(c.insets.left, c.insets.top, c.insets.right, c.insets.bottom);
        HWND top = Top(c.menu);
        RECT before, clientBefore, after, clientAfter;
        GetWindowRect(top, &before);
        GetClientRect(top, &clientBefore);
        MoveWindow(top, before.left, before.top, before.right - before.left, before.bottom - before.top, FALSE);
        GetWindowRect(top, &after);
        GetClientRect(top, &clientAfter);
        EXPECT_TRUE(EqualRect(&before, &after));
        EXPECT_TRUE(EqualRect(&clientBefore, &clientAfter));
        WINDOWPLACEMENT wp{};
        wp.length = sizeof wp;
        ASSERT_TRUE(GetWindowPlacement(top, &wp));
        EXPECT_TRUE(EqualRect(&wp.rcNormalPosition, &before));
        DestroyWindow(top);
    }
}

TEST_F(NonClientTest, HitTestNamesTheMenuBarTheClientAreaAndNowhere) {
    HWND top = Top(true);
    int menu = GetSystemMetrics(SM_CYMENU);
    struct Hit {
        POINT screen;
        LRESULT expected;
    };
    const Hit kHits[] = {
        {{150, 50}, HTMENU},
        {{150, 50 + menu - 1}, HTMENU},
        {{150, 50 + menu}, HTCLIENT},
        {{299, 199}, HTCLIENT},
        {{300, 100}, HTNOWHERE},
    };
    for (const Hit &h : kHits) {
        EXPECT_EQ(SendMessageA(top, WM_NCHITTEST, 0, MAKELPARAM(h.screen.x, h.screen.y)), h.expected)
            << h.screen.x << "," << h.screen.y;
    }
}

// A click on the menu bar is a non-client click with HTMENU; a click in the
// client area is an ordinary one.
TEST_F(NonClientTest, ClicksOnTheMenuBarAreNonClientMessages) {
    HWND top = Top(true);
    KvTestPump();
    usertest::MessageLog::Get().Ignore({WM_SETCURSOR, WM_MOUSEACTIVATE, WM_PAINT, WM_NCPAINT, WM_ERASEBKGND});
    usertest::MessageLog::Get().Name(top, "top");
    usertest::MessageLog::Get().Clear();
    KvTestMouseDown(150, 55);
    KvTestMouseUp(150, 55);
    KvTestMouseDown(150, 120);
    KvTestPump();
    using usertest::Expected;
    using usertest::kSent;
    using usertest::kPosted;
    using usertest::kWParam;
    // a click on the menu bar, then one in the client area
    static const std::vector<Expected> kClicks = {
        {"top", WM_NCLBUTTONDOWN, kPosted | kWParam, HTMENU, 0},
        {"top", WM_NCLBUTTONUP, kPosted | kWParam, HTMENU, 0},
        {"top", WM_LBUTTONDOWN, kPosted, 0, 0},
    };
    EXPECT_SEQUENCE(kClicks, "clicks on the menu bar and the client area");
}

// A child that answers HTTRANSPARENT lets the mouse through to the sibling
// under it.
TEST_F(NonClientTest, ATransparentChildPassesTheMouseToTheSiblingBelow) {
    HWND top = Top(false);
    HWND frame = CreateWindowExA(0, "NcProbe", "frame", WS_CHILD | WS_VISIBLE, 0, 0, 150, 100, top, nullptr,
                                 nullptr, nullptr);
    SetWindowLongPtrA(frame, GWLP_USERDATA, 1);
    HWND inside = CreateWindowExA(0, "NcProbe", "inside", WS_CHILD | WS_VISIBLE, 20, 20, 30, 30, top, nullptr,
                                  nullptr, nullptr);
    usertest::MessageLog::Get().Name(inside, "inside");
    usertest::MessageLog::Get().Name(top, "top");
    KvTestPump();
    usertest::MessageLog::Get().Ignore({WM_SETCURSOR, WM_MOUSEACTIVATE, WM_PAINT, WM_ERASEBKGND});
    usertest::MessageLog::Get().Clear();
    POINT p{25, 25};
    ClientToScreen(top, &p);
    KvTestMouseDown(p.x, p.y);
    POINT q{100, 80};
    ClientToScreen(top, &q);
    KvTestMouseDown(q.x, q.y);
    KvTestPump();
    using usertest::Expected;
    using usertest::kPosted;
    using usertest::kLParam;
    // a click inside the frame on the control, then on the frame's empty part
    static const std::vector<Expected> kThrough = {
        {"inside", WM_LBUTTONDOWN, kPosted | kLParam, 0, MAKELPARAM(5, 5)},
        {"top", WM_LBUTTONDOWN, kPosted | kLParam, 0, MAKELPARAM(100, 80)},
    };
    EXPECT_SEQUENCE(kThrough, "clicks through a transparent frame");
    EXPECT_EQ(WindowFromPoint(p), inside);
}

// While a window is disabled (a box is up), the user cannot close or
// minimise it, and activating it activates the box.
TEST_F(NonClientTest, ADisabledWindowRefusesCloseAndMinimiseAndHandsActivationToItsBox) {
    HWND owner = Top(false);
    HWND box = CreateWindowExA(0, "NcProbe", "box", WS_POPUP | WS_VISIBLE, 150, 80, 80, 40, owner, nullptr,
                               nullptr, nullptr);
    EnableWindow(owner, FALSE);
    KvTestActivate(nullptr);
    KvTestPump();
    usertest::MessageLog::Get().Name(owner, "owner");
    usertest::MessageLog::Get().Clear();
    KvTestRequestClose(owner);
    KvTestIconify(owner, TRUE);
    KvTestActivate(owner);
    KvTestPump();
    EXPECT_TRUE(IsWindow(owner));
    EXPECT_FALSE(IsIconic(owner));
    EXPECT_EQ(GetActiveWindow(), box);
    for (const auto &e : usertest::MessageLog::Get().Entries()) {
        EXPECT_NE(e.message, static_cast<UINT>(WM_CLOSE));
        EXPECT_NE(e.message, static_cast<UINT>(WM_SYSCOMMAND));
    }
}

// Owned pop-ups go with their owner when it is minimised and come back when
// it is restored; one hidden by the program stays hidden.
TEST_F(NonClientTest, OwnedPopupsFollowTheirOwnersMinimiseAndRestore) {
    HWND owner = Top(false);
    HWND shown = CreateWindowExA(0, "NcProbe", "shown", WS_POPUP | WS_VISIBLE, 150, 80, 80, 40, owner, nullptr,
                                 nullptr, nullptr);
    HWND hidden = CreateWindowExA(0, "NcProbe", "hidden", WS_POPUP, 150, 80, 80, 40, owner, nullptr, nullptr,
                                  nullptr);
    ShowWindow(owner, SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowVisible(hidden));
    ShowWindow(owner, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowVisible(hidden));
}

// The menu bar is drawn by WM_NCPAINT before the client area is painted.
TEST_F(NonClientTest, TheMenuBarIsPaintedBeforeTheClientArea) {
    HWND top = Top(true);
    usertest::MessageLog::Get().Name(top, "top");
    usertest::MessageLog::Get().Ignore({WM_ERASEBKGND});
    usertest::MessageLog::Get().Clear();
    KvTestPump();
    using usertest::Expected;
    using usertest::kSent;
    using usertest::kPosted;
    // the first paint of a window with a menu
    static const std::vector<Expected> kFirstPaint = {
        {"top", WM_PAINT, kPosted, 0, 0},
        {"top", WM_NCPAINT, kSent, 0, 0},
    };
    EXPECT_SEQUENCE(kFirstPaint, "first paint");
}

}  // namespace
