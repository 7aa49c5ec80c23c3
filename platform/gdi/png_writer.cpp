// Saving pixels as PNG, for looking at a test's output by eye.
#include <png.h>

#include <algorithm>
#include <cstring>

#include "gdi/gdi_internal.h"

namespace kv::gdi {

// Writes the pixels of part, clipped to the surface, or of the whole surface when part is null, as
// an 8-bit RGB PNG. It returns false for a null path, for fewer pixels than width × height, for an
// empty clipped area, or when the write fails.
bool WritePng(const Surface &s, const RECT *part, const char *path) {
    if (path == nullptr) return false;
    // A negative width or height counts as zero, so the product cannot wrap.
    const size_t needed = static_cast<size_t>(std::max(s.width, 0)) * static_cast<size_t>(std::max(s.height, 0));
    if (s.pixels.size() < needed) return false;
    RECT r{0, 0, s.width, s.height};
    if (part != nullptr) {
        r.left = std::max(part->left, r.left);
        r.top = std::max(part->top, r.top);
        r.right = std::min(part->right, r.right);
        r.bottom = std::min(part->bottom, r.bottom);
    }
    if (r.left >= r.right || r.top >= r.bottom) return false;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;

    std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    uint8_t *out = rgb.data();
    for (int y = r.top; y < r.bottom; ++y) {
        const uint32_t *row = s.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(s.width);
        for (int x = r.left; x < r.right; ++x) {
            // Each 0x00RRGGBB pixel becomes three bytes, red first, and its top byte is dropped.
            const uint32_t p = row[x];
            *out++ = static_cast<uint8_t>(p >> 16);
            *out++ = static_cast<uint8_t>(p >> 8);
            *out++ = static_cast<uint8_t>(p);
        }
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 makes libpng take rows as tightly packed, w × 3 bytes each.
    const int ok = png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr);
    // This runs whether or not the write succeeded.
    png_image_free(&image);
    return ok != 0;
}

}  // namespace kv::gdi
