// What the window system (platform/user) and the hosts need of the drawing
// layer: pixel surfaces, regions, and device contexts made over a window's
// part of a surface.  Internal to the platform library.
#pragma once

#include <cstdint>
#include <vector>

#include "windows.h"

namespace kv::gdi {

// A 32-bit framebuffer, pixels 0x00RRGGBB, row-major, stride in pixels.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    // Keeps the pixels of the part both sizes share; new pixels get `fill`.
    void Resize(int w, int h, uint32_t fill = 0);
    uint32_t *Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
};

// A set of pixels as a list of disjoint rectangles (right and bottom
// excluded).  Value type; the HRGN objects wrap one.
class Region {
public:
    Region() = default;
    explicit Region(const RECT &r);

    bool Empty() const { return rects_.empty(); }
    RECT Bounds() const;  // (0,0,0,0) when empty
    bool Contains(int x, int y) const;
    bool Intersects(const RECT &r) const;
    const std::vector<RECT> &Rects() const { return rects_; }

    void Clear() { rects_.clear(); }
    void Union(const Region &other);
    void Union(const RECT &r) { Union(Region(r)); }
    void Intersect(const Region &other);
    void Intersect(const RECT &r) { Intersect(Region(r)); }
    void Subtract(const Region &other);
    void Subtract(const RECT &r) { Subtract(Region(r)); }
    void Xor(const Region &other);
    void Offset(int dx, int dy);
    bool operator==(const Region &other) const;  // same pixel set

private:
    std::vector<RECT> rects_;
};

// The Region behind an HRGN, or nullptr when the handle is not a live region.
Region *RegionFromHandle(HRGN rgn);

// A device context drawing into `surface`, with its logical origin at
// `origin` (surface coordinates of the window's client (0, 0)) and every
// pixel outside `clip` (surface coordinates) left untouched.  `owner` is
// the window the DC belongs to, or nullptr.  Freed with DeleteSurfaceDC.
HDC CreateSurfaceDC(Surface *surface, POINT origin, const Region &clip, HWND owner);
void SetSurfaceDCClip(HDC dc, POINT origin, const Region &clip);
void DeleteSurfaceDC(HDC dc);
HWND SurfaceDCOwner(HDC dc);
// The pixels a surface DC may write (surface coordinates): its device clip
// cut by the application's clip.  Empty for a dead or memory DC.
Region SurfaceDCClip(HDC dc);

// An icon's pixels: 0xAARRGGBB, row-major, alpha 0 transparent and any
// other alpha opaque (an icon's mask has one bit a pixel).
struct IconPixels {
    int width = 0;
    int height = 0;
    const uint32_t *pixels = nullptr;
};
// Draws `icon` stretched to drawWidth x drawHeight at logical (x, y) through
// the DC's clip, as DrawIconEx does for `parts` (DI_MASK, DI_IMAGE or both).
// False for a dead DC, an empty icon or size, or no part to draw.
bool DrawIconPixels(HDC dc, int x, int y, const IconPixels &icon, int drawWidth, int drawHeight, UINT parts);

// Live object counts, for leak checks.
struct ObjectCounts {
    int pens = 0;
    int brushes = 0;
    int regions = 0;
    int dcs = 0;
    int bitmaps = 0;
    int fonts = 0;
};
ObjectCounts LiveObjectCounts();

// Writes `part` of the surface (surface coordinates, cut to the surface; the
// whole surface when null) as an 8-bit RGB PNG file.  False when there is
// nothing to write or the file cannot be written.
bool WritePng(const Surface &s, const RECT *part, const char *path);

}  // namespace kv::gdi
