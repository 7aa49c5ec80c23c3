// What the window system keeps for a dialog window beside its extra bytes:
// a procedure address does not fit the 32-bit slot DWL_DLGPROC was on
// 32-bit Windows, so the dialog manager's state lives here.  Internal to
// the platform library.
#pragma once

#include "windows.h"

namespace kv::user {

struct DialogRecord {
    DLGPROC proc = nullptr;
    INT_PTR result = 0;      // EndDialog's value
    bool ended = false;      // EndDialog was called
    WORD defaultId = 0;      // 0: none, Enter then means IDOK
    HWND focusControl = nullptr;  // the control to give the focus back to
    HFONT font = nullptr;    // from the template, for WM_GETFONT
    bool ownsFont = false;   // created for this dialog, deleted with it
};

}  // namespace kv::user
