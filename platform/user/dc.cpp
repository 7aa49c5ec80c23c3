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
    return RECT{o.x, o.y, o.x + w->ClientWidth(), o.y + w->ClientHeight()};
}

RECT Offset(RECT r, POINT by) {
    OffsetRect(&r, by.x, by.y);
    return r;
}

}  // namespace

// The visible area of a window on its top-level's surface: its client area
// cut to every ancestor's client area, less the siblings above it (and
// above each ancestor) where that window has WS_CLIPSIBLINGS, and less its
// own visible children when asked.  Without WS_CLIPSIBLINGS a window draws
// over its overlapping siblings, as on Windows: a group box created first
// (on top) does not hide the controls inside it.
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
        if (!(cur->style & WS_CLIPSIBLINGS)) continue;
        for (const Window *sibling : p->children) {
            if (sibling == cur) break;
            if (!(sibling->style & WS_VISIBLE)) continue;
            SubtractFrom(visible, Offset(sibling->rect, po));
            if (visible.Empty()) return visible;
        }
    }
    if (clipChildren) {
        POINT o = SurfaceOrigin(w);
        for (const Window *c : w->children) {
            if (c->style & WS_VISIBLE) SubtractFrom(visible, Offset(c->rect, o));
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
    return MakeWindowDC(w, clipSurface, w->IsDesktop() ? POINT{0, 0} : SurfaceOrigin(w));
}

HDC MakeWindowDC(Window *w, const gdi::Region &clipSurface, POINT origin) {
    gdi::Surface *surface = SurfaceOf(w);
    if (surface == nullptr) return nullptr;
    HDC dc = gdi::CreateSurfaceDC(surface, origin, clipSurface, w->handle);
    if (dc != nullptr) w->dcs.push_back(dc);
    return dc;
}

// Frees a DC the window system handed out; false when it is not one.
bool ReleaseWindowDC(Window *w, HDC dc) {
    auto it = std::find(w->dcs.begin(), w->dcs.end(), dc);
    if (it == w->dcs.end()) return false;
    w->dcs.erase(it);
    // Only what the DC could draw can have changed.
    if (!w->IsDesktop() && host::Current().WantsPresent()) MarkDirty(TopLevelOf(w), gdi::SurfaceDCClip(dc));
    gdi::DeleteSurfaceDC(dc);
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

// The whole window, with (0, 0) at its outer corner.  For a top-level
// window that is its whole surface (menu bar and client area); the host's
// frame is not on the surface.
KV_API HDC WINAPI GetWindowDC(HWND wnd) {
    Window *w = FindOrDesktop(wnd);
    if (w == nullptr || w->foreign) return nullptr;
    if (!w->IsTopLevel()) return GetDC(wnd);
    if (!IsVisible(w)) return MakeWindowDC(w, kv::gdi::Region(), WindowSurfaceOrigin(w));
    kv::gdi::Region area(RECT{0, 0, w->surface->width, w->surface->height});
    return MakeWindowDC(w, area, WindowSurfaceOrigin(w));
}

KV_API int WINAPI ReleaseDC(HWND wnd, HDC dc) {
    Window *w = FindOrDesktop(wnd);
    if (w != nullptr && ReleaseWindowDC(w, dc)) return 1;
    Window *owner = OwnerOfDC(dc);
    return owner != nullptr && ReleaseWindowDC(owner, dc) ? 1 : 0;
}
