// The message queue: retrieval order, sent versus posted, WM_QUIT,
// PeekMessage and its filters, and GetMessage on the headless host.
#include "msg_log.h"

namespace usertest {
namespace {

// Each test starts with a shown 100 by 100 top window and a 10 by 10 child. They are pumped once,
// so their creation and first paints are over before the log is cleared, and the log then holds
// only what the test itself causes.
class QueueTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        top = MakeTop("top", 0, 0, 100, 100);
        child = MakeChild("child", top, 1, 0, 0, 10, 10);
        KvTestPump();
        MessageLog::Get().Clear();
    }
    HWND top = nullptr;
    HWND child = nullptr;
};

TEST_F(QueueTest, PostedThenInputThenPaintThenTimers) {
    SetTimer(top, 5, 10, nullptr);
    // Advancing the clock by exactly the 10 ms interval makes timer 5 due without dispatching
    // anything.
    KvTestAdvanceClock(10);
    InvalidateRect(child, nullptr, FALSE);
    InvalidateRect(top, nullptr, FALSE);  // covers the child too
    KvTestKeyDown('A');
    PostMessageA(top, WM_USER, 1, 2);
    KvTestPump();
    // The child was invalidated before top, yet top paints first, so paints go parent before child
    // whatever the order of invalidation. The one key press yields both WM_KEYDOWN and a WM_CHAR
    // of lower-case 'a'.
    static const std::vector<Expected> kOrder = {
        {"top", WM_USER, kPosted | kWParam | kLParam, 1, 2},
        {"top", WM_KEYDOWN, kPosted | kWParam, 'A', 0},
        {"top", WM_CHAR, kPosted | kWParam, 'a', 0},
        {"top", WM_PAINT, kPosted, 0, 0},
        {"child", WM_PAINT, kPosted, 0, 0},
        {"top", WM_TIMER, kPosted | kWParam, 5, 0},
    };
    EXPECT_SEQUENCE(kOrder, "a timer due, two windows to paint, a key and a posted message");
}

// A message posted from inside a paint handler is taken before the next window's WM_PAINT. The
// queue therefore looks at posted messages again after each paint, and the two posts interleave
// with the two paints.
TEST_F(QueueTest, WhatAHandlerPostsComesBeforeTheNextPaint) {
    // The window procedure is a captureless lambda so that it converts to a plain function
    // pointer, which is why the target lives in a static rather than a capture.
    static HWND target;
    target = top;
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        MessageLog::Get().Add(wnd, msg, wParam, lParam);
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            BeginPaint(wnd, &ps);
            EndPaint(wnd, &ps);
            PostMessageA(target, WM_USER + 1, 0, 0);
            return 0;
        }
        return DefWindowProcA(wnd, msg, wParam, lParam);
    };
    wc.lpszClassName = "PostsWhenPainting";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND a = CreateWindowExA(0, "PostsWhenPainting", "", WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, top, nullptr,
                             nullptr, nullptr);
    HWND b = CreateWindowExA(0, "PostsWhenPainting", "", WS_CHILD | WS_VISIBLE, 40, 0, 10, 10, top, nullptr,
                             nullptr, nullptr);
    MessageLog::Get().Name(a, "a");
    MessageLog::Get().Name(b, "b");
    // Erase messages are kept out of the log so that only the paints and posts are compared.
    MessageLog::Get().Ignore({WM_ERASEBKGND});
    MessageLog::Get().Clear();
    KvTestPump();
    static const std::vector<Expected> kInterleaved = {
        {"a", WM_PAINT, kPosted, 0, 0},     {"top", WM_USER + 1, kPosted, 0, 0},
        {"b", WM_PAINT, kPosted, 0, 0},     {"top", WM_USER + 1, kPosted, 0, 0},
    };
    EXPECT_SEQUENCE(kInterleaved, "two children each posting while it paints");
}

// The send reaches top at once, before the pump runs, while the post waits for the pump; the log
// marks each by how it arrived.
TEST_F(QueueTest, InSendMessageTellsSentFromDispatched) {
    SendMessageA(top, WM_USER, 0, 0);
    PostMessageA(top, WM_USER + 1, 0, 0);
    KvTestPump();
    static const std::vector<Expected> kSentPosted = {
        {"top", WM_USER, kSent, 0, 0},
        {"top", WM_USER + 1, kPosted, 0, 0},
    };
    EXPECT_SEQUENCE(kSentPosted, "send, then post");
    EXPECT_FALSE(InSendMessage()) << "outside any window procedure";
}

