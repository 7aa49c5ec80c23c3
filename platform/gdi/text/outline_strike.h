// Strikes from a FreeType face.
#pragma once

#include <memory>

#include "gdi/text/font_files.h"
#include "gdi/text/strike.h"

namespace kv::gdi::text {

// The character height (em) in pixels whose cell is `cell` pixels tall, as
// a positive LOGFONT height asks for.
int EmForCellHeight(FT_Face face, int cell);

// `face` at `em` pixels; with maxCell > 0, no taller than that cell.  Null
// when FreeType cannot make the size.
std::unique_ptr<Strike> MakeOutlineStrike(const Face &face, int em, int maxCell, bool bold);

}  // namespace kv::gdi::text
