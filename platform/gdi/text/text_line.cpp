// Placing and drawing one line of text.
#include "gdi/text/text_line.h"

#include <algorithm>

#include "gdi/raster.h"

namespace kv::gdi::text {
namespace {

// The Painter, further cut to an optional logical rectangle.
class LineWriter {
public:
    // Starts from the Painter's bounds and narrows each side to the clip rectangle when one is
    // given, so every later span and fill is tested against the intersection; the explicit int64_t
    // lets std::max and std::min take the RECT's LONG fields alongside the 64-bit bounds.
    LineWriter(DcObject &dc, const RECT *clip) : painter_(dc) {
        left_ = painter_.Left();
        top_ = painter_.Top();
        right_ = painter_.Right();
        bottom_ = painter_.Bottom();
        if (clip != nullptr) {
            left_ = std::max<int64_t>(left_, clip->left);
            top_ = std::max<int64_t>(top_, clip->top);
            right_ = std::min<int64_t>(right_, clip->right);
            bottom_ = std::min<int64_t>(bottom_, clip->bottom);
        }
    }

    // True when the intersection is empty, for instance a clip lying wholly left of the surface;
    // DrawLine then draws nothing, not even the background.
    bool NothingVisible() const { return left_ >= right_ || top_ >= bottom_; }
    bool RowVisible(int64_t y) const { return y >= top_ && y < bottom_; }

    // A row outside the band is dropped whole; otherwise the span is cut to the visible columns
    // and passed on only if something is left, so 5..20 against a right edge of 12 becomes 5..12.
    void Span(int64_t y, int64_t x0, int64_t x1, const Ink &ink) {
        if (!RowVisible(y)) return;
        x0 = std::max(x0, left_);
        x1 = std::min(x1, right_);
        if (x0 < x1) painter_.Span(y, x0, x1, ink);
    }
    // Clamps all four edges, where Span only has its one row to test.
    void Fill(int64_t l, int64_t t, int64_t r, int64_t b, const Ink &ink) {
        painter_.Fill(std::max(l, left_), std::max(t, top_), std::min(r, right_), std::min(b, bottom_), ink);
    }

private:
    Painter painter_;
    int64_t left_, top_, right_, bottom_;
};

// The bitmap starts g.left pixels right of the pen and g.top rows above the baseline: with a
// baseline of 12 and g.top of 9 its first row is y 3. Each row is scanned for runs of inked pixels
// and each run is painted as one span.
void DrawGlyph(LineWriter &w, const Glyph &g, int64_t penX, int64_t baseline, const Ink &ink) {
    const int64_t x0 = penX + g.left;
    const int64_t y0 = baseline - g.top;
    for (int row = 0; row < g.rows; ++row) {
        const int64_t y = y0 + row;
        if (!w.RowVisible(y)) continue;
        int x = 0;
        while (x < g.width) {
            if (!g.Inked(x, row)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < g.width && g.Inked(x, row)) ++x;
            w.Span(y, x0 + start, x0 + x, ink);
        }
    }
}

// The pixels of a character's underline: its ink, or its advance when it
// has none (a space).
void UnderlineExtent(const Glyph &g, int &from, int &to) {
    if (g.width > 0) {
        from = g.left;
        to = g.left + g.width;
    } else {
        from = 0;
        to = g.advance;
    }
}

}  // namespace

// Each character is recorded at the pen position before its own advance is added, and dx, when
// given, must hold one entry per character: for "ab" with advances 7 and 8, a sits at 0, b at 7,
// and the width is 15.
TextLine PlaceRun(Strike &strike, std::string_view text, const INT *dx) {
    TextLine line;
    line.chars.reserve(text.size());
    int x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        line.chars.push_back(PlacedChar{c, x, false});
        x += dx != nullptr ? dx[i] : strike.Advance(c);
    }
    line.width = x;
    return line;
}

void DrawLine(DcObject &dc, const TextFont &font, int64_t x, int64_t y, const TextLine &line, const LineStyle &style) {
    LineWriter w(dc, style.clip);
    if (w.NothingVisible()) return;
    Strike &strike = *font.strike;
    const StrikeMetrics &m = strike.Metrics();
    // The background goes down before any glyph so the ink lands on top of it; it covers the
    // line's width by the strike's full height.
    if (style.opaque) {
        w.Fill(x, y, x + line.width, y + m.Height(), Ink{ToPixel(dc.state.bkColor), R2_COPYPEN});
    }
    const Ink ink{ToPixel(dc.state.textColor), R2_COPYPEN};
    const int64_t baseline = y + m.ascent;
    for (const PlacedChar &pc : line.chars) {
        const Glyph &g = strike.GlyphFor(pc.c);
        if (style.glyphs) DrawGlyph(w, g, x + pc.x, baseline, ink);
        if (pc.underline) {
            int from = 0, to = 0;
            UnderlineExtent(g, from, to);
            w.Fill(x + pc.x + from, y + m.underlineRow, x + pc.x + to, y + m.underlineRow + m.lineThickness, ink);
        }
    }
    if (style.glyphs && font.underline) {
        w.Fill(x, y + m.underlineRow, x + line.width, y + m.underlineRow + m.lineThickness, ink);
    }
    if (style.glyphs && font.strikeOut) {
        w.Fill(x, y + m.strikeoutRow, x + line.width, y + m.strikeoutRow + m.lineThickness, ink);
    }
}

}  // namespace kv::gdi::text
