// Modal menu tracking, by mouse and keyboard, for a menu bar and for
// TrackPopupMenu.
//
// Tracking runs the shared nested message loop; its filter takes every key
// and mouse message while the menu is open, so that no key reaches the
// program's own loop (and its accelerator table) meanwhile.  Other messages
// (paints, timers, posted messages) are dispatched as usual.  The window
// the menu belongs to holds the mouse capture throughout and hears
// WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP before each pop-up opens,
// WM_MENUSELECT at each selection,
// WM_EXITMENULOOP, and finally a posted WM_COMMAND for the item chosen.
#include "user/menu/menu_tracker.h"

#include <algorithm>

#include "user/menu/menu_bar_frame.h"
#include "user/menu/menu_layout.h"
#include "user/menu/popup_window.h"
#include "user/modal/modal_loop.h"

namespace kv::user::menu {
Item *Tracker::ItemOf(const Level &l, int i) const {
    Menu *m = Find(l.menu);
    if (m == nullptr || i < 0 || i >= static_cast<int>(m->items.size())) return nullptr;
    return &m->items[static_cast<size_t>(i)];
}

void Tracker::Select(int level, int item) {
    Level &l = levels_[static_cast<size_t>(level)];
    if (l.selected == item) return;
    if (Item *old = ItemOf(l, l.selected)) old->flags &= ~static_cast<UINT>(MF_HILITE);
    Item *now = ItemOf(l, item);
    if (now != nullptr && now->IsSeparator()) now = nullptr;
    l.selected = now != nullptr ? item : -1;
    if (now != nullptr) now->flags |= MF_HILITE;
    if (l.window != nullptr) InvalidateRect(l.window, nullptr, FALSE);
    else RedrawBar(frame_);
    if (now != nullptr) {
        // Identified by its command, or by its position when it opens a pop-up.
        UINT what = now->IsPopup() ? static_cast<UINT>(item) : static_cast<UINT>(now->id);
        UINT flags = (now->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED)) | MF_HILITE |
                     (now->IsPopup() ? MF_POPUP : 0) | (byMouse_ ? MF_MOUSESELECT : 0);
        SendMessageA(frame_, WM_MENUSELECT, MAKEWPARAM(what, flags), reinterpret_cast<LPARAM>(l.menu));
    }
}

// The next selectable item from `from` in steps of `delta`, wrapping
// around; separators are skipped, greyed items are not.
int Tracker::Step(int level, int from, int delta) const {
    const Level &l = levels_[static_cast<size_t>(level)];
    Menu *m = Find(l.menu);
    if (m == nullptr || m->items.empty()) return -1;
    int n = static_cast<int>(m->items.size());
    int i = from < 0 ? (delta > 0 ? -1 : n) : from;
    for (int tries = 0; tries < n; ++tries) {
        i = (i + delta + n) % n;
        if (!m->items[static_cast<size_t>(i)].IsSeparator()) return i;
    }
    return -1;
}

bool Tracker::OpenAt(HMENU menu, int index, const RECT &anchor, bool selectFirst) {
    if (Notify()) SendMessageA(frame_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(index, 0));
    if (!IsWindow(frame_) || Find(menu) == nullptr) return false;
    PopupLayout layout = LayoutPopup(menu);
    int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    int x = anchor.left, y = anchor.top;
    if (x + layout.size.cx > screenW) x = std::max(0, screenW - static_cast<int>(layout.size.cx));
    if (y + layout.size.cy > screenH) y = std::max(0, screenH - static_cast<int>(layout.size.cy));
    RECT screen{x, y, x + layout.size.cx, y + layout.size.cy};
    Level l;
    l.menu = menu;
    l.screen = screen;
    for (RECT r : layout.items) {
        OffsetRect(&r, x, y);
        l.items.push_back(r);
    }
    l.window = OpenPopupWindow(frame_, menu, screen);
    if (l.window == nullptr) return false;
    levels_.push_back(std::move(l));
    if (selectFirst) Select(Deepest(), Step(Deepest(), -1, 1));
    return true;
}

