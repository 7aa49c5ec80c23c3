/*
 * Finds where a frame's menu bar lies on the screen and repaints the bar at once on the window DC
 * through PaintMenuBarHook, without waiting for a paint message. A frame with no menu or no DC is
 * left as it is.
 */
#include "user/menu/menu_bar_frame.h"

#include "user/menu/menu_bar_hooks.h"
#include "user/nonclient.h"

namespace kv::user::menu {

RECT BarScreenRect(Window *frame) {
    RECT r = MenuBarRect(frame);
    OffsetRect(&r, frame->rect.left, frame->rect.top);  // a top-level's rectangle is on the screen
    return r;
}

void RedrawBar(HWND frame) {
    Window *w = kv::user::Find(frame);
    HMENU menu = MenuOf(w);
    if (menu == nullptr) return;
    HDC dc = GetWindowDC(frame);
    if (dc == nullptr) return;
    PaintMenuBarHook(frame, menu, dc, MenuBarRect(w));
    ReleaseDC(frame, dc);
}

}  // namespace kv::user::menu
