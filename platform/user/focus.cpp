// Keyboard focus, activation of top-level windows, mouse capture and the
// enabled state.
#include "user/user_internal.h"

namespace kv::user {
namespace {

bool CanActivate(const Window *w) {
    return w != nullptr && w->IsTopLevel() && !w->foreign && w->life != Life::Destroying &&
           (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

// An activated window comes to the top of its group, quietly.
void BringToTop(Window *w) {
    // The front of the list is the top: WindowAtScreenPoint walks it from the front.
    auto &siblings = w->parent->children;
    std::erase(siblings, w);
    auto it = siblings.begin();
    // A window that is not topmost is inserted after the leading run of topmost siblings.
    // Activating B in [T(topmost), A, B] gives [T, B, A].
    if (!(w->exStyle & WS_EX_TOPMOST)) {
        while (it != siblings.end() && ((*it)->exStyle & WS_EX_TOPMOST)) ++it;
    }
    siblings.insert(it, w);
}

}  // namespace

void ActivateWindow(HWND wnd, WORD how) {
    State &s = S();
    // Activation is ignored entirely while the state is being reset.
    if (s.resetting) return;
    Window *w = Find(wnd);
    // A null wnd is allowed and means the program loses activation.
    if (wnd != nullptr && !CanActivate(w)) return;
    HWND old = s.active;
    // The same window counts again when the program has been inactive, so returning to it sends
    // WM_ACTIVATEAPP and the activation messages.
    if (old == wnd && s.appActive == (wnd != nullptr)) return;
    // The state changes before any message is sent, so handlers already see the new active window.
    s.active = wnd;
    if (w != nullptr) BringToTop(w);
    host::Current().TopLevelActivated(wnd);

    // Find is repeated after each Send because a handler may destroy the window. The high word of
    // WM_ACTIVATE flags a minimised window.
    if (old != nullptr && old != wnd && Find(old) != nullptr) {
        Send(old, WM_NCACTIVATE, FALSE, 0);
        if (Window *o = Find(old)) {
            Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, (o->style & WS_MINIMIZE) ? 1 : 0),
                 reinterpret_cast<LPARAM>(wnd));
        }
    }
    bool appNow = wnd != nullptr;
    if (s.appActive != appNow) {
        s.appActive = appNow;
        // The window gaining or losing the activation hears first.
        HWND first = appNow ? wnd : old;
        std::vector<HWND> tops;
        if (first != nullptr && Find(first) != nullptr) tops.push_back(first);
        // Every top-level window we own hears WM_ACTIVATEAPP, whatever its visibility.
        for (Window *t : Desktop().children) {
            if (!t->foreign && t->handle != first) tops.push_back(t->handle);
        }
        for (HWND t : tops) Send(t, WM_ACTIVATEAPP, appNow ? TRUE : FALSE, 0);
    }
    if (s.active != wnd) return;  // someone activated another window meanwhile
    if (wnd == nullptr) {
        if (s.focus != nullptr) SetFocus(nullptr);
        return;
    }
    Send(wnd, WM_NCACTIVATE, TRUE, 0);
    if ((w = Find(wnd)) == nullptr || s.active != wnd) return;
    // how is WA_ACTIVE or WA_CLICKACTIVE, and old is passed as the window losing activation.
    Send(wnd, WM_ACTIVATE, MAKEWPARAM(how, (w->style & WS_MINIMIZE) ? 1 : 0), reinterpret_cast<LPARAM>(old));
}

void ActivateAnother(HWND leaving) {
    Window *gone = Find(leaving);
    Window *next = nullptr;
    // The owner is preferred, so closing a dialog returns to the window that opened it; otherwise
    // the topmost activatable window in z-order is chosen.
    if (gone != nullptr && gone->owner != nullptr) {
        Window *owner = Find(gone->owner);
        if (CanActivate(owner) && !(owner->style & WS_MINIMIZE)) next = owner;
    }
    if (next == nullptr) {
        for (Window *t : Desktop().children) {
            if (t->handle != leaving && CanActivate(t) && !(t->style & WS_MINIMIZE)) {
                next = t;
                break;
            }
        }
    }
    // With no window of ours left to take it, activation passes to another
    // program.
    ActivateWindow(next != nullptr ? next->handle : nullptr, WA_ACTIVE);
}

void FocusLeavesWindow(Window *w) {
    if (S().resetting) return;
    Window *focus = Find(S().focus);
    // Nothing happens unless the focus is w itself or one of its descendants.
    if (focus == nullptr || (focus != w && !IsAncestor(w, focus))) return;
    if (w->IsTopLevel()) return;  // activation moves the focus
    HWND parent = w->parent->handle;
    // SetFocus returns null on failure (a disabled parent, for one), so the focus then falls back
    // to none.
    if (SetFocus(parent) == nullptr && S().focus != parent) SetFocus(nullptr);
}

void ReleaseCaptureOf(Window *w) {
    State &s = S();
    // Only the host is told. No WM_CAPTURECHANGED is sent, unlike ReleaseCapture.
    if (s.capture != w->handle) return;
    s.capture = nullptr;
    host::Current().CaptureChanged(nullptr);
}

}  // namespace kv::user

using namespace kv::user;

