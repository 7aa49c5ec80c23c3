// The text engine's state: the font files and the strikes made from them,
// and which strike draws a DC's font.
#pragma once

#include <string>

#include "gdi/dc.h"
#include "gdi/text/strike.h"

namespace kv::gdi::text {

// The size of an 8-point font at 96 dots per inch, and so of dialog text.
inline constexpr int kDialogEm = 11;
// No strike is made larger than this, whatever height a program asks for.
inline constexpr int kLargestEm = 512;

// What a DC draws its text with.
struct TextFont {
    Strike *strike = nullptr;
    bool underline = false;
    bool strikeOut = false;
    LONG weight = FW_NORMAL;
};

Strike &StrikeFor(const LOGFONTA &font);
// The DC's selected font, or the system font if that is gone.
TextFont FontOf(DcObject &dc);
std::string FamilyName();

}  // namespace kv::gdi::text
