// What the built-in controls keep in their window extra bytes, and how they
// ask their parent for colours.  Internal to the platform library.
#pragma once

#include <optional>

#include "windows.h"

namespace kv::user {

// Extra bytes of a built-in control: its state bits, its font, its image.
constexpr int kControlStateOffset = 0;
constexpr int kControlFontOffset = 8;
constexpr int kControlImageOffset = 16;
constexpr int kControlExtraBytes = 24;

LONG_PTR ControlLong(HWND wnd, int offset);
void SetControlLong(HWND wnd, int offset, LONG_PTR value);

// Sends `ctlColorMsg` (WM_CTLCOLORSTATIC, WM_CTLCOLORBTN) to the control's
// parent with the DC and the control; the parent sets the text and
// background colours on the DC and returns the brush.  When the parent
// gives none, the default handling's brush and colours are used.
HBRUSH ParentColours(HWND control, HDC dc, UINT ctlColorMsg);

// Font handling every built-in control shares: WM_SETFONT stores the font
// (repainting when lParam says so), WM_GETFONT returns it.
void StoreControlFont(HWND wnd, WPARAM font, LPARAM redraw);
HFONT ControlFont(HWND wnd);

// BeginPaint for a built-in control: its client rectangle, and its font
// selected into the DC.  Null when there is nothing to paint.
HDC BeginControlPaint(HWND wnd, PAINTSTRUCT *ps, RECT *client);

// The messages every built-in control answers alike: a new text or enabled
// state repaints, fonts are kept.  No value for any other message.
std::optional<LRESULT> CommonControlMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace kv::user
