// Bitmaps: created empty, from bits, or loaded from a module's registered
// bitmap resources.  Every bitmap holds 32-bit pixels.
#include <cctype>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <utility>

#include "gdi/dc.h"

using namespace kv::gdi;

namespace {

// At four bytes a pixel this bounds every bitmap. Computing width * height in int64_t means the
// product cannot overflow, even with both sides at INT_MAX.
constexpr int64_t kMaxPixels = int64_t{1} << 26;  // 256 MB of pixels

// Both sides must be positive, so the create calls turn a zero side into 1x1 before they check.
bool SizeAllowed(int64_t w, int64_t h) { return w > 0 && h > 0 && w * h <= kMaxPixels; }

// An allocation failure gives nullptr instead of an exception leaving the API. A non-null `pixels`
// must hold w*h values, because the copy takes the whole surface.
HBITMAP NewBitmap(int w, int h, const uint32_t *pixels) {
    try {
        auto b = std::make_unique<BitmapObject>();
        b->surface.Resize(w, h, 0);
        if (pixels != nullptr) std::memcpy(b->surface.pixels.data(), pixels, b->surface.pixels.size() * 4);
        return static_cast<HBITMAP>(AddObject(std::move(b)));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

// Resource names compare without case; numbered ones as "#n".
std::string ResourceKey(LPCSTR name) {
    // An integer id becomes "#" and its decimal value, so id 5 and the name "#5" share one key.
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    std::string key(name);
    // Passing each byte as unsigned char keeps bytes above 127 valid for toupper.
    for (char &c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

struct BitmapResource {
    int width;
    int height;
    std::vector<uint32_t> pixels;
};

// The map is created once and never freed, so it stays usable during static destruction. Keys pair
// the module with the name, so the same name in two modules names two different resources.
std::map<std::pair<HINSTANCE, std::string>, BitmapResource> &Resources() {
    static auto *resources = new std::map<std::pair<HINSTANCE, std::string>, BitmapResource>;
    return *resources;
}

// Reads one pixel of a CreateBitmap bit array; rows are padded to 16 bits.
uint32_t PixelFromBits(const uint8_t *bits, int bitsPerPixel, int width, int x, int y) {
    switch (bitsPerPixel) {
    case 1: {
        // Rows are padded to a multiple of 16 bits: width 20 needs 3 bytes but takes (20 + 15) /
        // 16 * 2 = 4. Each byte's top bit is its leftmost pixel, and a set bit gives all 24 colour
        // bits set.
        const size_t stride = static_cast<size_t>((width + 15) / 16) * 2;
        const uint8_t byte = bits[static_cast<size_t>(y) * stride + static_cast<size_t>(x / 8)];
        return ((byte >> (7 - x % 8)) & 1) != 0 ? 0xFFFFFFu : 0u;
    }
    case 24: {
        // Rows of three-byte pixels are rounded up to an even byte count: width 3 needs 9 bytes
        // and takes 10. The three bytes become the low, middle and high bytes of the pixel.
        const size_t stride = (static_cast<size_t>(width) * 3 + 1) / 2 * 2;
        const uint8_t *p = bits + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
        return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    }
    default: {
        // 32-bit rows have no padding, and the fourth byte of each pixel is dropped.
        const uint8_t *p = bits + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    }
    }
}

}  // namespace

// A zero size gives a 1x1 bitmap, as a DC's default bitmap is.
KV_API HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (FindDc(dc) == nullptr || width < 0 || height < 0) return nullptr;
    // Either side being zero makes both sides 1.
    if (width == 0 || height == 0) width = height = 1;
    if (!SizeAllowed(width, height)) return nullptr;
    return NewBitmap(width, height, nullptr);
}

KV_API HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void *bits) {
    if (width < 0 || height < 0 || planes != 1) return nullptr;
    if (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
    // A zero side gives a 1x1 bitmap and ignores `bits`.
    if (width == 0 || height == 0) return NewBitmap(1, 1, nullptr);
    if (!SizeAllowed(width, height)) return nullptr;
    HBITMAP bitmap = NewBitmap(width, height, nullptr);
    if (bitmap == nullptr || bits == nullptr) return bitmap;
    Surface &s = FindBitmap(bitmap)->surface;
    const auto *b = static_cast<const uint8_t *>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) s.Row(y)[x] = PixelFromBits(b, static_cast<int>(bitsPerPixel), width, x, y);
    }
    return bitmap;
}

KV_API BOOL WINAPI KvRegisterBitmap(HINSTANCE module, LPCSTR name, int width, int height, const DWORD *pixels) {
    // Unlike the create calls, a zero side is refused here, not mapped to 1x1.
    if (name == nullptr || pixels == nullptr || !SizeAllowed(width, height)) return FALSE;
    try {
        BitmapResource r{width, height, {}};
        r.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        // The top byte is cleared here because LoadBitmapA copies these values straight into each
        // new bitmap.
        for (size_t i = 0; i < r.pixels.size(); ++i) r.pixels[i] = pixels[i] & 0xFFFFFFu;
        // Registering the same module and name again, in any letter case, replaces the earlier
        // bitmap.
        Resources()[{module, ResourceKey(name)}] = std::move(r);
        return TRUE;
    } catch (const std::bad_alloc &) {
        return FALSE;
    }
}

// Each call gives a new bitmap, which the caller deletes.
KV_API HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    if (name == nullptr) return nullptr;
    // An empty string name never matches a resource.
    if (!IS_INTRESOURCE(name) && name[0] == '\0') return nullptr;
    auto &resources = Resources();
    auto it = resources.find({instance, ResourceKey(name)});
    if (it == resources.end()) return nullptr;
    // The stored pixels are copied, so the caller may change or delete the bitmap without touching
    // the resource.
    return NewBitmap(it->second.width, it->second.height, it->second.pixels.data());
}
