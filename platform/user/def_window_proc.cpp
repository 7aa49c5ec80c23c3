// The default handling of window messages.
#include <algorithm>
#include <cstring>

#include "user/menu/menu_bar_hooks.h"
#include "user/menu/menu_keys.h"
#include "user/nonclient.h"
#include "user/user_internal.h"

namespace kv::user {
namespace {

// A class brush may be a real brush or a system colour index plus one.
HBRUSH ClassBrush(const Window *w) {
    HBRUSH brush = w->cls ? w->cls->background : nullptr;
    auto value = reinterpret_cast<uintptr_t>(brush);
    // Zero is null. A value from 1 to COLOR_BTNHIGHLIGHT + 1 maps to GetSysColorBrush(value - 1),
    // so COLOR_WINDOW + 1 gives the window-colour brush. Any larger value is returned as the brush
    // handle itself.
    if (value > 0 && value <= COLOR_BTNHIGHLIGHT + 1) return GetSysColorBrush(static_cast<int>(value - 1));
    return brush;
}

// Only the DC's clip box is filled. It returns 1 when erased, and 0 when there is no brush, no DC
// or no readable clip box.
LRESULT EraseBackground(Window *w, HDC dc) {
    HBRUSH brush = ClassBrush(w);
    if (brush == nullptr || dc == nullptr) return 0;
    RECT box;
    if (GetClipBox(dc, &box) == ERROR) return 0;
    FillRect(dc, &box, brush);
    return 1;
}

// The window under the cursor gets its class cursor; a parent asked on a
// child's behalf leaves the choice to the child.
LRESULT SetCursorFor(Window *w, WPARAM wParam, LPARAM lParam) {
    // A child first offers the message to its parent, and a TRUE from the parent ends it. The send
    // may destroy this window, so the handle is kept and looked up again instead of reusing w.
    if (w->IsChild()) {
        HWND self = w->handle;
        if (Send(w->parent->handle, WM_SETCURSOR, wParam, lParam)) return TRUE;
        if ((w = Find(self)) == nullptr) return FALSE;
    }
    // The class cursor is set only over the client area of the window named in wParam. Elsewhere,
    // or for a class without a cursor, it returns FALSE and leaves the cursor as it was.
    if (static_cast<SHORT>(LOWORD(lParam)) != HTCLIENT || reinterpret_cast<HWND>(wParam) != w->handle) return FALSE;
    if (w->cls == nullptr || w->cls->cursor == nullptr) return FALSE;
    SetCursor(w->cls->cursor);
    return TRUE;
}

// At most size - 1 characters are copied and a terminator is always written; the count returned
// excludes it. Text "Hello" with size 4 writes "Hel" and returns 3. A null buffer or zero size
// returns 0.
LRESULT CopyText(const Window *w, WPARAM size, LPARAM buffer) {
    auto *out = reinterpret_cast<char *>(buffer);
    if (out == nullptr || size == 0) return 0;
    size_t n = std::min(w->text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(out, w->text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

void SetText(Window *w, LPCSTR text) {
    // A null pointer and an integer resource value both give empty text. Only a top-level window
    // not marked foreign passes its title to the host.
    w->text = text != nullptr && !IS_INTRESOURCE(text) ? text : "";
    if (w->IsTopLevel() && !w->foreign) host::Current().TopLevelTitle(w->handle, w->text);
}

// Sets the DC's text and background colours and returns the matching system brush as the
// WM_CTLCOLOR* result.
LRESULT ControlColour(HDC dc, int background) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

void SysCommand(HWND wnd, WPARAM command, LPARAM lParam) {
    // The low four bits are masked off before matching, so SC_CLOSE | 2 still closes. Other
    // commands are ignored.
    switch (command & 0xFFF0) {
    case SC_CLOSE: Send(wnd, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(wnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(wnd, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(wnd, SW_RESTORE); break;
    case SC_KEYMENU: menu::KeyMenu(wnd, lParam); break;
    default: break;
    }
}

}  // namespace
}  // namespace kv::user

using namespace kv::user;

KV_API LRESULT WINAPI DefWindowProcA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window *w = FindOrDesktop(wnd);
    if (wnd == nullptr || w == nullptr) return 0;
    switch (msg) {
    case WM_NCCREATE: {
        auto *cs = reinterpret_cast<const CREATESTRUCTA *>(lParam);
        if (cs != nullptr) SetText(w, cs->lpszName);
        return TRUE;
    }
    case WM_CLOSE:
        DestroyWindow(wnd);
        return 0;
    case WM_SETTEXT:
        SetText(w, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyText(w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (BeginPaint(wnd, &ps) != nullptr) EndPaint(wnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return EraseBackground(w, reinterpret_cast<HDC>(wParam));
    case WM_WINDOWPOSCHANGED: {
        auto *wp = reinterpret_cast<const WINDOWPOS *>(lParam);
        if (wp == nullptr) return 0;
        // WM_MOVE carries the client area's left and top. The window is looked up again because
        // that handler may destroy it. WM_SIZE then reports minimized, maximized or restored from
        // the style bits, along with the client size.
        if (!(wp->flags & SWP_NOMOVE)) Send(wnd, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
        if ((w = Find(wnd)) == nullptr) return 0;
        if (!(wp->flags & SWP_NOSIZE)) {
            WPARAM kind = (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                                                                : SIZE_RESTORED;
            Send(wnd, WM_SIZE, kind, MAKELPARAM(w->ClientWidth(), w->ClientHeight()));
        }
        return 0;
    }
    case WM_ACTIVATE:
        // Activation, unless the window is minimized, moves the focus to the window itself.
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(wnd);
        return 0;
    case WM_NCACTIVATE:
        return TRUE;
    case WM_NCCALCSIZE:
        // Only the single-rectangle form, where wParam is FALSE, is adjusted.
        if (!wParam && lParam != 0) DefaultNcCalcSize(w, reinterpret_cast<RECT *>(lParam));
        return 0;
    case WM_NCHITTEST:
        return DefaultNcHitTest(w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
        DefaultNcPaint(w);
        return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTMENU && w->IsTopLevel()) {
            // The screen point is made relative to the window's outer corner before testing the
            // menu bar. A negative index means no item was hit, so nothing opens.
            POINT pt{GET_X_LPARAM(lParam) - w->rect.left, GET_Y_LPARAM(lParam) - w->rect.top};
            int item = MenuBarItemAtHook(wnd, MenuOf(w), MenuBarRect(w), pt);
            if (item >= 0) TrackMenuBarHook(wnd, item, false, 0);
        }
        return 0;
    case WM_MOUSEACTIVATE:
        // A child asks its parent first and returns any nonzero answer; otherwise it activates.
        if (w->IsChild()) {
            LRESULT r = Send(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam);
            if (r != 0) return r;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR:
        return SetCursorFor(w, wParam, lParam);
    case WM_CANCELMODE:
        // Capture is released only when this window holds it.
        if (GetCapture() == wnd) ReleaseCapture();
        return 0;
    case WM_SYSCOMMAND:
        SysCommand(wnd, wParam, lParam);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        menu::DefaultMenuKey(wnd, msg, wParam, lParam);  // Alt, F10, Alt+letter, Alt+F4
        return 0;
    // Edit fields and lists are white; dialogs, buttons and labels wear
    // the face colour of 3-D controls.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return ControlColour(reinterpret_cast<HDC>(wParam), COLOR_WINDOW);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return ControlColour(reinterpret_cast<HDC>(wParam), COLOR_BTNFACE);
    case WM_CTLCOLORSCROLLBAR:
        return ControlColour(reinterpret_cast<HDC>(wParam), COLOR_SCROLLBAR);
    // Messages with no default handling return 0.
    default:
        return 0;
    }
}

KV_API LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A null procedure returns 0 without any call.
    return proc != nullptr ? proc(wnd, msg, wParam, lParam) : 0;
}
