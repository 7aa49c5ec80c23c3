// Positions, sizes, z-order and showing: SetWindowPos and everything built
// on it, and the coordinate queries.
#include <algorithm>

#include "user/nonclient.h"
#include "user/user_internal.h"

namespace kv::user {
namespace {

// Hidden wins over minimised, and minimised over maximised, so a hidden minimised window reports
// Hidden.
host::ShowState ShowStateOf(const Window *w) {
    if (!(w->style & WS_VISIBLE)) return host::ShowState::Hidden;
    if (w->style & WS_MINIMIZE) return host::ShowState::Iconic;
    if (w->style & WS_MAXIMIZE) return host::ShowState::Maximized;
    return host::ShowState::Normal;
}

// Index 0 is the front of the sibling list; a window missing from its parent's list gives the
// list's size. Needs a non-null parent.
size_t ZIndex(const Window *w) {
    const auto &siblings = w->parent->children;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), w) - siblings.begin());
}

// Moves `w` among its siblings; returns whether its topmost state changed.
bool Reorder(Window *w, HWND after) {
    // Siblings run front to back, topmost windows first. Example: [T, A, B] with only T topmost
    // and Reorder(B, HWND_TOP) erases B, then inserts it after the topmost run, giving [T, B, A].
    auto &siblings = w->parent->children;
    std::erase(siblings, w);
    DWORD oldTopmost = w->exStyle & WS_EX_TOPMOST;
    auto endOfTopmost = [&] {
        auto it = siblings.begin();
        while (it != siblings.end() && ((*it)->exStyle & WS_EX_TOPMOST)) ++it;
        return it;
    };
    bool topLevel = w->IsTopLevel();
    // HWND_TOPMOST and HWND_NOTOPMOST change the flag only for top-level windows; for a child they
    // fall through to the HWND_TOP branch and just bring it to the front.
    if (after == HWND_TOPMOST && topLevel) {
        w->exStyle |= WS_EX_TOPMOST;
        siblings.insert(siblings.begin(), w);
    } else if (after == HWND_NOTOPMOST && topLevel) {
        w->exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        siblings.insert(endOfTopmost(), w);
    } else if (after == HWND_BOTTOM) {
        w->exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        siblings.push_back(w);
    } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        siblings.insert((w->exStyle & WS_EX_TOPMOST) || !topLevel ? siblings.begin() : endOfTopmost(), w);
    } else {
        // An unknown handle, or a window with a different parent, puts w at the front; otherwise w
        // goes just behind `after`.
        Window *a = Find(after);
        auto it = a != nullptr && a->parent == w->parent ? std::find(siblings.begin(), siblings.end(), a)
                                                         : siblings.end();
        if (it == siblings.end()) {
            siblings.insert(siblings.begin(), w);
        } else {
            siblings.insert(it + 1, w);
        }
    }
    return (w->exStyle & WS_EX_TOPMOST) != oldTopmost;
}

