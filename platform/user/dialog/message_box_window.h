// The message box as a modal window of its own.  Internal to the platform
// library.
#pragma once

#include <string>

#include "windows.h"

namespace kv::user {

// Shows the box owned by the top-level window of `owner` (may be null) and
// runs it modally; returns the id of the button chosen, 0 when the box
// could not be shown or a WM_QUIT ended it.
int ShowMessageBoxWindow(HWND owner, const std::string &text, const std::string &caption, UINT type);

}  // namespace kv::user
