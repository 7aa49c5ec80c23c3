// The entries to menu tracking: the frame's menu bar and TrackPopupMenu.
#include <algorithm>
#include <cctype>

#include "user/menu/menu_bar_hooks.h"
#include "user/menu/menu_layout.h"
#include "user/menu/menu_tracker.h"
#include "user/nonclient.h"

namespace kv::user {

void TrackMenuBarHook(HWND frame, int item, bool byKeyboard, UINT ch) {
    using namespace menu;
    HMENU bar = MenuOf(kv::user::Find(frame));
    Menu *m = Find(bar);
    if (m == nullptr || m->items.empty()) return;
    char key = static_cast<char>(std::tolower(static_cast<int>(ch & 0xFF)));
    if (byKeyboard && key != 0) {
        bool known = std::any_of(m->items.begin(), m->items.end(),
                                 [key](const Item &it) { return Mnemonic(it.text) == key; });
        if (!known) {
            MessageBeep(0);
            return;
        }
    }
    Tracker tracker(frame, true, 0);
    if (!tracker.Begin(bar, POINT{0, 0})) return;
    if (!byKeyboard) tracker.SelectBarItem(item, true, false);
    else if (key != 0) tracker.OpenMnemonicOnBar(key);
    else tracker.SelectBarItem(-1, false, false);
    UINT chosen = tracker.Run();
    if (chosen != 0 && IsWindow(frame)) PostMessageA(frame, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

}  // namespace kv::user

// The menu opens at (x, y) aligned as `flags` say, kept on the screen.
// With TPM_RETURNCMD the result is the command chosen (0 for none) and no
// WM_COMMAND is posted; otherwise it is nonzero once the menu was shown.
KV_API BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND wnd, const RECT *) {
    using namespace kv::user::menu;
    if (kv::user::Find(wnd) == nullptr || Find(menu) == nullptr) return FALSE;
    SIZE size = LayoutPopup(menu).size;
    if (flags & TPM_CENTERALIGN) x -= size.cx / 2;
    else if (flags & TPM_RIGHTALIGN) x -= size.cx;
    if (flags & TPM_VCENTERALIGN) y -= size.cy / 2;
    else if (flags & TPM_BOTTOMALIGN) y -= size.cy;
    Tracker tracker(wnd, false, flags);
    if (!tracker.Begin(menu, POINT{std::max(x, 0), std::max(y, 0)})) return FALSE;
    UINT chosen = tracker.Run();
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    if (chosen != 0 && IsWindow(wnd)) PostMessageA(wnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

KV_API BOOL WINAPI TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND wnd, LPTPMPARAMS) {
    return TrackPopupMenu(menu, flags, x, y, 0, wnd, nullptr);
}
