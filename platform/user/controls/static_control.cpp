// The STATIC class: text (left, centred, right, with or without '&'
// prefixes), a system icon, or a plain rectangle or frame.  Its colours come
// from the parent's WM_CTLCOLORSTATIC.  Without SS_NOTIFY it is transparent
// to the mouse, as on Windows: clicks go to what lies under it.
#include "user/controls/builtin_classes.h"
#include "user/controls/control_state.h"
#include "user/controls/control_text.h"
#include "user/controls/control_text_source.h"
#include "user/controls/system_icons.h"

namespace kv::user {
namespace {

DWORD StyleOf(HWND wnd) { return static_cast<DWORD>(GetWindowLongA(wnd, GWL_STYLE)); }

UINT TextFormat(DWORD style) {
    UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: format |= DT_SINGLELINE; break;
    default: format |= DT_WORDBREAK; break;
    }
    if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    return format;
}

bool IsTextStyle(DWORD type) {
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
           type == SS_LEFTNOWORDWRAP;
}

// The plain rectangles and frames, in the system colours Windows uses.
void PaintShape(HDC dc, const RECT &rc, DWORD type) {
    int colour = COLOR_WINDOWFRAME;
    if (type == SS_GRAYRECT || type == SS_GRAYFRAME) colour = COLOR_BTNSHADOW;
    if (type == SS_WHITERECT || type == SS_WHITEFRAME) colour = COLOR_WINDOW;
    if (type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT) {
        FillRect(dc, &rc, GetSysColorBrush(colour));
    } else {
        FrameRect(dc, &rc, GetSysColorBrush(colour));
    }
}

void PaintStatic(HWND wnd) {
    PAINTSTRUCT ps;
    RECT rc;
    HDC dc = BeginControlPaint(wnd, &ps, &rc);
    if (dc == nullptr) return;
    const DWORD style = StyleOf(wnd);
    const DWORD type = style & SS_TYPEMASK;
    HBRUSH brush = ParentColours(wnd, dc, WM_CTLCOLORSTATIC);
    if (type == SS_ICON) {
        if (brush != nullptr) FillRect(dc, &rc, brush);
        DrawSystemIcon(dc, 0, 0, reinterpret_cast<HICON>(ControlLong(wnd, kControlImageOffset)));
    } else if (IsTextStyle(type)) {
        if (brush != nullptr) FillRect(dc, &rc, brush);
        if (!IsWindowEnabled(wnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        PaintText(dc, WindowText(wnd), &rc, TextFormat(style));
    } else {
        PaintShape(dc, rc, type);
    }
    EndPaint(wnd, &ps);
}

// An icon static names its icon in its text: a resource name or number.
void LoadIconFromTitle(HWND wnd, const CREATESTRUCTA *cs) {
    if (cs == nullptr || cs->lpszName == nullptr || (static_cast<DWORD>(cs->style) & SS_TYPEMASK) != SS_ICON) return;
    HICON icon = LoadIconA(cs->hInstance, cs->lpszName);
    if (icon == nullptr) icon = LoadIconA(nullptr, cs->lpszName);
    SetControlLong(wnd, kControlImageOffset, reinterpret_cast<LONG_PTR>(icon));
}

LRESULT SetIcon(HWND wnd, HICON icon) {
    LONG_PTR old = ControlLong(wnd, kControlImageOffset);
    SetControlLong(wnd, kControlImageOffset, reinterpret_cast<LONG_PTR>(icon));
    InvalidateRect(wnd, nullptr, TRUE);
    return old;
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (std::optional<LRESULT> common = CommonControlMessage(wnd, msg, wParam, lParam)) return *common;
    switch (msg) {
    case WM_NCCREATE:
        LoadIconFromTitle(wnd, reinterpret_cast<const CREATESTRUCTA *>(lParam));
        return DefWindowProcA(wnd, msg, wParam, lParam);
    case WM_NCHITTEST:
        return (StyleOf(wnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_PAINT:
        PaintStatic(wnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint fills the whole control
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case STM_SETICON:
        return SetIcon(wnd, reinterpret_cast<HICON>(wParam));
    case STM_GETICON:
        return ControlLong(wnd, kControlImageOffset);
    default:
        return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

}  // namespace kv::user
