// The box's window: it paints itself and closes on OK (a click, Enter,
// Escape, or Space on the focused OK) and on the close request.  Closing
// only marks the box closed: the caller's loop gives the owner back its
// input before the box is destroyed.
#include "aboutbox/about_box.h"

namespace qx {
namespace {

AboutBox *BoxOf(HWND wnd) { return reinterpret_cast<AboutBox *>(GetWindowLongPtrA(wnd, GWLP_USERDATA)); }

// The box's loop looks at `closed` after each message it retrieves; a close
// that came from a sent message (the window manager's close request) must
// still wake it, so a message is posted too.
void Close(HWND wnd, AboutBox &box) {
    box.closed = true;
    PostMessageA(wnd, WM_NULL, 0, 0);
}

void SetButtonDown(HWND wnd, AboutBox &box, bool down) {
    if (box.buttonDown == down) return;
    box.buttonDown = down;
    RECT r = ButtonRect();
    InvalidateRect(wnd, &r, FALSE);
}

bool OnButton(POINT p) {
    RECT r = ButtonRect();
    return PtInRect(&r, p) != FALSE;
}

void OnCreate(HWND wnd, const CREATESTRUCTA *create) {
    SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

void OnPaint(HWND wnd, const AboutBox &box) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    PaintAboutBox(dc, box);
    EndPaint(wnd, &ps);
}

void OnKeyDown(HWND wnd, AboutBox &box, UINT vk) {
    switch (vk) {
    case VK_RETURN:
    case VK_ESCAPE: Close(wnd, box); break;
    case VK_SPACE:
        box.spaceDown = true;
        SetButtonDown(wnd, box, true);
        break;
    default: break;
    }
}

// As a push button does, Space clicks when it comes up.
void OnKeyUp(HWND wnd, AboutBox &box, UINT vk) {
    if (vk != VK_SPACE || !box.spaceDown) return;
    box.spaceDown = false;
    SetButtonDown(wnd, box, false);
    Close(wnd, box);
}

void OnMouseDown(HWND wnd, AboutBox &box, POINT p) {
    if (!OnButton(p)) return;
    box.tracking = true;
    SetCapture(wnd);
    SetButtonDown(wnd, box, true);
}

void OnMouseMove(HWND wnd, AboutBox &box, POINT p) {
    if (box.tracking) SetButtonDown(wnd, box, OnButton(p));
}

// A release over the button clicks it; elsewhere it only lets go.
void OnMouseUp(HWND wnd, AboutBox &box, POINT p) {
    if (!box.tracking) return;
    box.tracking = false;
    ReleaseCapture();
    SetButtonDown(wnd, box, false);
    if (OnButton(p)) Close(wnd, box);
}

// Another window took the mouse or the keyboard: a press under way ends
// without a click.
void OnCancelMode(HWND wnd, AboutBox &box) {
    if (box.tracking) {
        box.tracking = false;
        if (GetCapture() == wnd) ReleaseCapture();
    }
    box.spaceDown = false;
    SetButtonDown(wnd, box, false);
}

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

bool RegisterAboutClass(HINSTANCE library) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = AboutWindowProc;
    wc.hInstance = library;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kAboutClassName;
    return RegisterClassA(&wc) != 0;
}

LRESULT CALLBACK AboutWindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) OnCreate(wnd, reinterpret_cast<const CREATESTRUCTA *>(lParam));
    AboutBox *box = BoxOf(wnd);
    if (box == nullptr) return DefWindowProcA(wnd, msg, wParam, lParam);
    switch (msg) {
    case WM_PAINT: OnPaint(wnd, *box); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_KEYDOWN: OnKeyDown(wnd, *box, static_cast<UINT>(wParam)); return 0;
    case WM_KEYUP: OnKeyUp(wnd, *box, static_cast<UINT>(wParam)); return 0;
    case WM_LBUTTONDOWN: OnMouseDown(wnd, *box, PointOf(lParam)); return 0;
    case WM_MOUSEMOVE: OnMouseMove(wnd, *box, PointOf(lParam)); return 0;
    case WM_LBUTTONUP: OnMouseUp(wnd, *box, PointOf(lParam)); return 0;
    case WM_CANCELMODE:
    case WM_KILLFOCUS: OnCancelMode(wnd, *box); return 0;
    case WM_CLOSE: Close(wnd, *box); return 0;
    case WM_DESTROY:
        box->closed = true;
        SetWindowLongPtrA(wnd, GWLP_USERDATA, 0);
        return 0;
    default: return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

}  // namespace qx
