// Text inside the built-in controls, drawn with DrawTextA in the font
// selected into the DC.  Internal to the platform library.
#pragma once

#include <string>

#include "windows.h"

namespace kv::user {

// DrawTextA on a string: draws `text` in `rect` as `format` (DT_*) says, or
// with DT_CALCRECT measures it.  Returns the height of the text.
inline int PaintText(HDC dc, const std::string &text, RECT *rect, UINT format) {
    return DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), rect, format);
}

// The height of a line of text in the DC's font.
inline int TextLineHeight(HDC dc) {
    TEXTMETRICA metrics{};
    return GetTextMetricsA(dc, &metrics) ? static_cast<int>(metrics.tmHeight) : 13;
}

}  // namespace kv::user