// Opens the pop-up of the item selected at `level`.
bool Tracker::OpenPopup(int level, bool selectFirst) {
    CloseFrom(level + 1);
    const Level &l = levels_[static_cast<size_t>(level)];
    Item *item = ItemOf(l, l.selected);
    if (item == nullptr || !item->IsPopup() || item->Disabled()) return false;
    const RECT &r = l.items[static_cast<size_t>(l.selected)];
    // Below a bar item; beside a pop-up's item, level with its top.
    RECT anchor = IsBarLevel(level) ? RECT{r.left, r.bottom, r.left, r.bottom}
                                    : RECT{r.right, r.top - kPopupBorder, r.right, r.top - kPopupBorder};
    return OpenAt(item->popup, l.selected, anchor, selectFirst);
}

void Tracker::CloseFrom(int level) {
    while (Deepest() >= level && Deepest() >= 0) {
        Level &l = levels_.back();
        if (Item *sel = ItemOf(l, l.selected)) sel->flags &= ~static_cast<UINT>(MF_HILITE);
        if (l.window != nullptr) DestroyWindow(l.window);
        else RedrawBar(frame_);
        levels_.pop_back();
    }
}

void Tracker::Choose(int level, int item) {
    Item *it = ItemOf(levels_[static_cast<size_t>(level)], item);
    if (it == nullptr || it->IsSeparator()) return;
    if (it->IsPopup()) {
        Select(level, item);
        OpenPopup(level, true);
        return;
    }
    if (it->Disabled()) return;  // a greyed item cannot be chosen
    chosen_ = static_cast<UINT>(it->id);
    End();
}

bool Tracker::Begin(HMENU top, POINT at) {
    if (Find(top) == nullptr) return false;
    SendMessageA(frame_, WM_ENTERMENULOOP, bar_ ? FALSE : TRUE, 0);
    SetCapture(frame_);
    if (Notify()) SendMessageA(frame_, WM_INITMENU, reinterpret_cast<WPARAM>(top), 0);
    if (!IsWindow(frame_) || Find(top) == nullptr) return false;
    if (!bar_) return OpenAt(top, 0, RECT{at.x, at.y, at.x, at.y}, false);
    Level l;
    l.menu = top;
    Window *w = kv::user::Find(frame_);
    l.screen = BarScreenRect(w);
    l.items = BarItemRects(top, l.screen);
    levels_.push_back(std::move(l));
    return true;
}

void Tracker::SelectBarItem(int item, bool open, bool selectFirst) {
    CloseFrom(1);
    if (item < 0) item = Step(0, -1, 1);
    Select(0, item);
    if (open) OpenPopup(0, selectFirst);
}

bool Tracker::OpenMnemonicOnBar(char ch) {
    Menu *m = Find(levels_[0].menu);
    for (size_t i = 0; m != nullptr && i < m->items.size(); ++i) {
        if (Mnemonic(m->items[i].text) == ch) {
            SelectBarItem(static_cast<int>(i), true, true);
            return true;
        }
    }
    return false;
}

bool Tracker::Filter(MSG &msg) {
    UINT m = msg.message;
    if (m >= WM_KEYFIRST && m <= WM_KEYLAST) {
        if (levels_.empty()) return true;
        if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) OnKeyDown(msg);
        else if (m == WM_KEYUP || m == WM_SYSKEYUP) OnKeyUp(msg);
        else if (m == WM_CHAR || m == WM_SYSCHAR) OnChar(static_cast<char>(msg.wParam));
        return true;
    }
    bool mouse = (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= 0x00A9);
    if (mouse) {
        if (!levels_.empty()) OnMouse(msg);
        return true;
    }
    return false;
}

UINT Tracker::Run() {
    RunModalLoop([this] { return done_ || levels_.empty() || !IsWindow(frame_); },
                 [this](MSG &msg) { return Filter(msg); });
    CloseFrom(0);
    if (IsWindow(frame_)) SendMessageA(frame_, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);  // the menu closed
    if (GetCapture() == frame_) ReleaseCapture();
    if (IsWindow(frame_)) SendMessageA(frame_, WM_EXITMENULOOP, bar_ ? FALSE : TRUE, 0);
    return chosen_;
}

}  // namespace kv::user::menu
