// Text inside the built-in controls, placed as DrawTextA places it.  The
// flags have DrawTextA's values.  Until the text engine draws glyphs, each
// character is drawn as a solid cell of the dialog font's average size
// (6 x 13 pixels, the block 4 x 7 of it), enough to place and colour text.
// Internal to the platform library.
#pragma once

#include <string>

#include "windows.h"

namespace kv::user {

constexpr UINT kTextCenter = 0x0001;
constexpr UINT kTextRight = 0x0002;
constexpr UINT kTextVCenter = 0x0004;
constexpr UINT kTextBottom = 0x0008;
constexpr UINT kTextWordBreak = 0x0010;
constexpr UINT kTextSingleLine = 0x0020;
constexpr UINT kTextCalcRect = 0x0400;
constexpr UINT kTextNoPrefix = 0x0800;

constexpr int kTextCellWidth = 6;
constexpr int kTextLineHeight = 13;

// Draws `text` in `rect` with the DC's text colour (and its background
// colour behind each line when the background mode is OPAQUE).  With
// kTextCalcRect nothing is drawn: `rect` is set to the text's extent
// (right and bottom moved).  Returns the height of the text.
int PaintText(HDC dc, const std::string &text, RECT *rect, UINT format);

}  // namespace kv::user