// The part of the parent that `w` no longer covers must be painted again,
// with whatever of its other children lay under it.
void ExposeParent(Window *w, const RECT &oldRect, const RECT *newRect) {
    if (w->IsTopLevel()) return;  // what lies under a top-level window is the host's
    // Both rectangles are in the parent's client coordinates. Example: {0,0,100,100} moved to
    // {50,0,150,100} leaves {0,0,50,100} to repaint; with no new rectangle, as on hiding, the
    // whole old one is exposed.
    gdi::Region exposed(oldRect);
    if (newRect != nullptr) exposed.Subtract(*newRect);
    if (!exposed.Empty()) Redraw(w->parent, exposed, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void RepaintAfterChange(Window *w, const RECT &oldRect, const RECT &oldClient, bool visibleBefore, bool visibleAfter,
                        bool moved, bool sized, bool zChanged) {
    if (visibleBefore && (moved || sized || !visibleAfter)) ExposeParent(w, oldRect, visibleAfter ? &w->rect : nullptr);
    if (!visibleAfter) return;
    bool child = !w->IsTopLevel();
    // A window that becomes visible, or a child that moved or changed z-order, is erased and
    // repainted whole.
    if (!visibleBefore || (child && (moved || zChanged))) {
        // A child's old pixels stay where they were on the surface.
        InvalidateWhole(w, true);
        return;
    }
    // A top-level window that only moved or changed z-order needs nothing more here.
    if (!sized) return;
    int oldWidth = oldClient.right - oldClient.left;
    int oldHeight = oldClient.bottom - oldClient.top;
    UINT cs = w->cls->style;
    // With CS_HREDRAW or CS_VREDRAW, a change in that client dimension repaints the whole window.
    if (((cs & CS_HREDRAW) && oldWidth != w->ClientWidth()) || ((cs & CS_VREDRAW) && oldHeight != w->ClientHeight())) {
        InvalidateWhole(w, true);
        return;
    }
    // Otherwise only the part beyond the old client size is redrawn. Example: a client of 100x50
    // growing to 120x50 without CS_HREDRAW leaves {100,0,120,50}; a shrink leaves nothing.
    gdi::Region uncovered(ClientRect(w));
    uncovered.Subtract(RECT{0, 0, oldWidth, oldHeight});
    if (!uncovered.Empty()) Redraw(w, uncovered, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

BOOL SetWindowPosOf(Window *w, HWND after, int x, int y, int cx, int cy, UINT flags) {
    HWND wnd = w->handle;
    bool styleVisible = (w->style & WS_VISIBLE) != 0;
    // Dropping a show or hide that changes nothing keeps the host notification, focus loss and
    // activation below from running for it.
    if ((flags & SWP_SHOWWINDOW) && styleVisible) flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
    if ((flags & SWP_HIDEWINDOW) && !styleVisible) flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
    // Filled in so the WM_WINDOWPOSCHANGING handler sees the current position and size even when
    // they are not changing.
    if (flags & SWP_NOMOVE) {
        x = w->rect.left;
        y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        cx = w->Width();
        cy = w->Height();
    }
    WINDOWPOS wp{wnd, after, x, y, cx, cy, flags};
    Send(wnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    // The handler may destroy the window, and may rewrite position, size, insert-after and flags,
    // which are read from wp from here on.
    if ((w = Find(wnd)) == nullptr) return FALSE;
    flags = wp.flags;
    RECT oldRect = w->rect;
    RECT oldClient = w->client;
    RECT newRect = oldRect;
    if (!(flags & SWP_NOMOVE)) {
        newRect.left = wp.x;
        newRect.top = wp.y;
    }
    // A negative width or height becomes 0.
    int width = (flags & SWP_NOSIZE) ? w->Width() : std::max(wp.cx, 0);
    int height = (flags & SWP_NOSIZE) ? w->Height() : std::max(wp.cy, 0);
    newRect.right = newRect.left + width;
    newRect.bottom = newRect.top + height;
    bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
    bool sized = width != oldRect.right - oldRect.left || height != oldRect.bottom - oldRect.top;
    // A move or size that changes nothing is flagged as such, so WM_WINDOWPOSCHANGED reports only
    // what really changed.
    if (!moved) flags |= SWP_NOMOVE;
    if (!sized) flags |= SWP_NOSIZE;

    // Taken before the z-order and style changes below, for RepaintAfterChange.
    bool visibleBefore = IsVisible(w);
    bool zChanged = false;
    bool topmostChanged = false;
    if (!(flags & SWP_NOZORDER)) {
        size_t before = ZIndex(w);
        topmostChanged = Reorder(w, wp.hwndInsertAfter);
        // A reorder that leaves w at the same index counts as unchanged, so no repaint follows
        // from it.
        zChanged = ZIndex(w) != before;
    }
    w->rect = newRect;
    // RecalcClient may run window code, hence the lookup again; a pure move shifts the client
    // rectangle by the same delta, since both rectangles share the parent's coordinates.
    if (sized || (flags & SWP_FRAMECHANGED)) {
        RecalcClient(w);
        if ((w = Find(wnd)) == nullptr) return FALSE;
    } else if (moved) {
        OffsetRect(&w->client, newRect.left - oldRect.left, newRect.top - oldRect.top);
    }
    if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) w->style &= ~static_cast<DWORD>(WS_VISIBLE);
    bool visibleAfter = IsVisible(w);
    if (!(flags & SWP_NOREDRAW)) {
        RepaintAfterChange(w, oldRect, oldClient, visibleBefore, visibleAfter, moved, sized, zChanged);
    }

    // Only top-level windows are reported to the host, which owns what lies under them.
    if (w->IsTopLevel()) {
        host::Host &h = host::Current();
        if (moved || sized) h.TopLevelMoved(wnd, newRect);
        if (topmostChanged) h.TopLevelTopmost(wnd, (w->exStyle & WS_EX_TOPMOST) != 0);
        if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) h.TopLevelShown(wnd, ShowStateOf(w));
    }

    // The message carries the final rectangle and flags, not the ones the caller asked for.
    wp.flags = flags;
    wp.x = w->rect.left;
    wp.y = w->rect.top;
    wp.cx = w->Width();
    wp.cy = w->Height();
    // Decided before WM_WINDOWPOSCHANGED, whose handler may change the window.
    bool activate = w->IsTopLevel() && visibleAfter && !(flags & SWP_NOACTIVATE);
    Send(wnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    // The focus and the activation follow once the window is in place.
    if ((w = Find(wnd)) == nullptr) return TRUE;
    if (flags & SWP_HIDEWINDOW) {
        FocusLeavesWindow(w);
        // A hidden window that was the active top-level one hands activation to another window.
        if ((w = Find(wnd)) != nullptr && w->IsTopLevel() && S().active == wnd) ActivateAnother(wnd);
    } else if (activate && IsVisible(w)) {
        ActivateWindow(wnd, WA_ACTIVE);
    }
    return TRUE;
}

// Pop-ups go with their owner: hidden when it is minimised, shown again
// when it is restored (only those it hid).
void HideOwnedPopups(HWND owner) {
    // Handles are collected first, because each message and hide below can run window code that
    // changes the desktop's children.
    std::vector<HWND> owned;
    for (Window *t : Desktop().children) {
        // Only visible pop-ups are taken and marked, so ShowOwnedPopups brings back just the ones
        // hidden here.
        if (t->owner == owner && !t->foreign && (t->style & WS_VISIBLE)) owned.push_back(t->handle);
    }
    for (HWND o : owned) {
        Window *t = Find(o);
        if (t == nullptr) continue;
        Send(o, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
        if ((t = Find(o)) == nullptr) continue;
        t->hiddenWithOwner = true;
        ShowOrHide(t, false);
    }
}

void ShowOwnedPopups(HWND owner) {
    std::vector<HWND> owned;
    for (Window *t : Desktop().children) {
        if (t->owner == owner && t->hiddenWithOwner) owned.push_back(t->handle);
    }
    for (HWND o : owned) {
        Window *t = Find(o);
        if (t == nullptr) continue;
        t->hiddenWithOwner = false;
        Send(o, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
        // Pop-ups come back without taking activation.
        if ((t = Find(o)) != nullptr) ShowOrHide(t, true, false);
    }
}

void Minimize(Window *w, int cmd) {
    HWND wnd = w->handle;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    // The minimised state is entered once; a repeat call only runs the showing, activation and
    // focus steps below.
    if (!(w->style & WS_MINIMIZE)) {
        HideOwnedPopups(wnd);
        if ((w = Find(wnd)) == nullptr) return;
        w->style |= WS_MINIMIZE;
        // A hidden window is not reported here; when ShowOrHide shows it below, SetWindowPosOf
        // reports it as Iconic through ShowStateOf.
        if (wasVisible) host::Current().TopLevelShown(wnd, host::ShowState::Iconic);
        Send(wnd, WM_SIZE, SIZE_MINIMIZED, 0);
        if ((w = Find(wnd)) == nullptr) return;
    }
    if (!wasVisible) {
        Send(wnd, WM_SHOWWINDOW, TRUE, 0);
        if ((w = Find(wnd)) == nullptr) return;
        // Only SW_SHOWMINIMIZED activates; SW_MINIMIZE and SW_SHOWMINNOACTIVE show the window
        // without it.
        ShowOrHide(w, true, cmd == SW_SHOWMINIMIZED);
    } else if (cmd == SW_SHOWMINIMIZED) {
        ActivateWindow(wnd, WA_ACTIVE);
    }
    if ((w = Find(wnd)) == nullptr) return;
    // A minimised window keeps no keyboard focus.
    Window *focus = Find(S().focus);
    if (focus != nullptr && (focus == w || IsAncestor(w, focus))) SetFocus(nullptr);
    // SW_MINIMIZE moves activation away; SW_SHOWMINIMIZED leaves the window active.
    if (cmd == SW_MINIMIZE && S().active == wnd) ActivateAnother(wnd);
}

// Takes the window out of the minimised or maximised state.
void Restore(Window *w) {
    HWND wnd = w->handle;
    // Minimising never changed the rectangle, so leaving it only clears the bit; a window
    // maximised before stays maximised, and WM_SIZE says so.
    if (w->style & WS_MINIMIZE) {
        w->style &= ~static_cast<DWORD>(WS_MINIMIZE);
        if (w->style & WS_VISIBLE) host::Current().TopLevelShown(wnd, ShowStateOf(w));
        Send(wnd, WM_SIZE, (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED,
             MAKELPARAM(w->ClientWidth(), w->ClientHeight()));
        if ((w = Find(wnd)) != nullptr) InvalidateWhole(w, true);
        // Returns even when still maximised: each call leaves one state.
        ShowOwnedPopups(wnd);
        return;
    }
    if (w->style & WS_MAXIMIZE) {
        // Cleared before the move so ShowStateOf reports Normal to the host afterwards.
        w->style &= ~static_cast<DWORD>(WS_MAXIMIZE);
        RECT r = w->restoreRect;
        SetWindowPosOf(w, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        if ((w = Find(wnd)) != nullptr && (w->style & WS_VISIBLE)) host::Current().TopLevelShown(wnd, ShowStateOf(w));
    }
}

void Maximize(Window *w) {
    HWND wnd = w->handle;
    if (w->style & WS_MINIMIZE) Restore(w);
    if ((w = Find(wnd)) == nullptr || (w->style & WS_MAXIMIZE)) return;
    // The current rectangle is what Restore returns to; the window then fills the host screen from
    // (0, 0) of its parent, the desktop.
    w->restoreRect = w->rect;
    w->style |= WS_MAXIMIZE;
    SIZE screen = host::Current().ScreenSize();
    SetWindowPosOf(w, nullptr, 0, 0, screen.cx, screen.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    if ((w = Find(wnd)) != nullptr && (w->style & WS_VISIBLE)) host::Current().TopLevelShown(wnd, ShowStateOf(w));
}

void Show(Window *w, bool activate) {
    HWND wnd = w->handle;
    // WM_SHOWWINDOW goes before the window becomes visible; an already visible window is only
    // activated, and only when top-level and not yet active.
    if (!(w->style & WS_VISIBLE)) {
        Send(wnd, WM_SHOWWINDOW, TRUE, 0);
        if ((w = Find(wnd)) == nullptr) return;
        ShowOrHide(w, true, activate);
    } else if (activate && w->IsTopLevel() && S().active != wnd) {
        ActivateWindow(wnd, WA_ACTIVE);
    }
}

}  // namespace

void ShowOrHide(Window *w, bool show, bool activate) {
    // The coordinates passed are ignored under SWP_NOMOVE and SWP_NOSIZE.
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    if (!activate) flags |= SWP_NOACTIVATE;
    SetWindowPosOf(w, nullptr, 0, 0, 0, 0, flags);
}

bool IsIconicWindow(const Window *w) {
    // A child counts as iconic when its top-level ancestor is minimised.
    const Window *top = TopLevelOf(const_cast<Window *>(w));
    return top != nullptr && (top->style & WS_MINIMIZE) != 0;
}

}  // namespace kv::user

using namespace kv::user;

KV_API BOOL WINAPI SetWindowPos(HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window *w = Find(wnd);
    // Windows marked foreign cannot be positioned.
    if (w == nullptr || w->foreign) return FALSE;
    return SetWindowPosOf(w, insertAfter, x, y, cx, cy, flags);
}

KV_API BOOL WINAPI MoveWindow(HWND wnd, int x, int y, int width, int height, BOOL repaint) {
    // A FALSE repaint becomes SWP_NOREDRAW; z-order and activation are never changed.
    return SetWindowPos(wnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

KV_API BOOL WINAPI ShowWindow(HWND wnd, int cmdShow) {
    Window *w = Find(wnd);
    if (w == nullptr) return FALSE;
    // For a foreign window only a restore or SW_SHOW reaches the host, as an activation request;
    // other commands do nothing, and the result is TRUE.
    if (w->foreign) {
        bool restore = cmdShow == SW_RESTORE || cmdShow == SW_SHOWNORMAL || cmdShow == SW_SHOWDEFAULT;
        if (restore || cmdShow == SW_SHOW) kv::host::Current().ActivateForeignWindow(w->foreignId, restore);
        return TRUE;
    }
    // The result is the visibility before the call, whatever the command did.
    BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    bool topLevel = w->IsTopLevel();
    switch (cmdShow) {
    case SW_HIDE:
        // Hiding an already hidden window sends nothing.
        if (!wasVisible) return FALSE;
        Send(wnd, WM_SHOWWINDOW, FALSE, 0);
        if ((w = Find(wnd)) != nullptr) ShowOrHide(w, false);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (topLevel) {
            Minimize(w, cmdShow);
        } else {
            Show(w, false);
        }
        break;
    case SW_SHOWMAXIMIZED:
        // For a child only Show runs, and SetWindowPosOf activates top-level windows only.
        if (topLevel) Maximize(w);
        if ((w = Find(wnd)) != nullptr) Show(w, true);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
    case SW_SHOWNOACTIVATE:
        if (topLevel) Restore(w);
        // SW_SHOWNOACTIVATE restores without activating.
        if ((w = Find(wnd)) != nullptr) Show(w, cmdShow != SW_SHOWNOACTIVATE);
        break;
    case SW_SHOW:
        Show(w, true);
        break;
    case SW_SHOWNA:
        Show(w, false);
        break;
    // Unknown commands change nothing.
    default:
        break;
    }
    return wasVisible;
}

KV_API BOOL WINAPI GetClientRect(HWND wnd, LPRECT rect) {
    Window *w = FindOrDesktop(wnd);
    // A null handle is refused here although FindOrDesktop maps it to the desktop; the desktop's
    // own handle is accepted.
    if (wnd == nullptr || w == nullptr || rect == nullptr || w->foreign) return FALSE;
    *rect = ClientRect(w);
    return TRUE;
}

KV_API BOOL WINAPI GetWindowRect(HWND wnd, LPRECT rect) {
    Window *w = FindOrDesktop(wnd);
    if (wnd == nullptr || w == nullptr || rect == nullptr || w->foreign) return FALSE;
    // The rectangle is kept in the parent's client coordinates; adding the parent's screen origin
    // gives screen ones, and for the desktop, with no parent, the origin is (0, 0).
    POINT o = ScreenOrigin(w->parent);
    *rect = w->rect;
    OffsetRect(rect, o.x, o.y);
    return TRUE;
}

KV_API BOOL WINAPI ScreenToClient(HWND wnd, LPPOINT point) {
    Window *w = FindOrDesktop(wnd);
    if (wnd == nullptr || w == nullptr || point == nullptr) return FALSE;
    POINT o = ScreenOrigin(w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

KV_API BOOL WINAPI ClientToScreen(HWND wnd, LPPOINT point) {
    Window *w = FindOrDesktop(wnd);
    if (wnd == nullptr || w == nullptr || point == nullptr) return FALSE;
    POINT o = ScreenOrigin(w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

KV_API int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    Window *a = FindOrDesktop(from);
    Window *b = FindOrDesktop(to);
    if (a == nullptr || b == nullptr) return 0;
    POINT oa = ScreenOrigin(a);
    POINT ob = ScreenOrigin(b);
    // Example: from a window whose client starts at screen (30,40) to one at (10,10) gives dx 20
    // and dy 30, added to each point.
    LONG dx = oa.x - ob.x;
    LONG dy = oa.y - ob.y;
    // A null array still yields the packed offset.
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // Each offset keeps only its low 16 bits, x in the low word.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

KV_API HWND WINAPI WindowFromPoint(POINT point) {
    Window *w = WindowAtScreenPoint(point, false);
    return w != nullptr ? w->handle : nullptr;
}

KV_API HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) {
    Window *p = FindOrDesktop(parent);
    if (parent == nullptr || p == nullptr) return nullptr;
    // The point is in the parent's client coordinates; outside the client area gives null, with
    // right and bottom edges exclusive.
    if (point.x < 0 || point.y < 0 || point.x >= p->ClientWidth() || point.y >= p->ClientHeight()) return nullptr;
    // Children are searched front to back and the first hit wins; visibility is not tested.
    for (Window *c : p->children) {
        if (point.x >= c->rect.left && point.x < c->rect.right && point.y >= c->rect.top && point.y < c->rect.bottom) {
            return c->handle;
        }
    }
    // A point on no child gives the parent itself.
    return parent;
}
