// Selecting objects into DCs, and the application's clip.
#include "gdi/dc.h"

using namespace kv::gdi;

namespace {

// Swaps the handle in `slot` for `object`, moving the DC's hold.
template <typename H>
HGDIOBJ Swap(DcObject &dc, H &slot, HGDIOBJ object) {
    HGDIOBJ previous = slot;
    // The hold on the new object is taken before the previous one is let go, and the previous
    // handle is what the caller gets back.
    Hold(object, dc);
    LetGo(previous);
    slot = static_cast<H>(object);
    return previous;
}

HGDIOBJ SelectBitmap(DcObject &dc, BitmapObject &bitmap) {
    // Only memory DCs accept bitmaps; other DCs return null and keep their surface.
    if (!dc.IsMemory()) return nullptr;
    // A bitmap is drawn on through one DC at a time.
    if (!bitmap.stock && bitmap.refs > 0 && bitmap.selectedInto != dc.handle) return nullptr;
    // Drawing now goes to the bitmap's own surface, and the DC's clip is invalidated once the
    // surface has changed.
    HGDIOBJ previous = Swap(dc, dc.state.bitmap, bitmap.handle);
    dc.surface = &bitmap.surface;
    dc.InvalidateClip();
    return previous;
}

int ClipResult(DcObject &dc) { return RegionType(dc.Clip()); }

}  // namespace

KV_API HGDIOBJ WINAPI SelectObject(HDC handle, HGDIOBJ object) {
    DcObject *dc = FindDc(handle);
    GdiObject *o = FindObject(object);
    // An unknown DC or object handle selects nothing and returns null.
    if (dc == nullptr || o == nullptr) return nullptr;
    switch (o->kind) {
    case Kind::Pen: return Swap(*dc, dc->state.pen, object);
    case Kind::Brush: return Swap(*dc, dc->state.brush, object);
    case Kind::Font: return Swap(*dc, dc->state.font, object);
    case Kind::Bitmap: return SelectBitmap(*dc, *static_cast<BitmapObject *>(o));
    case Kind::Region: {
        // As SelectClipRgn: the answer is the kind of the new clip.
        const int result = SelectClipRgn(handle, static_cast<HRGN>(object));
        // The int result travels in the pointer-sized return value.
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(result));
    }
    default: return nullptr;
    }
}

KV_API HGDIOBJ WINAPI GetCurrentObject(HDC handle, UINT type) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return nullptr;
    // Regions are not reported here, and any unlisted type gives null.
    switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->state.bitmap;
    default: return nullptr;
    }
}

KV_API int WINAPI SelectClipRgn(HDC handle, HRGN rgn) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return ERROR;
    // A null region drops the application clip, leaving only what the DC itself allows.
    if (rgn == nullptr) {
        dc->state.appClip.reset();
    } else {
        const Region *region = RegionFromHandle(rgn);
        if (region == nullptr) return ERROR;
        // The region is copied, so later changes to rgn do not reach the DC.
        dc->state.appClip = *region;
    }
    dc->InvalidateClip();
    return ClipResult(*dc);
}

namespace {

// The application clip as it stands, or everything the DC can reach.
Region CurrentAppClip(DcObject &dc) {
    if (dc.state.appClip) return *dc.state.appClip;
    // With no application clip yet, start from the DC's whole clip, moved back to logical
    // coordinates by undoing the origin.
    Region all = dc.Clip();
    all.Offset(-dc.origin.x, -dc.origin.y);
    return all;
}

}  // namespace

KV_API int WINAPI IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return ERROR;
    Region clip = CurrentAppClip(*dc);
    // The corners are taken as given; reversed ones make an empty rectangle, which empties the
    // clip.
    clip.Intersect(RECT{left, top, right, bottom});
    dc->state.appClip = clip;
    dc->InvalidateClip();
    return ClipResult(*dc);
}

KV_API int WINAPI ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return ERROR;
    Region clip = CurrentAppClip(*dc);
    // Reversed corners make an empty rectangle, which excludes nothing.
    clip.Subtract(RECT{left, top, right, bottom});
    dc->state.appClip = clip;
    dc->InvalidateClip();
    return ClipResult(*dc);
}

KV_API int WINAPI GetClipBox(HDC handle, LPRECT rect) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr || rect == nullptr) return ERROR;
    const Region &clip = dc->Clip();
    RECT box = clip.Bounds();
    // Only a non-empty box is moved to logical coordinates, so an empty clip reports (0, 0, 0, 0).
    if (!clip.Empty()) {
        box.left -= dc->origin.x;
        box.right -= dc->origin.x;
        box.top -= dc->origin.y;
        box.bottom -= dc->origin.y;
    }
    *rect = box;
    return RegionType(clip);
}
