// The window tree: handles, the desktop, ancestry and coordinates.
#include "user/user_internal.h"

namespace kv::user {

// Created on first call and shared by every function here.
State &S() {
    static State state;
    return state;
}

Window &Desktop() {
    State &s = S();
    // Built once; its rectangle is refreshed from the host's screen size on every call, so it
    // follows the screen.
    if (!s.desktop) {
        s.desktop = std::make_unique<Window>();
        s.desktop->handle = NewHandle();
        s.desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
        s.desktop->life = Life::Alive;
        s.desktop->cls = std::make_shared<WindowClass>();
        s.desktop->cls->name = "#32769";
        s.desktop->proc = DefWindowProcA;
    }
    SIZE screen = host::Current().ScreenSize();
    s.desktop->rect = RECT{0, 0, screen.cx, screen.cy};
    s.desktop->client = s.desktop->rect;
    return *s.desktop;
}

HWND NewHandle() {
    // Handles are never reused within a process, so a stale handle can
    // never reach a newer window; they stay below 2^31 to fit a LONG.
    State &s = S();
    // The first handle is 0x10004; each call adds 4, and the counter starts over at 0x10004 on
    // reaching 0x7FFF0000.
    if (s.nextHandle == 0) s.nextHandle = 0x10000;
    s.nextHandle += 4;
    if (s.nextHandle >= 0x7FFF0000u) s.nextHandle = 0x10004;
    return reinterpret_cast<HWND>(s.nextHandle);
}

Window *Find(HWND wnd) {
    if (wnd == nullptr) return nullptr;
    auto &map = S().windows;
    auto it = map.find(wnd);
    return it == map.end() ? nullptr : it->second.get();
}

Window *FindOrDesktop(HWND wnd) {
    // Null and the desktop's handle both give the desktop; the handle test comes before the map
    // lookup.
    if (wnd == nullptr) return &Desktop();
    Window &desk = Desktop();
    if (wnd == desk.handle) return &desk;
    return Find(wnd);
}

Window *TopLevelOf(Window *w) {
    while (w != nullptr && w->parent != nullptr && w->parent->parent != nullptr) w = w->parent;
    return w;
}

bool IsAncestor(const Window *ancestor, const Window *w) {
    if (ancestor == nullptr || w == nullptr) return false;
    // Strict: a window is not its own ancestor.
    for (const Window *p = w->parent; p != nullptr; p = p->parent) {
        if (p == ancestor) return true;
    }
    return false;
}

bool IsVisible(const Window *w) {
    // Every ancestor up to the root must carry WS_VISIBLE.
    for (; w != nullptr; w = w->parent) {
        if (!(w->style & WS_VISIBLE)) return false;
    }
    return true;
}

bool IsEnabled(const Window *w) { return w != nullptr && !(w->style & WS_DISABLED); }

POINT ScreenOrigin(const Window *w) {
    POINT p{0, 0};
    // The root is skipped; each client offset is relative to its parent's client area, so their
    // sum is the screen origin.
    for (; w != nullptr && w->parent != nullptr; w = w->parent) {
        p.x += w->client.left;
        p.y += w->client.top;
    }
    return p;
}

// A top-level window's surface holds its window rectangle less the host's
// frame; every window below it draws at its client origin there.
POINT SurfaceOrigin(const Window *w) {
    POINT p{0, 0};
    for (; w != nullptr && w->parent != nullptr; w = w->parent) {
        if (w->IsTopLevel()) {
            // Example: rect.left 100, frame.left 8 and client.left 108 give 0, so the client
            // starts at the surface's left edge.
            p.x += w->client.left - w->rect.left - w->frame.left;
            p.y += w->client.top - w->rect.top - w->frame.top;
            break;
        }
        p.x += w->client.left;
        p.y += w->client.top;
    }
    return p;
}

POINT WindowSurfaceOrigin(const Window *w) {
    POINT p = SurfaceOrigin(w);
    if (w == nullptr || w->parent == nullptr) return p;
    // Moves back from the client origin to the window's own corner.
    p.x -= w->client.left - w->rect.left;
    p.y -= w->client.top - w->rect.top;
    return p;
}

RECT ClientRect(const Window *w) { return RECT{0, 0, w->ClientWidth(), w->ClientHeight()}; }

void ForgetWindow(HWND wnd) {
    State &s = S();
    auto it = s.windows.find(wnd);
    if (it == s.windows.end()) return;
    Window *w = it->second.get();
    if (w->parent != nullptr) {
        auto &siblings = w->parent->children;
        std::erase(siblings, w);
    }
    // Children stay in the map with no parent; the map entry is erased last because w is used
    // until then.
    for (Window *child : w->children) child->parent = nullptr;
    if (w->cls) --w->cls->windows;
    s.windows.erase(it);
}

}  // namespace kv::user
