// Drawing an icon's pixels through a DC: the icon's mask and image as
// DrawIconEx combines them, stretched by nearest pixel, every write clipped.
#include "gdi/raster.h"

using namespace kv::gdi;

namespace kv::gdi {

bool DrawIconPixels(HDC handle, int x, int y, const IconPixels &icon, int drawWidth, int drawHeight, UINT parts) {
    DcObject *dc = FindDc(handle);
    if (dc == nullptr || icon.pixels == nullptr || icon.width <= 0 || icon.height <= 0) return false;
    if ((parts & (DI_MASK | DI_IMAGE)) == 0 || drawWidth <= 0 || drawHeight <= 0) return false;
    Painter painter(*dc);
    if (painter.NothingVisible()) return true;
    const bool mask = (parts & DI_MASK) != 0;
    const bool image = (parts & DI_IMAGE) != 0;
    for (int row = 0; row < drawHeight; ++row) {
        const int sourceRow = static_cast<int>(int64_t{row} * icon.height / drawHeight);
        const uint32_t *source = icon.pixels + static_cast<size_t>(sourceRow) * static_cast<size_t>(icon.width);
        for (int column = 0; column < drawWidth; ++column) {
            const uint32_t argb = source[int64_t{column} * icon.width / drawWidth];
            const bool opaque = (argb >> 24) != 0;
            // The mask keeps what is under a transparent pixel and blackens
            // what is under an opaque one; the image then sets the colour
            // (black where transparent, when drawn without the mask).
            uint32_t pixel = 0;
            if (opaque) {
                pixel = image ? argb & 0xFFFFFFu : 0;
            } else if (mask) {
                continue;
            }
            painter.Pixel(int64_t{x} + column, int64_t{y} + row, Ink{pixel, R2_COPYPEN});
        }
    }
    return true;
}

}  // namespace kv::gdi