KV_API HWND WINAPI SetFocus(HWND wnd) {
    State &s = S();
    if (wnd != nullptr) {
        Window *w = Find(wnd);
        if (w == nullptr || w->foreign || w->IsDesktop()) return nullptr;
        // A disabled or minimised window anywhere up to the desktop refuses the focus.
        for (Window *a = w; a != nullptr && !a->IsDesktop(); a = a->parent) {
            if (a->style & (WS_DISABLED | WS_MINIMIZE)) return nullptr;
        }
        HWND top = TopLevelOf(w)->handle;
        if (s.active != top) {
            ActivateWindow(top, WA_ACTIVE);
            // Activation handlers can destroy wnd or activate another window, so both are checked
            // again.
            if (s.active != top || Find(wnd) == nullptr) return nullptr;
        }
    }
    HWND old = s.focus;
    if (old == wnd) return old;
    // The focus has moved before the old window hears of it, so that a
    // window repainting itself on WM_KILLFOCUS sees that it lost it.
    s.focus = wnd;
    if (old != nullptr && Find(old) != nullptr) Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(wnd), 0);
    // A WM_KILLFOCUS handler may already have moved the focus elsewhere; WM_SETFOCUS is then
    // skipped.
    if (wnd != nullptr && s.focus == wnd && Find(wnd) != nullptr) {
        Send(wnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
    // The previous focus is returned, which may itself be null; failures above return null as
    // well.
    return old;
}

KV_API HWND WINAPI GetFocus(void) { return S().focus; }

KV_API HWND WINAPI GetActiveWindow(void) { return S().active; }

KV_API HWND WINAPI SetActiveWindow(HWND wnd) {
    HWND old = S().active;
    Window *w = Find(wnd);
    if (w == nullptr || !w->IsTopLevel() || w->foreign) return nullptr;
    ActivateWindow(wnd, WA_ACTIVE);
    return old;
}

// Null while another program is active, even though the active window is kept.
KV_API HWND WINAPI GetForegroundWindow(void) { return S().appActive ? S().active : nullptr; }

KV_API BOOL WINAPI SetForegroundWindow(HWND wnd) {
    Window *w = Find(wnd);
    if (w == nullptr) return FALSE;
    if (w->foreign) {
        kv::host::Current().ActivateForeignWindow(w->foreignId, false);
        return TRUE;
    }
    // A child window brings its top-level window forward.
    w = TopLevelOf(w);
    ActivateWindow(w->handle, WA_ACTIVE);
    return S().active == w->handle ? TRUE : FALSE;
}

KV_API HWND WINAPI SetCapture(HWND wnd) {
    State &s = S();
    HWND old = s.capture;
    Window *w = Find(wnd);
    // A foreign or unknown window leaves the capture unchanged, and the current holder is
    // returned.
    if (w == nullptr || w->foreign) return old;
    if (old == wnd) return old;
    s.capture = wnd;
    // The host hears first, then the old window is told which window took the capture.
    kv::host::Current().CaptureChanged(wnd);
    if (old != nullptr && Find(old) != nullptr) Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(wnd));
    return old;
}

KV_API BOOL WINAPI ReleaseCapture(void) {
    State &s = S();
    HWND old = s.capture;
    // ReleaseCapture reports success even when nothing held the capture.
    if (old == nullptr) return TRUE;
    s.capture = nullptr;
    kv::host::Current().CaptureChanged(nullptr);
    if (Find(old) != nullptr) Send(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

KV_API HWND WINAPI GetCapture(void) { return S().capture; }

KV_API BOOL WINAPI IsWindowEnabled(HWND wnd) {
    Window *w = Find(wnd);
    return w != nullptr && IsEnabled(w) ? TRUE : FALSE;
}

// Disabling sends WM_CANCELMODE to the window, and to the window holding
// the capture when it lies inside it, so that a press in progress ends;
// the focus leaves the window (to none) and a capture still held inside it
// is released; WM_ENABLE comes last.
KV_API BOOL WINAPI EnableWindow(HWND wnd, BOOL enable) {
    State &s = S();
    Window *w = Find(wnd);
    if (w == nullptr || w->foreign) return FALSE;
    // The return value is the previous state: TRUE means the window was disabled before.
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable && wasDisabled) {
        // The style is cleared before WM_ENABLE, so the handler sees the window as enabled.
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
        Send(wnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        Send(wnd, WM_CANCELMODE, 0, 0);
        if ((w = Find(wnd)) == nullptr) return FALSE;
        if (Window *cap = Find(s.capture); cap != nullptr && IsAncestor(w, cap)) {
            Send(cap->handle, WM_CANCELMODE, 0, 0);
            if ((w = Find(wnd)) == nullptr) return FALSE;
        }
        w->style |= WS_DISABLED;
        if (Window *focus = Find(s.focus); focus != nullptr && (focus == w || IsAncestor(w, focus))) {
            SetFocus(nullptr);
            if ((w = Find(wnd)) == nullptr) return FALSE;
        }
        if (Window *cap = Find(s.capture); cap != nullptr && (cap == w || IsAncestor(w, cap))) ReleaseCapture();
        if (Find(wnd) != nullptr) Send(wnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}
