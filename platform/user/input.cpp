// Input: from the host's events to keyboard and mouse messages.
//
// An event becomes a message only when the message loop reaches it, so its
// target follows the capture, focus and key state in force then.  Mouse
// messages go to the capture window, else to the deepest visible enabled
// window under the point (a disabled child passes them to its parent; over
// a disabled top-level window they are dropped).  Key messages go to the
// focus window; with no focus they go to the active window as
// WM_SYSKEYDOWN/WM_SYSKEYUP, as they also do while Alt is held.  A disabled
// window gets neither.
#include <algorithm>

#include "user/input_encoding.h"
#include "user/user_internal.h"

namespace kv::user {
namespace {

bool Contains(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool KeyDown(UINT vk) { return (S().keys[vk & 0xFF] & 0x80) != 0; }

// Keeps the generic shift, control and alt keys in step with their left
// and right forms.
UINT GenericKey(UINT vk) {
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU: return VK_MENU;
    default: return 0;
    }
}

void ApplyKey(UINT vk, bool down) {
    BYTE *keys = S().keys;
    auto set = [&](UINT k) {
        k &= 0xFF;
        if (down) {
            if (!(keys[k] & 0x80)) keys[k] ^= 1;
            keys[k] |= 0x80;
        } else {
            keys[k] &= static_cast<BYTE>(~0x80);
        }
    };
    set(vk);
    if (UINT generic = GenericKey(vk)) set(generic);
}

UINT ButtonKey(host::InputEvent::Button b) {
    switch (b) {
    case host::InputEvent::Button::Right: return VK_RBUTTON;
    case host::InputEvent::Button::Middle: return VK_MBUTTON;
    default: return VK_LBUTTON;
    }
}

UINT MouseMessage(const host::InputEvent &ev) {
    using K = host::InputEvent::Kind;
    using B = host::InputEvent::Button;
    if (ev.kind == K::MouseMove) return WM_MOUSEMOVE;
    bool down = ev.kind == K::ButtonDown;
    switch (ev.button) {
    case B::Right: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case B::Middle: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    }
}

void ApplyMouse(const host::InputEvent &ev) {
    using K = host::InputEvent::Kind;
    SIZE screen = host::Current().ScreenSize();
    POINT p = ev.point;
    p.x = std::clamp<LONG>(p.x, 0, screen.cx - 1);
    p.y = std::clamp<LONG>(p.y, 0, screen.cy - 1);
    S().cursorPos = p;
    if (ev.kind != K::MouseMove) ApplyKey(ButtonKey(ev.button), ev.kind == K::ButtonDown);
}

// The enabled, visible pop-up that `w` owns (the last created first), or
// null: a window disabled by a modal box hands its activation to the box.
Window *EnabledOwnedPopup(Window *w) {
    for (Window *t : Desktop().children) {
        if (t->owner == w->handle && !t->foreign && (t->style & WS_VISIBLE) && IsEnabled(t)) return t;
    }
    return nullptr;
}

// The window manager's own events: they change windows and send messages
// but put nothing in the queue.  While a window is disabled (a modal box is
// up) the user cannot close or minimise it, and activating it activates the
// box instead.
void HandleWindowManagerEvent(const host::InputEvent &ev) {
    using K = host::InputEvent::Kind;
    Window *w = Find(ev.window);
    bool disabled = w != nullptr && !IsEnabled(w);
    switch (ev.kind) {
    case K::Activate:
        if (disabled) {
            if (Window *popup = EnabledOwnedPopup(w)) ActivateWindow(popup->handle, WA_ACTIVE);
            break;
        }
        if (ev.window == nullptr || w != nullptr) ActivateWindow(ev.window, WA_ACTIVE);
        break;
    case K::CloseRequest:
        if (w != nullptr && !disabled) Send(ev.window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case K::Moved:
        if (w != nullptr) {
            SetWindowPos(ev.window, nullptr, ev.rect.left, ev.rect.top, ev.rect.right - ev.rect.left,
                         ev.rect.bottom - ev.rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    case K::Iconify:
        if (w != nullptr && !(disabled && ev.flag)) ShowWindow(ev.window, ev.flag ? SW_MINIMIZE : SW_RESTORE);
        break;
    default:
        break;
    }
}

bool KeyMessage(const host::InputEvent &ev, MSG *msg) {
    State &s = S();
    bool down = ev.kind == host::InputEvent::Kind::KeyDown;
    Window *target = Find(s.focus);
    bool sys = false;
    if (target == nullptr) {
        target = Find(s.active);
        sys = true;
    }
    if (target == nullptr || !IsEnabled(target)) return false;
    UINT vk = ev.vk & 0xFF;
    bool isAlt = vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU;
    bool altDown = KeyDown(VK_MENU) || (down && isAlt);
    if (altDown || vk == VK_F10) sys = true;
    UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    bool wasDown = down ? (ev.repeat || KeyDown(vk)) : true;
    *msg = MSG{target->handle, message, vk, KeyMessageLParam(ev.scanCode, altDown && vk != VK_F10, wasDown, !down),
               static_cast<DWORD>(host::Current().Now()), s.cursorPos};
    return true;
}

bool MouseTarget(const host::InputEvent &ev, Window **target, LRESULT *hit) {
    State &s = S();
    *hit = HTCLIENT;
    if (s.capture != nullptr) {
        *target = Find(s.capture);
        return *target != nullptr;
    }
    *target = WindowAtScreenPoint(ev.point, true, hit);
    return *target != nullptr;
}

void BuildMouseMessage(const host::InputEvent &ev, Window *target, LRESULT hit, MSG *msg) {
    using K = host::InputEvent::Kind;
    const BYTE *keys = S().keys;
    auto down = [&](UINT vk) { return (keys[vk] & 0x80) != 0; };
    bool left = down(VK_LBUTTON), right = down(VK_RBUTTON), middle = down(VK_MBUTTON);
    if (ev.kind != K::MouseMove) {
        bool pressed = ev.kind == K::ButtonDown;
        UINT vk = ButtonKey(ev.button);
        if (vk == VK_LBUTTON) left = pressed;
        if (vk == VK_RBUTTON) right = pressed;
        if (vk == VK_MBUTTON) middle = pressed;
    }
    DWORD time = static_cast<DWORD>(host::Current().Now());
    if (hit != HTCLIENT) {
        // Outside the client area: the non-client form, with the hit-test
        // code and the point in screen coordinates.
        *msg = MSG{target->handle, MouseMessage(ev) - (WM_MOUSEMOVE - WM_NCMOUSEMOVE), static_cast<WPARAM>(hit),
                   PackMousePoint(ev.point.x, ev.point.y), time, ev.point};
        return;
    }
    POINT origin = ScreenOrigin(target);
    *msg = MSG{target->handle, MouseMessage(ev), MouseKeyFlags(left, right, middle, down(VK_SHIFT), down(VK_CONTROL)),
               PackMousePoint(ev.point.x - origin.x, ev.point.y - origin.y), time, ev.point};
}

// A press on a window of an inactive top-level window activates it first,
// unless the window answers WM_MOUSEACTIVATE otherwise.  Returns false when
// the press is to be eaten.
bool MouseActivate(HWND target, UINT message, LRESULT hit) {
    Window *w = Find(target);
    if (w == nullptr) return false;
    Window *top = TopLevelOf(w);
    if (S().active == top->handle && S().appActive) return true;
    LRESULT how = Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle), MAKELPARAM(static_cast<WORD>(hit), message));
    if (how != MA_NOACTIVATE && how != MA_NOACTIVATEANDEAT && Find(top->handle) != nullptr) {
        ActivateWindow(top->handle, WA_CLICKACTIVE);
    }
    return how != MA_ACTIVATEANDEAT && how != MA_NOACTIVATEANDEAT;
}

}  // namespace

// The top-level window under the point, then down through the children:
// each window under the point is asked WM_NCHITTEST, and one answering
// HTTRANSPARENT (a group box) lets the point through to the siblings below
// it.  A disabled child passes input to its parent; over a disabled
// top-level window input is dropped.
Window *WindowAtScreenPoint(POINT pt, bool forInput, LRESULT *hitOut) {
    LRESULT hit = HTCLIENT;
    Window *found = nullptr;
    for (Window *t : Desktop().children) {
        if (t->foreign || !(t->style & WS_VISIBLE) || (t->style & WS_MINIMIZE) || !Contains(t->rect, pt)) continue;
        if (forInput && !IsEnabled(t)) return nullptr;
        HWND handle = t->handle;
        hit = Send(handle, WM_NCHITTEST, 0, PackMousePoint(pt.x, pt.y));
        if ((t = Find(handle)) == nullptr) return nullptr;
        if (hit == HTTRANSPARENT) continue;
        found = t;
        break;
    }
    if (found == nullptr) return nullptr;
    while (hit == HTCLIENT) {
        POINT origin = ScreenOrigin(found);
        POINT local{pt.x - origin.x, pt.y - origin.y};
        Window *next = nullptr;
        // The list is copied: a hit test may create or destroy windows.
        std::vector<HWND> children;
        for (Window *c : found->children) children.push_back(c->handle);
        for (HWND ch : children) {
            Window *c = Find(ch);
            if (c == nullptr || !(c->style & WS_VISIBLE) || !Contains(c->rect, local)) continue;
            if (forInput && !IsEnabled(c)) break;
            LRESULT childHit = Send(ch, WM_NCHITTEST, 0, PackMousePoint(pt.x, pt.y));
            if ((c = Find(ch)) == nullptr) continue;
            if (childHit == HTTRANSPARENT) continue;
            next = c;
            hit = childHit;
            break;
        }
        if (next == nullptr) break;
        found = next;
    }
    if (hitOut != nullptr) *hitOut = hit == HTTRANSPARENT || hit == HTNOWHERE ? HTCLIENT : hit;
    return found;
}

void QueueInput(const host::InputEvent &event) { S().input.push_back(event); }

bool NextInputMessage(MSG *msg, HWND filter, UINT min, UINT max, bool remove) {
    using K = host::InputEvent::Kind;
    State &s = S();
    while (!s.input.empty()) {
        host::InputEvent ev = s.input.front();
        if (ev.kind == K::KeyDown || ev.kind == K::KeyUp) {
            MSG m;
            if (!KeyMessage(ev, &m)) {
                s.input.pop_front();
                ApplyKey(ev.vk, ev.kind == K::KeyDown);
                continue;
            }
            if (!MatchesFilter(m.hwnd, m.message, filter, min, max)) return false;
            if (remove) {
                s.input.pop_front();
                ApplyKey(ev.vk, ev.kind == K::KeyDown);
            }
            *msg = m;
            return true;
        }
        if (ev.kind == K::MouseMove || ev.kind == K::ButtonDown || ev.kind == K::ButtonUp) {
            Window *target = nullptr;
            LRESULT hit = HTCLIENT;
            if (!MouseTarget(ev, &target, &hit)) {
                s.input.pop_front();
                ApplyMouse(ev);
                continue;
            }
            MSG m;
            BuildMouseMessage(ev, target, hit, &m);
            if (!MatchesFilter(m.hwnd, m.message, filter, min, max)) return false;
            if (!remove) {
                *msg = m;
                return true;
            }
            s.input.pop_front();
            ApplyMouse(ev);
            if (s.capture == nullptr) {
                if (ev.kind == K::ButtonDown && !MouseActivate(m.hwnd, m.message, hit)) continue;
                if (Find(m.hwnd) == nullptr) continue;
                Send(m.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(m.hwnd), MAKELPARAM(static_cast<WORD>(hit), m.message));
                if (Find(m.hwnd) == nullptr) continue;
            }
            *msg = m;
            return true;
        }
        s.input.pop_front();
        HandleWindowManagerEvent(ev);
    }
    return false;
}

void ResetInput() {
    State &s = S();
    std::fill(std::begin(s.keys), std::end(s.keys), BYTE{0});
    s.focus = nullptr;
    s.active = nullptr;
    s.capture = nullptr;
    s.appActive = false;
    s.cursorPos = POINT{0, 0};
    s.cursor = LoadCursorA(nullptr, IDC_ARROW);
}

}  // namespace kv::user

using namespace kv::user;

KV_API SHORT WINAPI GetKeyState(int virtKey) {
    BYTE k = S().keys[virtKey & 0xFF];
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

KV_API SHORT WINAPI GetAsyncKeyState(int virtKey) {
    return kv::host::Current().AsyncKeyDown(static_cast<UINT>(virtKey) & 0xFF) ? static_cast<SHORT>(0x8000) : 0;
}

KV_API BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (point == nullptr) return FALSE;
    *point = S().cursorPos;
    return TRUE;
}

// Moves the pointer at once; the window under it hears of the move through
// the WM_MOUSEMOVE that follows, as after a move by the user.
KV_API BOOL WINAPI SetCursorPos(int x, int y) {
    SIZE screen = kv::host::Current().ScreenSize();
    POINT p{std::clamp(x, 0, static_cast<int>(screen.cx) - 1), std::clamp(y, 0, static_cast<int>(screen.cy) - 1)};
    State &s = S();
    if (p.x == s.cursorPos.x && p.y == s.cursorPos.y) return TRUE;
    s.cursorPos = p;
    kv::host::Current().CursorWarped(p);
    kv::host::InputEvent move;
    move.kind = kv::host::InputEvent::Kind::MouseMove;
    move.point = p;
    QueueInput(move);
    return TRUE;
}
