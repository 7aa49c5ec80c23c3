// The thread's message queue: posting, sending, retrieval in Windows' order,
// dispatching.
//
// Retrieval order: posted messages (first in, first out), then WM_QUIT when
// PostQuitMessage was called, then input, then WM_PAINT for the first window
// with something to paint (parents before children), then WM_TIMER for the
// timer due first.  Sent messages are direct calls and never queue.
#include <algorithm>
#include <cstdio>

#include <cstdlib>

#include "user/idle_hook.h"
#include "user/input_encoding.h"
#include "user/modal/modal_loop.h"
#include "user/message_queue.h"
#include "user/user_internal.h"

namespace kv::user {
namespace {

void Stamp(MSG *msg) {
    State &s = S();
    s.lastMessageTime = msg->time;
    s.lastMessagePos = msg->pt;
}

}  // namespace

bool MatchesFilter(HWND msgWnd, UINT message, HWND filter, UINT min, UINT max) {
    if (filter == reinterpret_cast<HWND>(-1)) {
        if (msgWnd != nullptr) return false;
    } else if (filter != nullptr && msgWnd != filter) {
        Window *f = Find(filter);
        Window *m = Find(msgWnd);
        if (f == nullptr || m == nullptr || !IsAncestor(f, m)) return false;
    }
    if (min == 0 && max == 0) return true;
    return message >= min && message <= max;
}

LRESULT Send(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window *w = Find(wnd);
    if (w == nullptr) {
        Window &desk = Desktop();
        if (wnd != desk.handle) return 0;
        w = &desk;
    }
    WNDPROC proc = w->proc;
    if (proc == nullptr) return 0;
    State &s = S();
    bool saved = s.inSend;
    s.inSend = true;
    LRESULT result = proc(wnd, msg, wParam, lParam);
    s.inSend = saved;
    return result;
}

void RemovePostedFor(HWND wnd) {
    std::erase_if(S().posted, [wnd](const MSG &m) { return m.hwnd == wnd; });
}

void ResetQueue() {
    State &s = S();
    s.posted.clear();
    s.input.clear();
    s.quitPending = false;
    s.quitCode = 0;
    s.inSend = false;
    s.lastMessageTime = 0;
    s.lastMessagePos = POINT{0, 0};
}

void MarkDirty(Window *topLevel, const gdi::Region &surfacePixels) {
    if (topLevel == nullptr || !host::Current().WantsPresent()) return;
    topLevel->dirty.Union(surfacePixels);
}

void PresentDirty() {
    host::Host &h = host::Current();
    if (!h.WantsPresent()) return;
    for (Window *t : Desktop().children) {
        if (t->surface && !t->dirty.Empty() && (t->style & WS_VISIBLE)) {
            h.Present(t->handle, *t->surface, t->dirty);
        }
        t->dirty.Clear();
    }
}

bool Retrieve(MSG *msg, HWND filter, UINT min, UINT max, bool remove, bool withQuit) {
    State &s = S();
    host::Host &h = host::Current();
    h.Poll();
    uint64_t now = h.Now();
    CaretBlink(now);

    auto postedOrQuit = [&] {
        for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
            if (!MatchesFilter(it->hwnd, it->message, filter, min, max)) continue;
            *msg = *it;
            if (remove) s.posted.erase(it);
            return true;
        }
        if (withQuit && s.quitPending) {
            *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(s.quitCode), 0, static_cast<DWORD>(now), s.cursorPos};
            if (remove) s.quitPending = false;
            return true;
        }
        return false;
    };
    // The window manager's events handled while looking for input (a close
    // request, an activation) send messages whose handlers may post: those
    // come before paints and timers, as they would on the next call.
    if (postedOrQuit() || NextInputMessage(msg, filter, min, max, remove) || postedOrQuit() ||
        NextPaintMessage(msg, filter, min, max) || NextTimerMessage(msg, filter, min, max, remove)) {
        Stamp(msg);
        return true;
    }
    return false;
}

std::optional<uint64_t> NextDeadline(HWND filter, UINT min, UINT max) {
    auto timer = NextTimerDeadline(filter, min, max);
    auto blink = NextCaretBlink();
    if (timer && blink) return std::min(*timer, *blink);
    return timer ? timer : blink;
}

}  // namespace kv::user

using namespace kv::user;

KV_API BOOL WINAPI PostMessageA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    State &s = S();
    if (wnd != nullptr) {
        Window *w = Find(wnd);
        if (w == nullptr || w->foreign) {
            SetLastError(1400);  // ERROR_INVALID_WINDOW_HANDLE
            return FALSE;
        }
    }
    s.posted.push_back(MSG{wnd, msg, wParam, lParam, static_cast<DWORD>(kv::host::Current().Now()), s.cursorPos});
    return TRUE;
}

