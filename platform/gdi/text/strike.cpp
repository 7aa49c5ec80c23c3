// The glyph cache every strike shares, and the Windows-1252 code page.
#include "gdi/text/strike.h"

namespace kv::gdi::text {

const Glyph &Strike::GlyphFor(unsigned char c) {
    std::optional<Glyph> &slot = glyphs_[c];
    if (!slot) slot = Render(c);
    return *slot;
}

uint32_t CodePoint(unsigned char c) {
    // 0x80 to 0x9F; the rest is Latin-1.  Unassigned bytes stay as they are.
    static constexpr uint16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    if (c >= 0x80 && c <= 0x9F) return kHigh[c - 0x80];
    return c;
}

}  // namespace kv::gdi::text
