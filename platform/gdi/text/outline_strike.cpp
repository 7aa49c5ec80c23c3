// Strikes drawn from the font file: FreeType's hinted monochrome rendering at
// whole-pixel sizes, so the same text gives the same pixels on every machine.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "gdi/text/outline_strike.h"

namespace kv::gdi::text {
namespace {

// These read FreeType's 26.6 fixed point, 64 units per pixel: Ceil26(65) = 2, Round26(96) = 2,
// Round26(95) = 1.
int Ceil26(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
int Round26(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

// Font units to pixels at `em`, rounded.
int Scale(FT_Face face, long units, int em) {
    // Example: 1000 units at em 11 in a 2048-unit em give 5.37, rounded to 5.
    return static_cast<int>(std::lround(static_cast<double>(units) * em / face->units_per_EM));
}

// Owns its FT_Size but not the face, which FontFiles keeps and frees; Reset destroys strikes
// before closing the faces for that reason.
class OutlineStrike final : public Strike {
public:
    OutlineStrike(FT_Face face, FT_Size size, bool embolden, int em, bool bold)
        : face_(face), size_(size), embolden_(embolden) {
        const FT_Size_Metrics &sm = size->metrics;
        StrikeMetrics &m = metrics_;
        m.em = em;
        m.outline = true;
        m.bold = bold;
        // Ascent and descent are rounded up from the size's metrics; external leading is whatever
        // line height is left beyond the cell, never negative.
        m.ascent = Ceil26(sm.ascender);
        m.descent = Ceil26(-sm.descender);
        m.externalLeading = std::max(0, Round26(sm.height) - m.ascent - m.descent);
        m.maxCharWidth = Ceil26(sm.max_advance);
        const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // Without an OS/2 average width, the advance of 'x' is used. This calls Render from the
        // constructor, which reaches this class's Render with face_, size_ and embolden_ already
        // set. Emboldening widens the average by one pixel.
        m.aveCharWidth = os2 != nullptr && os2->xAvgCharWidth > 0 ? Scale(face, os2->xAvgCharWidth, em)
                                                                   : GlyphFor('x').advance;
        if (embolden) m.aveCharWidth += 1;
        // underline_position is negative below the baseline; below is its depth in whole pixels. A
        // position of -150 at em 11 in 2048 units gives 0.8, floored to 0, so the underline sits
        // on the first row under the ascent, capped at the cell's last row.
        const int below = std::max(0, static_cast<int>(std::floor(-face->underline_position * double(em) /
                                                                  face->units_per_EM)));
        m.underlineRow = std::min(m.ascent + below, m.Height() - 1);
        m.lineThickness = std::max(1, Scale(face, face->underline_thickness, em));
        // The strike-out height above the baseline comes from OS/2 when given, otherwise a third
        // of the ascent; the row is counted from the cell top and clamped into the cell.
        const int strikeout = os2 != nullptr && os2->yStrikeoutPosition > 0 ? Scale(face, os2->yStrikeoutPosition, em)
                                                                            : m.ascent / 3;
        m.strikeoutRow = std::clamp(m.ascent - strikeout, 0, m.Height() - 1);
    }
    ~OutlineStrike() override { FT_Done_Size(size_); }

private:
    // The size is activated first because several strikes share one face at different sizes. When
    // emboldening, the outline is loaded unrendered, thickened and then rendered. A failed load or
    // render gives an empty glyph with advance 0. Mono bitmaps pack eight pixels per byte, high
    // bit first; any other mode counts a pixel as ink from 128 up.
    Glyph Render(unsigned char c) override {
        Glyph g;
        FT_Activate_Size(size_);
        const FT_UInt index = FT_Get_Char_Index(face_, CodePoint(c));
        const FT_Int32 load = FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME | (embolden_ ? 0 : FT_LOAD_RENDER);
        if (FT_Load_Glyph(face_, index, load) != 0) return g;
        FT_GlyphSlot slot = face_->glyph;
        if (embolden_) FT_GlyphSlot_Embolden(slot);
        if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return g;
        g.advance = Round26(slot->advance.x);
        const FT_Bitmap &b = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(b.width);
        g.rows = static_cast<int>(b.rows);
        g.ink.assign(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows), 0);
        for (int y = 0; y < g.rows; ++y) {
            const unsigned char *row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
            for (int x = 0; x < g.width; ++x) {
                const bool on = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0
                                                                   : row[x] >= 128;
                g.ink[static_cast<size_t>(y * g.width + x)] = on ? 1 : 0;
            }
        }
        return g;
    }

    FT_Face face_;
    FT_Size size_;
    bool embolden_;
};

// Makes the size current before setting its pixel em; on any failure the new size is freed and
// null returned.
FT_Size NewSize(FT_Face face, int em) {
    FT_Size size = nullptr;
    if (FT_New_Size(face, &size) != 0) return nullptr;
    if (FT_Activate_Size(size) != 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) {
        FT_Done_Size(size);
        return nullptr;
    }
    return size;
}

// The same rounding as the strike's ascent plus descent, so it predicts Metrics().Height().
int CellHeight(FT_Size size) { return Ceil26(size->metrics.ascender) + Ceil26(-size->metrics.descender); }

}  // namespace

// Uses the OS/2 Windows ascent plus descent when present, else the face's ascender minus
// descender. Cell 16 in a 2048-unit em with 2400 units gives 13.65, rounded to 14; the result is
// at least 1.
int EmForCellHeight(FT_Face face, int cell) {
    long units = face->ascender - face->descender;
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) units = os2->usWinAscent + os2->usWinDescent;
    if (units <= 0) return cell;
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(cell) * face->units_per_EM / units)));
}

// Example: maxCell 16 and em 14 whose rounded cell is 17 are retried at em 13 and so on, stopping
// at the first fit or at em 1.
std::unique_ptr<Strike> MakeOutlineStrike(const Face &face, int em, int maxCell, bool bold) {
    FT_Size size = NewSize(face.face, em);
    // Rounding the ascent and descent up may make the cell a row taller than
    // asked for; a smaller size then keeps within it.
    while (size != nullptr && maxCell > 0 && em > 1 && CellHeight(size) > maxCell) {
        FT_Done_Size(size);
        size = NewSize(face.face, --em);
    }
    if (size == nullptr) return nullptr;
    return std::make_unique<OutlineStrike>(face.face, size, face.embolden, em, bold);
}

}  // namespace kv::gdi::text
