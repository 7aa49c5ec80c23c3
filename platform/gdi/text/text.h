// The text engine: the one font family text is drawn with (FreeType glyphs,
// monochrome and hinted, or a small built-in bitmap font when the font file
// cannot be loaded), font objects, and the text calls TextOutA, ExtTextOutA,
// DrawTextA, GetTextExtentPoint32A and GetTextMetricsA.  Every pixel goes
// through the DC's clipped writer (gdi/raster.h).
//
// What the rest of the platform uses of it (menus, static controls, buttons,
// message boxes): the public calls above with the DC's font, colours and
// background mode, and these:
#pragma once

#include "windows.h"

namespace kv::gdi::text {

// The font dialogs and menus draw with unless told otherwise: the stock
// DEFAULT_GUI_FONT, the size of an 8-point dialog font at 96 dpi.
HFONT UiFont();

// Drops every loaded face and glyph; the next text call loads the font anew.
void Reset();

}  // namespace kv::gdi::text
