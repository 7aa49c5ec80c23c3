// Laying out DrawTextA's text: mnemonic prefixes, line ends, tabs and word
// wrapping, measured with one strike, so that what DT_CALCRECT reports is
// what is drawn.
#pragma once

#include <string_view>
#include <vector>

#include "gdi/text/text_line.h"

namespace kv::gdi::text {

// DrawTextA's format with DT_TABSTOP's tab size taken out of bits 8 to 15.
struct TextFormat {
    UINT flags = 0;
    int tabChars = 8;
};
TextFormat ReadFormat(UINT format);

// The lines `text` takes with `format`; lines wrap at `width` pixels with
// DT_WORDBREAK.  Always at least one line.
std::vector<TextLine> LayOutText(Strike &strike, std::string_view text, const TextFormat &format, int width);

}  // namespace kv::gdi::text
