// The drawing objects behind GDI handles, and the table that maps handles to
// them.  The drawing layer runs on the one thread that owns the windows, so
// nothing here is locked.
#pragma once

#include <memory>
#include <string>

#include "gdi/gdi_internal.h"

namespace kv::gdi {

// Values are the OBJ_* codes GetObjectType returns.
enum class Kind : uint8_t {
    Pen = OBJ_PEN,
    Brush = OBJ_BRUSH,
    Dc = OBJ_DC,
    Font = OBJ_FONT,
    Bitmap = OBJ_BITMAP,
    Region = OBJ_REGION,
    MemDc = OBJ_MEMDC,
};

struct GdiObject {
    explicit GdiObject(Kind k) : kind(k) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject &) = delete;
    GdiObject &operator=(const GdiObject &) = delete;

    const Kind kind;
    bool stock = false;  // never deleted, not counted as live
    int refs = 0;        // selections into DCs, counting saved DC states
    HGDIOBJ handle = nullptr;
};

struct PenObject final : GdiObject {
    PenObject(int s, int w, COLORREF c) : GdiObject(Kind::Pen), style(s), width(w), color(c) {}
    int style;
    int width;
    COLORREF color;
};

struct BrushObject final : GdiObject {
    BrushObject(int s, COLORREF c) : GdiObject(Kind::Brush), style(s), color(c) {}
    int style;  // BS_SOLID or BS_NULL
    COLORREF color;
};

// What the program asked for; the text engine (gdi/text) picks the size and
// face it draws with from this.
struct FontObject final : GdiObject {
    explicit FontObject(const LOGFONTA &lf) : GdiObject(Kind::Font), logFont(lf) {}
    LOGFONTA logFont;
};

struct BitmapObject final : GdiObject {
    BitmapObject() : GdiObject(Kind::Bitmap) {}
    Surface surface;
    HDC selectedInto = nullptr;  // the one DC holding it while refs > 0
};

struct RegionObject final : GdiObject {
    RegionObject() : GdiObject(Kind::Region) {}
    Region region;
};

// Takes ownership and hands out a new handle; null when the table is full.
HGDIOBJ AddObject(std::unique_ptr<GdiObject> object);
// The live object behind a handle, or null.
GdiObject *FindObject(HGDIOBJ handle);
// Frees the object; the handle becomes invalid.
void RemoveObject(HGDIOBJ handle);

template <typename T>
T *FindAs(HGDIOBJ handle, Kind kind) {
    GdiObject *o = FindObject(handle);
    return (o != nullptr && o->kind == kind) ? static_cast<T *>(o) : nullptr;
}
inline PenObject *FindPen(HGDIOBJ h) { return FindAs<PenObject>(h, Kind::Pen); }
inline BrushObject *FindBrush(HGDIOBJ h) { return FindAs<BrushObject>(h, Kind::Brush); }
inline BitmapObject *FindBitmap(HGDIOBJ h) { return FindAs<BitmapObject>(h, Kind::Bitmap); }
inline RegionObject *FindRegion(HGDIOBJ h) { return FindAs<RegionObject>(h, Kind::Region); }

// Stock objects, created on first use.
HGDIOBJ StockObject(int index);
HBITMAP DefaultBitmap();  // the 1x1 bitmap every memory DC starts with
HBRUSH SysColorBrush(int index);
// What a stock font asks for (gdi/text/stock_fonts.cpp).
LOGFONTA StockLogFont(int index);

// A new region object; null when out of handles.
HRGN NewRegion(const Region &region);

// COLORREF (0x00BBGGRR) to surface pixel (0x00RRGGBB) and back.
constexpr uint32_t ToPixel(COLORREF c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF ToColorRef(uint32_t p) { return ToPixel(p); }

// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionType(const Region &region);

}  // namespace kv::gdi
