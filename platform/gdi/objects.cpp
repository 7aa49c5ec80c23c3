// The handle table and the stock objects.
#include "gdi/objects.h"

#include <array>
#include <unordered_map>

namespace kv::gdi {
namespace {

// Handle values: a marker bit, a serial number and the object kind in the
// low four bits, so that every handle stays below 2^31 and a stale handle is
// not soon handed out again.
constexpr uintptr_t kHandleMarker = 0x10000000;
// Serials run from 1 to 2^24 - 1 and are shifted left by 4. With the marker added, every key stays
// below 2^29: serial 2 gives 0x10000020 with the kind in the low four bits.
constexpr uintptr_t kSerialLimit = uintptr_t{1} << 24;

struct Table {
    std::unordered_map<uintptr_t, std::unique_ptr<GdiObject>> objects;
    uintptr_t nextSerial = 1;
    ObjectCounts live;
};

Table &TheTable() {
    static Table *table = new Table;  // outlives every static destructor that might still draw
    return *table;
}

// Window DCs and memory DCs share the one dcs counter.
int *CounterFor(ObjectCounts &c, Kind kind) {
    switch (kind) {
    case Kind::Pen: return &c.pens;
    case Kind::Brush: return &c.brushes;
    case Kind::Region: return &c.regions;
    case Kind::Dc:
    case Kind::MemDc: return &c.dcs;
    case Kind::Bitmap: return &c.bitmaps;
    case Kind::Font: return &c.fonts;
    }
    return nullptr;
}

uintptr_t Key(HGDIOBJ h) { return reinterpret_cast<uintptr_t>(h); }

HGDIOBJ AddStock(std::unique_ptr<GdiObject> object) {
    // Marked stock before AddObject so that AddObject does not count it as live.
    object->stock = true;
    return AddObject(std::move(object));
}

}  // namespace

HGDIOBJ AddObject(std::unique_ptr<GdiObject> object) {
    Table &t = TheTable();
    // Tries each serial at most once. Serials still in use are skipped, and after 2^24 - 1 comes 1
    // again, never 0. When every serial is taken, the loop ends, the function returns null, and
    // the object is destroyed with the parameter.
    for (uintptr_t tries = 0; tries < kSerialLimit; ++tries) {
        const uintptr_t serial = t.nextSerial;
        t.nextSerial = serial + 1 < kSerialLimit ? serial + 1 : 1;
        const uintptr_t key = kHandleMarker | (serial << 4) | static_cast<uintptr_t>(object->kind);
        if (t.objects.count(key) != 0) continue;
        // The handle is set before the move, because `object` is empty afterwards.
        object->handle = reinterpret_cast<HGDIOBJ>(key);
        if (!object->stock) {
            if (int *n = CounterFor(t.live, object->kind)) ++*n;
        }
        t.objects.emplace(key, std::move(object));
        return reinterpret_cast<HGDIOBJ>(key);
    }
    return nullptr;
}

GdiObject *FindObject(HGDIOBJ handle) {
    if (handle == nullptr) return nullptr;
    Table &t = TheTable();
    auto it = t.objects.find(Key(handle));
    return it == t.objects.end() ? nullptr : it->second.get();
}

void RemoveObject(HGDIOBJ handle) {
    Table &t = TheTable();
    auto it = t.objects.find(Key(handle));
    // Handles not in the table are ignored.
    if (it == t.objects.end()) return;
    if (!it->second->stock) {
        // Undoes the count AddObject made for non-stock objects; erase then destroys the object.
        if (int *n = CounterFor(t.live, it->second->kind)) --*n;
    }
    t.objects.erase(it);
}

ObjectCounts LiveObjectCounts() { return TheTable().live; }

HGDIOBJ StockObject(int index) {
    // The lambda runs on the first call only and creates every stock object at once. Slots it does
    // not fill stay null.
    static std::array<HGDIOBJ, 18> stock = [] {
        std::array<HGDIOBJ, 18> s{};
        s[WHITE_BRUSH] = AddStock(std::make_unique<BrushObject>(BS_SOLID, RGB(255, 255, 255)));
        s[LTGRAY_BRUSH] = AddStock(std::make_unique<BrushObject>(BS_SOLID, RGB(192, 192, 192)));
        s[GRAY_BRUSH] = AddStock(std::make_unique<BrushObject>(BS_SOLID, RGB(128, 128, 128)));
        s[DKGRAY_BRUSH] = AddStock(std::make_unique<BrushObject>(BS_SOLID, RGB(64, 64, 64)));
        s[BLACK_BRUSH] = AddStock(std::make_unique<BrushObject>(BS_SOLID, RGB(0, 0, 0)));
        s[NULL_BRUSH] = AddStock(std::make_unique<BrushObject>(BS_NULL, 0));
        s[WHITE_PEN] = AddStock(std::make_unique<PenObject>(PS_SOLID, 1, RGB(255, 255, 255)));
        s[BLACK_PEN] = AddStock(std::make_unique<PenObject>(PS_SOLID, 1, RGB(0, 0, 0)));
        s[NULL_PEN] = AddStock(std::make_unique<PenObject>(PS_NULL, 1, 0));
        for (int i : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                      SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT}) {
            s[static_cast<size_t>(i)] = AddStock(std::make_unique<FontObject>(StockLogFont(i)));
        }
        return s;
    }();
    if (index < 0 || static_cast<size_t>(index) >= stock.size()) return nullptr;
    return stock[static_cast<size_t>(index)];
}

HBITMAP DefaultBitmap() {
    static HBITMAP bitmap = [] {
        auto b = std::make_unique<BitmapObject>();
        // A single black pixel, shared by every memory DC. It is stock, so DeleteObject leaves it
        // in place.
        b->surface.Resize(1, 1, 0);
        return static_cast<HBITMAP>(AddStock(std::move(b)));
    }();
    return bitmap;
}

HRGN NewRegion(const Region &region) {
    auto r = std::make_unique<RegionObject>();
    // The region is copied into the new object, so later changes to the caller's Region do not
    // reach the handle.
    r->region = region;
    return static_cast<HRGN>(AddObject(std::move(r)));
}

Region *RegionFromHandle(HRGN rgn) {
    RegionObject *r = FindRegion(rgn);
    return r != nullptr ? &r->region : nullptr;
}

int RegionType(const Region &region) {
    if (region.Empty()) return NULLREGION;
    // A single rectangle is SIMPLEREGION; two or more are COMPLEXREGION.
    return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace kv::gdi
