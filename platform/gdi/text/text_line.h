// A line of text as it is drawn: each character at its pen position, and the
// drawing of such a line through a DC.
#pragma once

#include <string_view>
#include <vector>

#include "gdi/text/engine.h"

namespace kv::gdi::text {

struct PlacedChar {
    unsigned char c = 0;
    int x = 0;               // pen position from the line's start
    bool underline = false;  // a mnemonic: underlined
};

struct TextLine {
    std::vector<PlacedChar> chars;
    int width = 0;  // where the pen ends
};

// `text` set one character after the other, with the strike's advances or,
// where given, the program's (ExtTextOutA's dx).
TextLine PlaceRun(Strike &strike, std::string_view text, const INT *dx = nullptr);

struct LineStyle {
    bool glyphs = true;      // false: only the mnemonic underlines
    bool opaque = false;     // fill the line's cell with the background colour first
    const RECT *clip = nullptr;  // logical; nothing drawn outside it
};

// Draws `line` with its cell's top-left corner at (x, y), in the DC's text
// and background colours.  Text is copied whatever the DC's drawing mode,
// as that mode is the pen's and the brush's.
void DrawLine(DcObject &dc, const TextFont &font, int64_t x, int64_t y, const TextLine &line, const LineStyle &style);

}  // namespace kv::gdi::text
