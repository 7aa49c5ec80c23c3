// A window's own text as a string, for the controls that draw it.
// Internal to the platform library.
#pragma once

#include <string>

#include "windows.h"

namespace kv::user {

inline std::string WindowText(HWND wnd) {
    std::string text(static_cast<size_t>(GetWindowTextLengthA(wnd)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(wnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace kv::user
