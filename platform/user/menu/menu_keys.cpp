// Alt, F10 and Alt+letter as the default window procedure sees them.
#include "user/menu/menu_keys.h"

#include "user/menu/menu_bar_hooks.h"
#include "user/user_internal.h"

namespace kv::user::menu {
namespace {

// Alt (or F10) went down and no other key since: its release opens the menu.
struct PendingKey {
    bool alt = false;
    bool f10 = false;
};

PendingKey &Pending() {
    static PendingKey pending;
    return pending;
}

// These are bit 29 (Alt held) and bit 30 (key already down) of a key message's lParam, as
// KeyMessageLParam builds them.
constexpr LPARAM kAltDown = 1 << 29;
constexpr LPARAM kWasDown = 1 << 30;

HWND Root(HWND wnd) {
    Window *w = kv::user::Find(wnd);
    Window *top = w != nullptr ? TopLevelOf(w) : nullptr;
    return top != nullptr ? top->handle : nullptr;
}

void KeyDown(HWND wnd, WPARAM vk, LPARAM lParam) {
    PendingKey &p = Pending();
    bool repeat = (lParam & kWasDown) != 0;
    if (IsAltKey(vk)) {
        // Alt's auto-repeat never starts a pending Alt, so once another key has cleared it,
        // holding Alt cannot bring it back.
        if (!repeat) p.alt = true;
        p.f10 = false;
        return;
    }
    p.alt = false;
    // Any other key cancels a pending Alt, while F10 becomes the pending key itself.
    p.f10 = vk == VK_F10;
    if (vk == VK_F4 && (lParam & kAltDown)) {
        if (HWND root = Root(wnd)) SendMessageA(root, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void KeyUp(HWND wnd, WPARAM vk) {
    PendingKey &p = Pending();
    bool isAlt = IsAltKey(vk);
    // Example: Alt down then Alt up opens the menu. Alt down, X down, Alt up does not, because X
    // cleared p.alt.
    bool open = (isAlt && p.alt) || (vk == VK_F10 && p.f10);
    // Releasing Alt or F10 clears both flags either way; releasing any other key leaves them as
    // they are.
    if (isAlt || vk == VK_F10) p = PendingKey{};
    if (!open) return;
    if (HWND root = Root(wnd)) SendMessageA(root, WM_SYSCOMMAND, SC_KEYMENU, 0);
}

}  // namespace

void ForgetMenuKeyPress() { Pending() = PendingKey{}; }

void DefaultMenuKey(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: KeyDown(wnd, wParam, lParam); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: KeyUp(wnd, wParam); break;
    case WM_SYSCHAR:
        // Alt+Tab and Alt+Escape belong to the window manager.
        if ((lParam & kAltDown) && wParam != VK_TAB && wParam != VK_ESCAPE && wParam != 0) {
            // The character travels as the lParam of SC_KEYMENU, and KeyMenu hands it on as the
            // mnemonic to look for.
            SendMessageA(wnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        }
        break;
    default: break;
    }
}

void KeyMenu(HWND wnd, LPARAM ch) {
    HWND root = Root(wnd);
    if (root == nullptr) return;
    // -1 for the item means tracking starts from the keyboard, not from a press on a bar item.
    TrackMenuBarHook(root, -1, true, static_cast<UINT>(ch));
}

}  // namespace kv::user::menu
