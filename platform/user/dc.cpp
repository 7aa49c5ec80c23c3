// Device contexts of windows: a DC draws on the surface of the window's
// top-level window, with its origin at the window's client origin and
// clipped to the window's visible area.
#include <algorithm>

#include "user/region_ops.h"
#include "user/user_internal.h"

namespace kv::user {
namespace {

RECT OnSurface(const Window *w) {
    POINT o = SurfaceOrigin(w);
    return RECT{o.x, o.y, o.x + w->Width(), o.y + w->Height()};
}

}  // namespace

// The visible area of a window on its top-level's surface: its client area
// cut to every ancestor's client area, less the siblings above it and above
// each ancestor, and less its own visible children when asked.
gdi::Region VisibleRegion(const Window *w, bool clipChildren) {
    if (!IsVisible(w)) return gdi::Region();
    if (w->IsDesktop()) return gdi::Region(ClientRect(w));
    RECT area = OnSurface(w);
    for (const Window *cur = w; !cur->IsTopLevel(); cur = cur->parent) {
        area = Intersection(area, OnSurface(cur->parent));
    }
    gdi::Region visible(area);
    if (visible.Empty()) return visible;
    for (const Window *cur = w; !cur->IsTopLevel(); cur = cur->parent) {
        const Window *p = cur->parent;
        POINT po = SurfaceOrigin(p);
        for (const Window *sibling : p->children) {
            if (sibling == cur) break;
            if (!(sibling->style & WS_VISIBLE)) continue;
            RECT r = sibling->rect;
            SubtractFrom(visible, RECT{r.left + po.x, r.top + po.y, r.right + po.x, r.bottom + po.y});
            if (visible.Empty()) return visible;
        }
    }
    if (clipChildren) {
        POINT o = SurfaceOrigin(w);
        for (const Window *c : w->children) {
            if (c->style & WS_VISIBLE) {
                SubtractFrom(visible, RECT{c->rect.left + o.x, c->rect.top + o.y, c->rect.right + o.x,
                                           c->rect.bottom + o.y});
            }
        }
    }
    return visible;
}

gdi::Surface *SurfaceOf(Window *w) {
    if (w->IsDesktop()) {
        SIZE screen = host::Current().ScreenSize();
        if (!w->surface) w->surface = std::make_unique<gdi::Surface>();
        if (w->surface->width != screen.cx || w->surface->height != screen.cy) {
            w->surface->Resize(screen.cx, screen.cy, 0);
        }
        return w->surface.get();
    }
    return TopLevelOf(w)->surface.get();
}

HDC MakeWindowDC(Window *w, const gdi::Region &clipSurface) {
    gdi::Surface *surface = SurfaceOf(w);
    if (surface == nullptr) return nullptr;
    HDC dc = gdi::CreateSurfaceDC(surface, w->IsDesktop() ? POINT{0, 0} : SurfaceOrigin(w), clipSurface, w->handle);
    if (dc != nullptr) w->dcs.push_back(dc);
    return dc;
}

// Frees a DC the window system handed out; false when it is not one.
bool ReleaseWindowDC(Window *w, HDC dc) {
    auto it = std::find(w->dcs.begin(), w->dcs.end(), dc);
    if (it == w->dcs.end()) return false;
    w->dcs.erase(it);
    gdi::DeleteSurfaceDC(dc);
    if (!w->IsDesktop() && host::Current().WantsPresent()) MarkDirty(TopLevelOf(w), gdi::Region(OnSurface(w)));
    return true;
}

void ReleaseWindowDCs(Window *w) {
    for (HDC dc : w->dcs) {
        gdi::DeleteSurfaceDC(dc);
        S().paintCarets.erase(dc);
    }
    w->dcs.clear();
}

Window *OwnerOfDC(HDC dc) {
    if (dc == nullptr) return nullptr;
    Window &desk = Desktop();
    if (std::find(desk.dcs.begin(), desk.dcs.end(), dc) != desk.dcs.end()) return &desk;
    for (auto &[handle, w] : S().windows) {
        if (std::find(w->dcs.begin(), w->dcs.end(), dc) != w->dcs.end()) return w.get();
    }
    return nullptr;
}

}  // namespace kv::user

using namespace kv::user;

KV_API HDC WINAPI GetDC(HWND wnd) {
    Window *w = FindOrDesktop(wnd);
    if (w == nullptr || w->foreign) return nullptr;
    return MakeWindowDC(w, VisibleRegion(w, (w->style & WS_CLIPCHILDREN) != 0 && !w->IsDesktop()));
}

// Windows have no non-client area here, so the window DC is the client DC.
KV_API HDC WINAPI GetWindowDC(HWND wnd) { return GetDC(wnd); }

KV_API int WINAPI ReleaseDC(HWND wnd, HDC dc) {
    Window *w = FindOrDesktop(wnd);
    if (w != nullptr && ReleaseWindowDC(w, dc)) return 1;
    Window *owner = OwnerOfDC(dc);
    return owner != nullptr && ReleaseWindowDC(owner, dc) ? 1 : 0;
}
