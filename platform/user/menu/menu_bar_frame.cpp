#include "user/menu/menu_bar_frame.h"

#include "user/menu/menu_bar.h"
#include "user/nonclient.h"

namespace kv::user::menu {

// The band lies directly above the client area and is as wide as it.
RECT BarScreenRect(Window *frame) {
    POINT o = ScreenOrigin(frame);
    RECT client = ClientRect(frame);
    return RECT{o.x, o.y - GetSystemMetrics(SM_CYMENU), o.x + client.right, o.y};
}

RECT BarWindowRect(Window *frame) {
    RECT r = BarScreenRect(frame);
    OffsetRect(&r, -frame->rect.left, -frame->rect.top);
    return r;
}

void RedrawBar(HWND frame) {
    Window *w = kv::user::Find(frame);
    HMENU menu = MenuOf(w);
    if (menu == nullptr) return;
    HDC dc = GetWindowDC(frame);
    if (dc == nullptr) return;
    PaintMenuBar(frame, menu, dc, BarWindowRect(w));
    ReleaseDC(frame, dc);
}

}  // namespace kv::user::menu
