// Device contexts: where a DC draws, through which clip, with which tools.
#pragma once

#include <optional>

#include "gdi/objects.h"

namespace kv::gdi {

// What SaveDC keeps and RestoreDC brings back.
struct DcState {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;  // memory DCs only
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    POINT position{0, 0};
    std::optional<Region> appClip;  // SelectClipRgn's region, logical coordinates
};

struct DcObject final : GdiObject {
    explicit DcObject(bool memory) : GdiObject(memory ? Kind::MemDc : Kind::Dc) {}

    bool IsMemory() const { return kind == Kind::MemDc; }

    Surface *surface = nullptr;
    POINT origin{0, 0};  // surface coordinates of logical (0, 0)
    Region deviceClip;   // surface coordinates; memory DCs use the bitmap's bounds
    HWND owner = nullptr;
    DcState state;
    std::vector<DcState> saved;

    // The pixels this DC may write, in surface coordinates: the device clip,
    // the application's clip and the surface itself.  Never outside the surface.
    const Region &Clip();
    void InvalidateClip() { clipValid_ = false; }

private:
    Region clip_;
    bool clipValid_ = false;
    int clipWidth_ = -1;
    int clipHeight_ = -1;
};

DcObject *FindDc(HDC dc);

// A DC's hold on an object it has selected (or saved): the object cannot be
// deleted while held.  Both accept null and handles of dead objects.
void Hold(HGDIOBJ object, DcObject &dc);
void LetGo(HGDIOBJ object);

}  // namespace kv::gdi
