// The BUTTON class's state bits and painting.  Internal to the platform
// library.
#pragma once

#include "windows.h"

namespace kv::user {

// State bits in the control's state long: BM_GETSTATE's BST_PUSHED and
// BST_FOCUS, and what holds the button down.
constexpr LONG_PTR kButtonPushed = BST_PUSHED;
constexpr LONG_PTR kButtonFocus = BST_FOCUS;
constexpr LONG_PTR kButtonSpaceHeld = 0x100;
constexpr LONG_PTR kButtonMouseHeld = 0x200;

inline DWORD ButtonType(DWORD style) { return style & BS_TYPEMASK; }
inline bool IsPushButton(DWORD style) {
    return ButtonType(style) == BS_PUSHBUTTON || ButtonType(style) == BS_DEFPUSHBUTTON;
}

void PaintButton(HWND wnd);

// Where a group box draws its frame: the client area less half a line of
// title at the top.
RECT GroupBoxFrame(const RECT &client, int lineHeight);

}  // namespace kv::user
