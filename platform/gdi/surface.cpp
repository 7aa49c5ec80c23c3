// Pixel surfaces.
#include <algorithm>

#include "gdi/gdi_internal.h"

namespace kv::gdi {

// Keeps the pixels of the part the old and new sizes share, so that a window
// that grows shows its old content until it is repainted.
void Surface::Resize(int w, int h, uint32_t fill) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    std::vector<uint32_t> resized(static_cast<size_t>(w) * static_cast<size_t>(h), fill);
    const int keepW = std::min(w, width);
    const int keepH = std::min(h, height);
    for (int y = 0; y < keepH; ++y) {
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * width, keepW,
                    resized.begin() + static_cast<ptrdiff_t>(y) * w);
    }
    pixels.swap(resized);
    width = w;
    height = h;
}

}  // namespace kv::gdi
