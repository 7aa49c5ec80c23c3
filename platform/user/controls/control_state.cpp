// Extra bytes and colours of the built-in controls.
#include "user/controls/control_state.h"

namespace kv::user {

LONG_PTR ControlLong(HWND wnd, int offset) { return GetWindowLongPtrA(wnd, offset); }

void SetControlLong(HWND wnd, int offset, LONG_PTR value) { SetWindowLongPtrA(wnd, offset, value); }

// Asks the parent, or the control itself when it has no parent. A null answer falls back to the
// default handling on that same window, as when a dialog leaves WM_CTLCOLORBTN unhandled.
HBRUSH ParentColours(HWND control, HDC dc, UINT ctlColorMsg) {
    HWND parent = GetParent(control);
    HWND asked = parent != nullptr ? parent : control;
    auto wParam = reinterpret_cast<WPARAM>(dc);
    auto lParam = reinterpret_cast<LPARAM>(control);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(asked, ctlColorMsg, wParam, lParam));
    if (brush == nullptr) brush = reinterpret_cast<HBRUSH>(DefWindowProcA(asked, ctlColorMsg, wParam, lParam));
    return brush;
}

// Only the handle is stored: the font is not copied or deleted here, and only the low word of
// lParam decides the repaint.
void StoreControlFont(HWND wnd, WPARAM font, LPARAM redraw) {
    SetControlLong(wnd, kControlFontOffset, static_cast<LONG_PTR>(font));
    if (LOWORD(redraw) != 0) InvalidateRect(wnd, nullptr, TRUE);
}

HFONT ControlFont(HWND wnd) { return reinterpret_cast<HFONT>(ControlLong(wnd, kControlFontOffset)); }

// The stored font is selected only when one was set, so otherwise the DC keeps its default font.
HDC BeginControlPaint(HWND wnd, PAINTSTRUCT *ps, RECT *client) {
    HDC dc = BeginPaint(wnd, ps);
    if (dc == nullptr) return nullptr;
    GetClientRect(wnd, client);
    if (HFONT font = ControlFont(wnd)) SelectObject(dc, font);
    return dc;
}

// WM_SETTEXT goes through the default handling first, so the new text is stored before the repaint
// is asked for.
std::optional<LRESULT> CommonControlMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_SETTEXT: {
        LRESULT result = DefWindowProcA(wnd, msg, wParam, lParam);
        InvalidateRect(wnd, nullptr, TRUE);
        return result;
    }
    case WM_ENABLE:
        InvalidateRect(wnd, nullptr, TRUE);
        return 0;
    case WM_SETFONT:
        StoreControlFont(wnd, wParam, lParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(wnd));
    default:
        return std::nullopt;
    }
}

}  // namespace kv::user
