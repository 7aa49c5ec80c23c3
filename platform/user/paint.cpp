// Update regions and painting.
//
// Each window keeps an update region (client coordinates) and an erase
// flag.  Invalidating a window that lacks WS_CLIPCHILDREN also invalidates
// the parts of its visible children that the area covers, since its own
// painting may draw over them; validating touches only the window itself.
// Hidden windows collect nothing: showing a window invalidates it whole.
// WM_PAINT goes to the first window in need, parents before children;
// BeginPaint erases through WM_ERASEBKGND when asked to, and leaves fErase
// set when the erase was not done.
#include <cstring>

#include "user/nonclient.h"
#include "user/region_ops.h"
#include "user/user_internal.h"

namespace kv::user {
namespace {

bool ChildrenTakePart(const Window *w, UINT flags) {
    if (flags & RDW_ALLCHILDREN) return true;
    if (flags & RDW_NOCHILDREN) return false;
    return !(w->style & WS_CLIPCHILDREN);
}

bool NeedsPaint(const Window *w) { return !w->update.Empty() || w->internalPaint; }

Window *FirstToPaint(Window *w, HWND filter, UINT min, UINT max) {
    if (!(w->style & WS_VISIBLE)) return nullptr;
    if (NeedsPaint(w) && MatchesFilter(w->handle, WM_PAINT, filter, min, max)) return w;
    for (Window *c : w->children) {
        if (Window *found = FirstToPaint(c, filter, min, max)) return found;
    }
    return nullptr;
}

gdi::Region AreaFrom(const Window *w, const RECT *rect, HRGN rgn, bool *ok) {
    *ok = true;
    if (rgn != nullptr) {
        gdi::Region *r = gdi::RegionFromHandle(rgn);
        if (r == nullptr) {
            *ok = false;
            return gdi::Region();
        }
        return *r;
    }
    return gdi::Region(rect != nullptr ? *rect : ClientRect(w));
}

// Erases the update region now with WM_ERASEBKGND on `dc`; true when the
// window erased it.
bool EraseWith(HWND wnd, HDC dc) { return Send(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0; }

// Applies `flags` to the part of `area` (client coordinates of `w`) that
// each child covers; hidden children collect no invalidation.
void RedrawChildren(Window *w, const gdi::Region &area, UINT flags) {
    RECT bounds = area.Bounds();
    for (Window *c : w->children) {
        if (!(c->style & WS_VISIBLE) && (flags & RDW_INVALIDATE)) continue;
        if (!Overlaps(bounds, c->rect)) continue;
        gdi::Region part = area;
        IntersectWith(part, c->rect);
        if (part.Empty()) continue;
        part.Offset(-c->rect.left, -c->rect.top);
        Redraw(c, part, flags);
    }
}

}  // namespace

void Redraw(Window *w, const gdi::Region &rgn, UINT flags) {
    gdi::Region area = rgn;
    IntersectWith(area, ClientRect(w));
    if (flags & RDW_INVALIDATE) {
        if (!IsVisible(w)) return;
        if (!area.Empty()) {
            UnionWith(w->update, area);
            if (flags & RDW_ERASE) w->erasePending = true;
        }
        if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
    } else if (flags & RDW_VALIDATE) {
        if (!area.Empty()) w->update.Subtract(area);
        if (w->update.Empty()) w->erasePending = false;
        if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
    }
    if (flags & RDW_NOERASE) w->erasePending = false;
    if (area.Empty() || !ChildrenTakePart(w, flags)) return;
    RedrawChildren(w, area, flags & ~static_cast<UINT>(RDW_UPDATENOW | RDW_ERASENOW));
}

// A window without WS_CLIPCHILDREN paints over its children: those under
// the area it is about to paint must paint again afterwards, also when they
// painted themselves before it (a control updated at once while its parent
// still waited for its WM_PAINT).
static void ChildrenPaintAfter(Window *w, const gdi::Region &area) {
    if (!(w->style & WS_CLIPCHILDREN)) RedrawChildren(w, area, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void InvalidateWhole(Window *w, bool erase) {
    if (MenuOf(w) != nullptr) w->ncPaintPending = true;
    Redraw(w, gdi::Region(ClientRect(w)), RDW_INVALIDATE | RDW_ALLCHILDREN | (erase ? RDW_ERASE : 0));
}

bool NextPaintMessage(MSG *msg, HWND filter, UINT min, UINT max) {
    for (Window *top : Desktop().children) {
        if (top->foreign || (top->style & WS_MINIMIZE)) continue;
        if (Window *w = FirstToPaint(top, filter, min, max)) {
            *msg = MSG{w->handle, WM_PAINT, 0, 0, static_cast<DWORD>(host::Current().Now()), S().cursorPos};
            return true;
        }
    }
    return false;
}

void UpdateNow(HWND wnd, bool children) {
    Window *w = Find(wnd);
    if (w == nullptr || !IsVisible(w) || IsIconicWindow(w)) return;
    if (NeedsPaint(w)) {
        Send(wnd, WM_PAINT, 0, 0);
        if ((w = Find(wnd)) == nullptr) return;
    }
    if (!children) return;
    std::vector<HWND> kids;
    kids.reserve(w->children.size());
    for (Window *c : w->children) kids.push_back(c->handle);
    for (HWND c : kids) UpdateNow(c, true);
}

void ResetPainting() {
    State &s = S();
    s.paintedPixels = 0;
    s.paintCarets.clear();
    Window &desk = Desktop();
    ReleaseWindowDCs(&desk);
    desk.surface.reset();
}

}  // namespace kv::user

using namespace kv::user;
namespace gdi = kv::gdi;

KV_API HDC WINAPI BeginPaint(HWND wnd, LPPAINTSTRUCT ps) {
    Window *w = Find(wnd);
    if (w == nullptr || w->foreign || ps == nullptr) return nullptr;
    // The frame is drawn before the client area, as WM_NCPAINT comes first.
    PaintNonClientIfPending(w);
    if ((w = Find(wnd)) == nullptr) return nullptr;
    State &s = S();
    uint64_t caret = CaretHideForPaint(w);
    gdi::Region update = std::move(w->update);
    w->update.Clear();
    ChildrenPaintAfter(w, update);
    bool erase = w->erasePending;
    w->erasePending = false;
    w->internalPaint = false;
    s.paintedPixels += Area(update);

    std::memset(ps, 0, sizeof(*ps));
    ps->rcPaint = update.Bounds();
    POINT o = SurfaceOrigin(w);
    update.Offset(o.x, o.y);
    gdi::Region clip = VisibleRegion(w, (w->style & WS_CLIPCHILDREN) != 0);
    IntersectWith(clip, update);
    HDC dc = MakeWindowDC(w, clip);
    if (dc == nullptr) {
        CaretShowAfterPaint(caret);
        return nullptr;
    }
    if (caret != 0) s.paintCarets[dc] = caret;
    ps->hdc = dc;
    if (erase) ps->fErase = EraseWith(wnd, dc) ? FALSE : TRUE;
    return dc;
}

KV_API BOOL WINAPI EndPaint(HWND wnd, const PAINTSTRUCT *ps) {
    if (ps == nullptr || ps->hdc == nullptr) return FALSE;
    State &s = S();
    uint64_t caret = 0;
    if (auto it = s.paintCarets.find(ps->hdc); it != s.paintCarets.end()) {
        caret = it->second;
        s.paintCarets.erase(it);
    }
    Window *w = Find(wnd);
    bool released = w != nullptr && ReleaseWindowDC(w, ps->hdc);
    if (!released) {
        if (Window *owner = OwnerOfDC(ps->hdc)) released = ReleaseWindowDC(owner, ps->hdc);
    }
    CaretShowAfterPaint(caret);
    return TRUE;
}

KV_API BOOL WINAPI RedrawWindow(HWND wnd, const RECT *rect, HRGN rgn, UINT flags) {
    std::vector<HWND> targets;
    if (wnd == nullptr) {
        for (Window *t : Desktop().children) {
            if (!t->foreign) targets.push_back(t->handle);
        }
        rect = nullptr;
        rgn = nullptr;
    } else {
        Window *w = Find(wnd);
        if (w == nullptr || w->foreign) return FALSE;
        targets.push_back(wnd);
    }
    for (HWND t : targets) {
        Window *w = Find(t);
        if (w == nullptr) continue;
        bool ok = true;
        gdi::Region area = AreaFrom(w, rect, rgn, &ok);
        if (!ok) return FALSE;
        if (flags & (RDW_INVALIDATE | RDW_VALIDATE | RDW_NOERASE | RDW_INTERNALPAINT | RDW_NOINTERNALPAINT)) {
            Redraw(w, area, flags);
        }
        if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateNow(t, ChildrenTakePart(w, flags));
    }
    return TRUE;
}

KV_API BOOL WINAPI InvalidateRect(HWND wnd, const RECT *rect, BOOL erase) {
    return RedrawWindow(wnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

KV_API BOOL WINAPI InvalidateRgn(HWND wnd, HRGN rgn, BOOL erase) {
    return RedrawWindow(wnd, nullptr, rgn, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

KV_API BOOL WINAPI ValidateRect(HWND wnd, const RECT *rect) {
    if (wnd == nullptr) return FALSE;
    return RedrawWindow(wnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

KV_API BOOL WINAPI ValidateRgn(HWND wnd, HRGN rgn) {
    if (wnd == nullptr) return FALSE;
    return RedrawWindow(wnd, nullptr, rgn, RDW_VALIDATE | RDW_NOCHILDREN);
}

KV_API BOOL WINAPI UpdateWindow(HWND wnd) {
    Window *w = Find(wnd);
    if (w == nullptr || w->foreign) return FALSE;
    UpdateNow(wnd, true);
    return TRUE;
}

KV_API BOOL WINAPI GetUpdateRect(HWND wnd, LPRECT rect, BOOL erase) {
    Window *w = Find(wnd);
    if (w == nullptr || w->foreign) return FALSE;
    if (rect != nullptr) *rect = w->update.Bounds();
    if (erase && w->erasePending && !w->update.Empty()) {
        gdi::Region clip = VisibleRegion(w, (w->style & WS_CLIPCHILDREN) != 0);
        gdi::Region update = w->update;
        POINT o = SurfaceOrigin(w);
        update.Offset(o.x, o.y);
        IntersectWith(clip, update);
        if (HDC dc = MakeWindowDC(w, clip)) {
            if (EraseWith(wnd, dc) && (w = Find(wnd)) != nullptr) w->erasePending = false;
            if (Window *owner = OwnerOfDC(dc)) ReleaseWindowDC(owner, dc);
        }
        if ((w = Find(wnd)) == nullptr) return FALSE;
    }
    return w->update.Empty() ? FALSE : TRUE;
}
