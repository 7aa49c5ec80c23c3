// The non-client area of top-level windows.

#include "user/nonclient.h"

#include <algorithm>

#include "user/menu/menu_bar_hooks.h"

namespace kv::user {
namespace {

// Half-open: a point on the right or bottom edge is outside.
bool Contains(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

HMENU MenuOf(const Window *w) {
    // Only a top-level window without WS_CHILD has its Window::id read as a menu handle.
    if (w == nullptr || !w->IsTopLevel() || (w->style & WS_CHILD)) return nullptr;
    return reinterpret_cast<HMENU>(w->id);
}

int MenuBarHeight(const Window *w) { return MenuOf(w) != nullptr ? GetSystemMetrics(SM_CYMENU) : 0; }

RECT MenuBarRect(const Window *w) {
    // Spans the client width and ends where the client starts. Example: rect {100,50,...}, client
    // {108,100,308,300} and a bar height of 20 give {8,30,208,50}.
    int top = w->client.top - w->rect.top - MenuBarHeight(w);
    return RECT{w->client.left - w->rect.left, top, w->client.right - w->rect.left, w->client.top - w->rect.top};
}

void DefaultNcCalcSize(Window *w, RECT *rect) {
    // Narrows the proposed rectangle in place by the host's insets plus the menu band;
    // non-top-level windows leave it unchanged.
    if (!w->IsTopLevel()) return;
    RECT insets = host::Current().FrameInsets(w->handle, w->style, w->exStyle);
    rect->left += insets.left;
    rect->top += insets.top + MenuBarHeight(w);
    rect->right -= insets.right;
    rect->bottom -= insets.bottom;
}

void RecalcClient(Window *w) {
    HWND wnd = w->handle;
    if (w->IsTopLevel()) w->frame = host::Current().FrameInsets(wnd, w->style, w->exStyle);
    RECT r = w->rect;
    // The handler may answer differently from DefaultNcCalcSize and may destroy the window, hence
    // the second lookup.
    Send(wnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    if ((w = Find(wnd)) == nullptr) return;
    // Whatever the window answered, its client area lies inside it.
    r.left = std::clamp(r.left, w->rect.left, w->rect.right);
    // Clamping each far edge against the near one keeps width and height at zero or above, even
    // for a reversed answer.
    r.right = std::clamp(r.right, r.left, w->rect.right);
    r.top = std::clamp(r.top, w->rect.top, w->rect.bottom);
    r.bottom = std::clamp(r.bottom, r.top, w->rect.bottom);
    w->client = r;
    if (w->surface) {
        // The surface covers the window inside the host's frame, menu bar included, since
        // WM_NCPAINT draws the bar onto it.
        int width = std::max(0, static_cast<int>(w->Width() - w->frame.left - w->frame.right));
        int height = std::max(0, static_cast<int>(w->Height() - w->frame.top - w->frame.bottom));
        if (w->surface->width != width || w->surface->height != height) w->surface->Resize(width, height, 0x00FFFFFF);
    }
    if (MenuOf(w) != nullptr) w->ncPaintPending = true;
}

void FrameChanged(Window *w) {
    if (w == nullptr) return;
    HWND wnd = w->handle;
    // Sizes are taken first, so WM_SIZE and a full invalidation follow only when the client size
    // really changed.
    int oldWidth = w->ClientWidth(), oldHeight = w->ClientHeight();
    RecalcClient(w);
    if ((w = Find(wnd)) == nullptr) return;
    if (w->ClientWidth() != oldWidth || w->ClientHeight() != oldHeight) {
        Send(wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->ClientWidth(), w->ClientHeight()));
        if ((w = Find(wnd)) == nullptr) return;
        InvalidateWhole(w, true);
    }
    // RecalcClient marked the menu bar; a WM_PAINT brings its WM_NCPAINT.
    if (w->ncPaintPending) w->internalPaint = true;
}

void PaintNonClientIfPending(Window *w) {
    // A hidden or minimized window keeps the flag, so its bar is drawn once it can be seen.
    if (w == nullptr || !w->ncPaintPending || !w->IsTopLevel() || !IsVisible(w) || IsIconicWindow(w)) return;
    w->ncPaintPending = false;
    Send(w->handle, WM_NCPAINT, 1, 0);
}

LRESULT DefaultNcHitTest(Window *w, POINT screen) {
    // w->rect and w->client are in the parent's client coordinates, so the screen point is moved
    // into them first.
    POINT origin = ScreenOrigin(w->parent);
    POINT p{screen.x - origin.x, screen.y - origin.y};  // parent client coordinates
    if (!Contains(w->rect, p)) return HTNOWHERE;
    if (Contains(w->client, p)) return HTCLIENT;
    if (!w->IsTopLevel()) return HTBORDER;
    RECT bar = MenuBarRect(w);
    POINT local{p.x - w->rect.left, p.y - w->rect.top};
    if (Contains(bar, local)) return HTMENU;
    // Both bits of WS_CAPTION must be set for the band above frame.top to count as caption; the
    // menu bar was tested before it.
    if (local.y < w->frame.top && (w->style & WS_CAPTION) == WS_CAPTION) return HTCAPTION;
    return HTBORDER;
}

void DefaultNcPaint(Window *w) {
    if (!w->IsTopLevel() || MenuOf(w) == nullptr) return;
    HDC dc = GetWindowDC(w->handle);
    if (dc == nullptr) return;
    RECT bar = MenuBarRect(w);
    PaintMenuBarHook(w->handle, MenuOf(w), dc, bar);
    ReleaseDC(w->handle, dc);
}

}  // namespace kv::user

using namespace kv::user;

// The window rectangle that gives the client rectangle `rect`: the host's
// frame for these styles and the one-line menu bar.
KV_API BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (rect == nullptr) return FALSE;
    if (!(style & WS_CHILD)) {
        // Example: client {0,0,200,100} with insets {4,30,4,4} and a menu of 20 gives
        // {-4,-50,204,104}.
        RECT insets = kv::host::Current().FrameInsets(nullptr, style, exStyle);
        rect->left -= insets.left;
        rect->top -= insets.top;
        rect->right += insets.right;
        rect->bottom += insets.bottom;
        if (menu) rect->top -= GetSystemMetrics(SM_CYMENU);
    }
    return TRUE;
}

KV_API BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
    return AdjustWindowRectEx(rect, style, menu, 0);
}
