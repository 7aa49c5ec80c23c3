// A strike: the font at one pixel size and weight, with its metrics and the
// glyphs drawn so far.  Characters are bytes of Windows-1252 text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kv::gdi::text {

// One character's picture: `rows` x `width` pixels (1 = ink), placed with its
// top-left corner `left` pixels right of the pen and `top` pixels above the
// baseline; the pen then moves `advance` pixels on.
struct Glyph {
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> ink;

    bool Inked(int x, int y) const { return ink[static_cast<size_t>(y * width + x)] != 0; }
};

struct StrikeMetrics {
    int em = 0;       // character height in pixels
    int ascent = 0;   // cell rows above the baseline
    int descent = 0;  // cell rows from the baseline down
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int underlineRow = 0;  // from the top of the cell
    int lineThickness = 1;
    int strikeoutRow = 0;  // from the top of the cell
    bool outline = false;  // drawn from a scalable font file
    bool bold = false;

    int Height() const { return ascent + descent; }
};

class Strike {
public:
    virtual ~Strike() = default;

    const StrikeMetrics &Metrics() const { return metrics_; }
    const Glyph &GlyphFor(unsigned char c);
    int Advance(unsigned char c) { return GlyphFor(c).advance; }

protected:
    virtual Glyph Render(unsigned char c) = 0;
    StrikeMetrics metrics_;

private:
    std::array<std::optional<Glyph>, 256> glyphs_;
};

// The built-in bitmap font, `scale` times its natural size.
std::unique_ptr<Strike> MakeFallbackStrike(int scale, bool bold);

// The Unicode character a Windows-1252 byte stands for.
uint32_t CodePoint(unsigned char c);

}  // namespace kv::gdi::text
