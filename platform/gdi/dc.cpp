// Creating, clipping, saving and freeing device contexts.
#include "gdi/dc.h"

namespace kv::gdi {
namespace {

// Takes one hold for each object the state has selected, so DeleteObject fails while this DC, or
// any state it has saved, still uses it. Null handles, such as a surface DC's bitmap, are skipped
// by Hold. Every call must be matched by a LetGoState on the same state, or the objects' refs
// never get back to zero.
void HoldState(const DcState &s, DcObject &dc) {
    Hold(s.pen, dc);
    Hold(s.brush, dc);
    Hold(s.font, dc);
    Hold(s.bitmap, dc);
}

// Gives back the holds HoldState took for this state. Null and dead handles are ignored by LetGo.
void LetGoState(const DcState &s) {
    LetGo(s.pen);
    LetGo(s.brush);
    LetGo(s.font);
    LetGo(s.bitmap);
}

// Stock pen, brush and font with no bitmap. Memory DCs set their bitmap before AddDc, so that
// bitmap is held too.
DcState DefaultState() {
    DcState s;
    s.pen = static_cast<HPEN>(StockObject(BLACK_PEN));
    s.brush = static_cast<HBRUSH>(StockObject(WHITE_BRUSH));
    s.font = static_cast<HFONT>(StockObject(SYSTEM_FONT));
    return s;
}

// The raw pointer is taken before the move, because the unique_ptr is empty afterwards. Holds are
// taken only when AddObject returned a handle, since a failed AddObject destroys the object.
// Holding after AddObject also means dc.handle is set when Hold records the DC in a bitmap's
// selectedInto.
HDC AddDc(std::unique_ptr<DcObject> dc) {
    DcObject *raw = dc.get();
    HDC handle = static_cast<HDC>(AddObject(std::move(dc)));
    if (handle != nullptr) HoldState(raw->state, *raw);
    return handle;
}

// Releases the current state and every saved state before RemoveObject destroys the object; `dc`
// must not be used after this call.
void FreeDc(DcObject *dc) {
    LetGoState(dc->state);
    for (const DcState &s : dc->saved) LetGoState(s);
    RemoveObject(dc->handle);
}

}  // namespace

// Cached until InvalidateClip or a change in the surface's size; the size is checked because a
// surface can be resized without any call on the DC.
const Region &DcObject::Clip() {
    if (surface == nullptr) {
        clip_.Clear();
        return clip_;
    }
    if (clipValid_ && clipWidth_ == surface->width && clipHeight_ == surface->height) return clip_;
    clipWidth_ = surface->width;
    clipHeight_ = surface->height;
    clipValid_ = true;
    const size_t needed = static_cast<size_t>(surface->width) * static_cast<size_t>(surface->height);
    // A surface whose pixel buffer is shorter than width x height gets an empty clip (for example
    // 10 x 10 with 50 pixels), so no write can land past the buffer.
    if (surface->width <= 0 || surface->height <= 0 || surface->pixels.size() < needed) {
        clip_.Clear();
        return clip_;
    }
    clip_ = Region(RECT{0, 0, surface->width, surface->height});
    // Memory DCs skip deviceClip and are cut only by the surface and the application's clip.
    if (!IsMemory()) clip_.Intersect(deviceClip);
    if (state.appClip) {
        // The application's clip is in logical coordinates and is moved by the origin into surface
        // coordinates: with origin (5, 3), a rectangle (0, 0, 10, 10) becomes (5, 3, 15, 13).
        Region app = *state.appClip;
        app.Offset(origin.x, origin.y);
        clip_.Intersect(app);
    }
    return clip_;
}

DcObject *FindDc(HDC dc) {
    GdiObject *o = FindObject(dc);
    // Both window DCs and memory DCs count as DCs.
    if (o == nullptr || (o->kind != Kind::Dc && o->kind != Kind::MemDc)) return nullptr;
    return static_cast<DcObject *>(o);
}

void Hold(HGDIOBJ object, DcObject &dc) {
    GdiObject *o = FindObject(object);
    if (o == nullptr) return;
    ++o->refs;
    if (o->kind == Kind::Bitmap) static_cast<BitmapObject *>(o)->selectedInto = static_cast<HDC>(dc.handle);
}

void LetGo(HGDIOBJ object) {
    GdiObject *o = FindObject(object);
    // The refs == 0 check keeps an extra LetGo from driving the count below zero.
    if (o == nullptr || o->refs == 0) return;
    // selectedInto is cleared only when the last hold goes, so a bitmap held by a saved state
    // still names its DC.
    if (--o->refs == 0 && o->kind == Kind::Bitmap) static_cast<BitmapObject *>(o)->selectedInto = nullptr;
}

HDC CreateSurfaceDC(Surface *surface, POINT origin, const Region &clip, HWND owner) {
    auto dc = std::make_unique<DcObject>(false);
    dc->surface = surface;
    dc->origin = origin;
    dc->deviceClip = clip;
    dc->owner = owner;
    dc->state = DefaultState();
    return AddDc(std::move(dc));
}

void SetSurfaceDCClip(HDC handle, POINT origin, const Region &clip) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr || dc->IsMemory()) return;
    dc->origin = origin;
    dc->deviceClip = clip;
    // Needed because the cached clip is otherwise kept while the surface size stays the same.
    dc->InvalidateClip();
}

