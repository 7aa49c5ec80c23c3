// What a modal box (message box, dialog) does to the windows under it when
// it comes up.  Internal to the platform library.
#pragma once

#include "windows.h"

namespace kv::user {

// Ends any mode in progress before a modal box takes over: WM_CANCELMODE
// goes to the window holding the mouse capture (so a press or a drag ends
// there), else to the active window.  Call it as the box comes up.
void CancelModesForModalBox();

}  // namespace kv::user
