// Creating, inspecting and deleting pens, brushes and other objects.
#include <cstring>

#include "gdi/dc.h"
#include "kv/kvtest_gdi.h"

using namespace kv::gdi;

// Indexes outside the stock table return null.
KV_API HGDIOBJ WINAPI GetStockObject(int index) { return StockObject(index); }

// Every pen draws one pixel wide; a width is kept only to be read back.
KV_API HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    // Negative widths are stored as 0. The colour keeps only its low 24 bits, as in
    // CreateSolidBrush.
    return static_cast<HPEN>(AddObject(std::make_unique<PenObject>(style, width < 0 ? 0 : width, color & 0xFFFFFF)));
}

KV_API HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(AddObject(std::make_unique<BrushObject>(BS_SOLID, color & 0xFFFFFF)));
}

// Stock objects stay (and the call succeeds); an object a DC holds stays
// (and the call fails), as the DC still draws with it.
KV_API BOOL WINAPI DeleteObject(HGDIOBJ handle) {
    GdiObject *o = FindObject(handle);
    // DCs are freed only through DeleteDC or DeleteSurfaceDC, never here.
    if (o == nullptr || o->kind == Kind::Dc || o->kind == Kind::MemDc) return FALSE;
    if (o->stock) return TRUE;
    // refs counts selections into any DC, saved states included.
    if (o->refs > 0) return FALSE;
    RemoveObject(handle);
    return TRUE;
}

KV_API DWORD WINAPI GetObjectType(HGDIOBJ handle) {
    GdiObject *o = FindObject(handle);
    // The kind's value is the OBJ_* code; 0 for a dead handle.
    return o != nullptr ? static_cast<DWORD>(o->kind) : 0;
}

namespace {

template <typename T>
int CopyOut(const T &value, int size, LPVOID buffer) {
    // A null buffer asks only for the size; a buffer that is too small gets nothing and the call
    // returns 0.
    if (buffer == nullptr) return static_cast<int>(sizeof(T));
    if (size < static_cast<int>(sizeof(T))) return 0;
    std::memcpy(buffer, &value, sizeof(T));
    return static_cast<int>(sizeof(T));
}

}  // namespace

KV_API int WINAPI GetObjectA(HGDIOBJ handle, int size, LPVOID buffer) {
    GdiObject *o = FindObject(handle);
    if (o == nullptr) return 0;
    switch (o->kind) {
    case Kind::Bitmap: {
        const Surface &s = static_cast<BitmapObject *>(o)->surface;
        BITMAP bm{};
        bm.bmType = 0;
        bm.bmWidth = s.width;
        bm.bmHeight = s.height;
        // Four bytes a pixel: a width of 10 gives 40.
        bm.bmWidthBytes = s.width * 4;
        bm.bmPlanes = 1;
        bm.bmBitsPixel = 32;
        // The pixels themselves are not exposed.
        bm.bmBits = nullptr;
        return CopyOut(bm, size, buffer);
    }
    case Kind::Pen: {
        const auto *p = static_cast<PenObject *>(o);
        LOGPEN lp{};
        lp.lopnStyle = static_cast<UINT>(p->style);
        lp.lopnWidth = POINT{p->width, 0};
        lp.lopnColor = p->color;
        return CopyOut(lp, size, buffer);
    }
    case Kind::Brush: {
        const auto *b = static_cast<BrushObject *>(o);
        LOGBRUSH lb{};
        lb.lbStyle = static_cast<UINT>(b->style);
        lb.lbColor = b->color;
        lb.lbHatch = 0;
        return CopyOut(lb, size, buffer);
    }
    case Kind::Font: return CopyOut(static_cast<FontObject *>(o)->logFont, size, buffer);
    // Regions and DCs have no structure to copy out and return 0.
    default: return 0;
    }
}

KV_API void KvTestGetGdiCounts(KVTEST_GDI_COUNTS *counts) {
    // Stock objects are never counted, so these are only the objects the program created and has
    // not yet freed.
    if (counts == nullptr) return;
    const ObjectCounts live = LiveObjectCounts();
    counts->pens = live.pens;
    counts->brushes = live.brushes;
    counts->regions = live.regions;
    counts->dcs = live.dcs;
    counts->bitmaps = live.bitmaps;
    counts->fonts = live.fonts;
}