void DeleteSurfaceDC(HDC handle) {
    DcObject *dc = FindDc(handle);
    // Memory DCs are freed only through DeleteDC.
    if (dc == nullptr || dc->IsMemory()) return;
    FreeDc(dc);
}

Region SurfaceDCClip(HDC handle) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr || dc->IsMemory()) return Region();
    return dc->Clip();
}

HWND SurfaceDCOwner(HDC handle) {
    DcObject *dc = FindDc(handle);
    return dc != nullptr ? dc->owner : nullptr;
}

}  // namespace kv::gdi

using namespace kv::gdi;

KV_API HDC WINAPI CreateCompatibleDC(HDC model) {
    // The model is only checked for being a live DC (or null); nothing is taken from it.
    if (model != nullptr && FindDc(model) == nullptr) return nullptr;
    auto dc = std::make_unique<DcObject>(true);
    dc->state = DefaultState();
    // The bitmap is set before AddDc so that AddDc holds it along with the pen, brush and font.
    dc->state.bitmap = DefaultBitmap();
    dc->surface = &FindBitmap(dc->state.bitmap)->surface;
    return AddDc(std::move(dc));
}

// Window DCs belong to the window system and go back through ReleaseDC.
KV_API BOOL WINAPI DeleteDC(HDC handle) {
    DcObject *dc = FindDc(handle);
    // Surface DCs are rejected here and freed with DeleteSurfaceDC.
    if (dc == nullptr || !dc->IsMemory()) return FALSE;
    FreeDc(dc);
    return TRUE;
}

KV_API int WINAPI SaveDC(HDC handle) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return 0;
    // The copy takes its own holds, so objects stay in use until both the current state and the
    // saved copy let them go.
    dc->saved.push_back(dc->state);
    HoldState(dc->saved.back(), *dc);
    // Returns the new depth, so the first save returns 1.
    return static_cast<int>(dc->saved.size());
}

KV_API BOOL WINAPI RestoreDC(HDC handle, int level) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return FALSE;
    const int depth = static_cast<int>(dc->saved.size());
    // With 3 saved states, level -1 gives target 3, level -3 gives 1, and level 0 or -4 gives a
    // target out of range and the call fails.
    const int target = level < 0 ? depth + level + 1 : level;  // the saved state to bring back, from 1
    if (target < 1 || target > depth) return FALSE;
    const size_t index = static_cast<size_t>(target - 1);
    // The current state's holds go first, as this state is about to be overwritten.
    LetGoState(dc->state);
    dc->state = dc->saved[index];  // the saved state's holds pass to the current state
    // States saved after the target are dropped, together with their holds.
    for (size_t i = index + 1; i < dc->saved.size(); ++i) LetGoState(dc->saved[i]);
    // Resizing to `index` also drops the restored entry, whose holds now belong to the current
    // state.
    dc->saved.resize(index);
    if (dc->IsMemory()) {
        // A memory DC draws into whichever bitmap the restored state had selected.
        BitmapObject *bitmap = FindBitmap(dc->state.bitmap);
        dc->surface = bitmap != nullptr ? &bitmap->surface : nullptr;
    }
    // The restored state may carry a different application clip.
    dc->InvalidateClip();
    return TRUE;
}
