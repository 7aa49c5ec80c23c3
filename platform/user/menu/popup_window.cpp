#include "user/menu/popup_window.h"

#include "user/menu/menu_paint.h"
#include "user/window_class.h"

namespace kv::user::menu {
namespace {

HMENU MenuOfPopup(HWND wnd) { return reinterpret_cast<HMENU>(GetWindowLongPtrA(wnd, GWLP_USERDATA)); }

void Paint(HWND wnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    if (dc == nullptr) return;
    PaintPopup(dc, MenuOfPopup(wnd));
    EndPaint(wnd, &ps);
}

LRESULT CALLBACK PopupProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT: Paint(wnd); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

// Registered at first use, so that a test reset of the classes does not
// lose it.
void EnsureClass() {
    if (FindClass(kPopupMenuClass, nullptr)) return;
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = PopupProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kPopupMenuClass;
    RegisterClassA(&wc);
}

}  // namespace

HWND OpenPopupWindow(HWND owner, HMENU menu, const RECT &client) {
    EnsureClass();
    // Whatever frame the host puts around the window, the menu's pixels
    // lie where the menu laid them out.
    RECT outer = client;
    AdjustWindowRectEx(&outer, WS_POPUP, FALSE, WS_EX_TOPMOST);
    HWND wnd = CreateWindowExA(WS_EX_TOPMOST, kPopupMenuClass, "", WS_POPUP, outer.left, outer.top,
                               outer.right - outer.left, outer.bottom - outer.top, owner, nullptr, nullptr,
                               nullptr);
    if (wnd == nullptr) return nullptr;
    SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(menu));
    ShowWindow(wnd, SW_SHOWNOACTIVATE);
    return wnd;
}

}  // namespace kv::user::menu
