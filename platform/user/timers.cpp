// Timers on the host's clock.  A timer falls due every `elapse` ms from the
// moment it was set; WM_TIMER is made only when nothing else is waiting, and
// ticks that fall due while one is pending do not pile up: the next tick is
// the first one after the moment its WM_TIMER is taken.
#include <algorithm>

#include "user/user_internal.h"

namespace kv::user {
namespace {

// Windows' smallest and largest timer periods.
constexpr UINT kMinimumElapse = 10;
constexpr UINT kMaximumElapse = 0x7FFFFFFF;

Timer *FindTimer(HWND wnd, UINT_PTR id) {
    for (Timer &t : S().timers) {
        if (t.window == wnd && t.id == id) return &t;
    }
    return nullptr;
}

}  // namespace

void KillTimersOf(HWND wnd) {
    std::erase_if(S().timers, [wnd](const Timer &t) { return t.window == wnd; });
}

bool NextTimerMessage(MSG *msg, HWND filter, UINT min, UINT max, bool remove) {
    State &s = S();
    uint64_t now = host::Current().Now();
    Timer *best = nullptr;
    for (Timer &t : s.timers) {
        if (t.due > now || !MatchesFilter(t.window, WM_TIMER, filter, min, max)) continue;
        if (best == nullptr || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
    }
    if (best == nullptr) return false;
    *msg = MSG{best->window, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), static_cast<DWORD>(now),
               s.cursorPos};
    if (remove) {
        uint64_t periods = (now - best->due) / best->elapse + 1;
        best->due += periods * best->elapse;
    }
    return true;
}

std::optional<uint64_t> NextTimerDeadline(HWND filter, UINT min, UINT max) {
    std::optional<uint64_t> next;
    for (const Timer &t : S().timers) {
        if (!MatchesFilter(t.window, WM_TIMER, filter, min, max)) continue;
        if (!next || t.due < *next) next = t.due;
    }
    return next;
}

void ResetTimers() {
    State &s = S();
    s.timers.clear();
    s.timerOrder = 0;
    s.nextThreadTimerId = 1;
}

}  // namespace kv::user

using namespace kv::user;

// Setting a timer that exists (same window and id) restarts it with the new
// period.  Returns the id (a new one for a timer without a window).
KV_API UINT_PTR WINAPI SetTimer(HWND wnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    State &s = S();
    if (wnd != nullptr) {
        Window *w = Find(wnd);
        if (w == nullptr || w->foreign || w->life == Life::Destroying) return 0;
    }
    elapse = std::clamp(elapse, kMinimumElapse, kMaximumElapse);
    uint64_t now = kv::host::Current().Now();
    if (wnd == nullptr && (id == 0 || FindTimer(nullptr, id) == nullptr)) {
        while (FindTimer(nullptr, s.nextThreadTimerId) != nullptr) ++s.nextThreadTimerId;
        id = s.nextThreadTimerId++;
    }
    if (Timer *t = FindTimer(wnd, id)) {
        t->elapse = elapse;
        t->due = now + elapse;
        t->proc = proc;
        t->order = ++s.timerOrder;
    } else {
        s.timers.push_back(Timer{wnd, id, elapse, now + elapse, proc, ++s.timerOrder});
    }
    return id != 0 ? id : 1;
}

KV_API BOOL WINAPI KillTimer(HWND wnd, UINT_PTR id) {
    auto &timers = S().timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer &t) { return t.window == wnd && t.id == id; });
    if (it == timers.end()) return FALSE;
    timers.erase(it);
    return TRUE;
}