TEST_F(QueueTest, InSendMessageComesBackAfterANestedSend) {
    struct Seen {
        // Both fields start at -1, which is true, so EXPECT_FALSE fails if the handler never ran.
        BOOL before = -1, after = -1;
    };
    static Seen seen;
    static HWND other;
    other = top;
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // The WM_USER was posted and then dispatched, so InSendMessage is false before the nested
        // send. It must also be false after that send returns, rather than keeping the nested
        // send's state.
        if (msg == WM_USER) {
            seen.before = InSendMessage();
            SendMessageA(other, WM_USER + 2, 0, 0);
            seen.after = InSendMessage();
        }
        return DefWindowProcA(wnd, msg, wParam, lParam);
    };
    wc.lpszClassName = "Nests";
    ASSERT_NE(RegisterClassA(&wc), 0);
    // The Nests procedure logs nothing, so the only entry is top receiving the nested send.
    HWND nests = CreateWindowExA(0, "Nests", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    PostMessageA(nests, WM_USER, 0, 0);
    KvTestPump();
    EXPECT_FALSE(seen.before);
    EXPECT_FALSE(seen.after);
    static const std::vector<Expected> kNested = {{"top", WM_USER + 2, kSent, 0, 0}};
    EXPECT_SEQUENCE(kNested, "a send from a dispatched message");
}

// WM_USER was posted after PostQuitMessage yet is taken first, and the queued key comes only after
// the quit. GetMessage returns FALSE for WM_QUIT and carries the exit code 3 in wParam.
TEST_F(QueueTest, QuitComesAfterPostedMessagesAndBeforeInput) {
    KvTestKeyDown('B');
    PostQuitMessage(3);
    PostMessageA(top, WM_USER, 0, 0);
    int code = -1;
    // The quit stays pending here and is only looked at; the GetMessage below is what takes it.
    EXPECT_TRUE(KvTestQuitPosted(&code));
    EXPECT_EQ(code, 3);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    // Once GetMessage has returned WM_QUIT, no quit is pending any more, and the earlier key is
    // still waiting.
    EXPECT_FALSE(KvTestQuitPosted(nullptr));
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
}

TEST_F(QueueTest, ThePumpLeavesQuitForTheProgramsLoop) {
    PostQuitMessage(0);
    PostMessageA(top, WM_USER, 0, 0);
    // The pump dispatches the posted WM_USER and returns 1, while the quit stays pending for the
    // program's own GetMessage loop.
    EXPECT_EQ(KvTestPump(), 1);
    EXPECT_TRUE(KvTestQuitPosted(nullptr));
}

// With nothing ready and the timer not due for 1000 ms, GetMessage does not wait on the virtual
// clock: it returns WM_QUIT with code 0 at once. WaitMessage likewise gives FALSE until the clock
// is moved past the due time, and the timer message then carries that time.
TEST_F(QueueTest, GetMessageWithNothingToDoReturnsQuitAtOnceOnTheHeadlessHost) {
    SetTimer(top, 1, 1000, nullptr);
    MSG msg;
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 0u);
    EXPECT_EQ(KvTestGetTime(), 0u) << "waiting moves no clock here";
    EXPECT_FALSE(WaitMessage());
    KvTestAdvanceClock(1000);
    EXPECT_TRUE(WaitMessage());
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.time, 1000u);
    EXPECT_EQ(GetMessageTime(), 1000u);
}

TEST_F(QueueTest, PeekMessageLeavesOrTakesAndFilters) {
    PostMessageA(child, WM_USER + 1, 0, 0);
    PostMessageA(top, WM_USER + 2, 0, 0);
    PostMessageA(nullptr, WM_USER + 3, 0, 0);
    MSG msg;
    // Messages wait in the order they were posted, so an unfiltered peek sees the child's
    // WM_USER+1 first; PM_NOREMOVE leaves it in place for the last peek.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    // The window and the one-message range together select only top's WM_USER+2.
    ASSERT_TRUE(PeekMessageA(&msg, top, WM_USER + 2, WM_USER + 2, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, top);
    ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, nullptr) << "(HWND)-1 takes only messages without a window";
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 3));
    ASSERT_TRUE(PeekMessageA(&msg, top, 0, 0, PM_REMOVE)) << "a window filter takes its children's too";
    EXPECT_EQ(msg.hwnd, child);
    // All three posted messages have now been removed, so the queue is empty.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

// A destroyed handle makes PostMessage return FALSE and SendMessage return 0. A post to no window
// goes to the thread's queue and succeeds.
TEST_F(QueueTest, PostingToAWindowThatIsNoMoreFails) {
    HWND gone = MakeChild("gone", top, 2, 0, 0, 1, 1);
    DestroyWindow(gone);
    EXPECT_FALSE(PostMessageA(gone, WM_USER, 0, 0));
    EXPECT_EQ(SendMessageA(gone, WM_USER, 0, 0), 0);
    EXPECT_TRUE(PostMessageA(nullptr, WM_USER, 0, 0));
}

// When a timer has its own procedure, dispatching its WM_TIMER calls that procedure and not the
// window's, so the log stays empty. A 50 ms interval over 100 ms ticks at 50 and at 100, which is
// two calls.
TEST_F(QueueTest, DispatchCallsATimerProcedureInsteadOfTheWindow) {
    static int calls;
    calls = 0;
    SetTimer(top, 9, 50, [](HWND, UINT msg, UINT_PTR id, DWORD) {
        if (msg == WM_TIMER && id == 9) ++calls;
    });
    KvTestRunFor(100);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(MessageLog::Get().Entries().empty());
}

}  // namespace
}  // namespace usertest