KV_API LRESULT WINAPI SendMessageA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Send(wnd, msg, wParam, lParam);
}

KV_API BOOL WINAPI PeekMessageA(LPMSG msg, HWND wnd, UINT filterMin, UINT filterMax, UINT remove) {
    if (msg == nullptr) return FALSE;
    if (Retrieve(msg, wnd, filterMin, filterMax, (remove & PM_REMOVE) != 0, true)) return TRUE;
    PresentDirty();
    return FALSE;
}

// Where GetMessageA would wait: the test's idle hook when one is set;
// otherwise the host.  On a host where waiting can bring nothing (the
// headless host: its clock only moves when a test moves it) a loop with
// nothing to retrieve does not block: the program's own loop gets WM_QUIT
// with exit code 0, so that a loop run by a test ends once it has done all
// there is; a modal loop aborts, since quitting would end the program from
// inside its box.  The wake-up deadline counts only the timers the filter
// lets through.
KV_API BOOL WINAPI GetMessageA(LPMSG msg, HWND wnd, UINT filterMin, UINT filterMax) {
    if (msg == nullptr) return -1;
    for (;;) {
        if (Retrieve(msg, wnd, filterMin, filterMax, true, true)) return msg->message != WM_QUIT;
        PresentDirty();
        kv::host::Host &h = kv::host::Current();
        auto deadline = NextDeadline(wnd, filterMin, filterMax);
        if (RunIdleHook(deadline)) continue;
        if (!h.Wait(deadline)) {
            if (ModalDepth() > 0) {
                std::fprintf(stderr, "GetMessageA: a modal loop is waiting for input that cannot come\n");
                std::abort();
            }
            *msg = MSG{nullptr, WM_QUIT, 0, 0, static_cast<DWORD>(h.Now()), S().cursorPos};
            return FALSE;
        }
    }
}

// Returns at once when a message is waiting; otherwise waits on the host,
// and returns FALSE at once where waiting can bring nothing.
KV_API BOOL WINAPI WaitMessage(void) {
    MSG msg;
    if (Retrieve(&msg, nullptr, 0, 0, false, true)) return TRUE;
    PresentDirty();
    return kv::host::Current().Wait(NextDeadline()) ? TRUE : FALSE;
}

KV_API BOOL WINAPI TranslateMessage(const MSG *msg) {
    if (msg == nullptr) return FALSE;
    UINT m = msg->message;
    if (m != WM_KEYDOWN && m != WM_KEYUP && m != WM_SYSKEYDOWN && m != WM_SYSKEYUP) return FALSE;
    if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
        const BYTE *keys = S().keys;
        int ch = CharForKey(static_cast<UINT>(msg->wParam), (keys[VK_SHIFT] & 0x80) != 0, (keys[VK_CAPITAL] & 1) != 0,
                            (keys[VK_CONTROL] & 0x80) != 0);
        if (ch >= 0) {
            S().posted.push_back(MSG{msg->hwnd, m == WM_KEYDOWN ? static_cast<UINT>(WM_CHAR) : static_cast<UINT>(WM_SYSCHAR),
                                     static_cast<WPARAM>(ch), msg->lParam, msg->time, msg->pt});
        }
    }
    return TRUE;
}

KV_API LRESULT WINAPI DispatchMessageA(const MSG *msg) {
    if (msg == nullptr) return 0;
    State &s = S();
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        bool known = std::any_of(s.timers.begin(), s.timers.end(),
                                 [&](const Timer &t) { return t.proc == proc && t.window == msg->hwnd; });
        if (!known) return 0;
        bool saved = s.inSend;
        s.inSend = false;
        proc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(kv::host::Current().Now()));
        s.inSend = saved;
        return 0;
    }
    Window *w = Find(msg->hwnd);
    if (w == nullptr || w->proc == nullptr) return 0;
    bool saved = s.inSend;
    s.inSend = false;
    LRESULT result = w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    s.inSend = saved;
    return result;
}

KV_API void WINAPI PostQuitMessage(int exitCode) {
    State &s = S();
    s.quitPending = true;
    s.quitCode = exitCode;
}

// True while the running window procedure was called by a send (by the
// program or by the window system), false when DispatchMessageA called it.
KV_API BOOL WINAPI InSendMessage(void) { return S().inSend ? TRUE : FALSE; }

KV_API DWORD WINAPI GetMessageTime(void) { return S().lastMessageTime; }

KV_API DWORD WINAPI GetTickCount(void) { return static_cast<DWORD>(kv::host::Current().Now()); }
