// Modal menu tracking, by mouse and keyboard, for a menu bar and for
// TrackPopupMenu.
//
// Tracking runs the shared nested message loop; its filter takes every key
// and mouse message while the menu is open, so that no key reaches the
// program's own loop (and its accelerator table) meanwhile.  Other messages
// (paints, timers, posted messages) are dispatched as usual.  The window
// the menu belongs to holds the mouse capture throughout and hears
// WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP before each pop-up opens,
// WM_EXITMENULOOP, and finally a posted WM_COMMAND for the item chosen.
#include <algorithm>
#include <cctype>
#include <vector>

#include "user/menu/menu.h"
#include "user/menu/menu_bar.h"
#include "user/menu/menu_layout.h"
#include "user/menu/popup_window.h"
#include "user/modal/modal_loop.h"
#include "user/nonclient.h"
#include "user/user_internal.h"

namespace kv::user::menu {
namespace {

constexpr LPARAM kWasDown = 1 << 30;

bool IsAltKey(WPARAM vk) { return vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU; }

bool Contains(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The band of the menu bar: directly above the client area, as wide as it.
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

// One open level: the bar (no window) or a pop-up.
struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr;
    RECT screen{0, 0, 0, 0};
    std::vector<RECT> items;  // screen coordinates
    int selected = -1;
};

class Tracker {
public:
    Tracker(HWND frame, bool bar, UINT flags) : frame_(frame), bar_(bar), flags_(flags) {}

    // Enters menu mode with `top` as the first level (the bar, or a pop-up
    // at `at`); false when the menu could not be shown.
    bool Begin(HMENU top, POINT at);
    // Selects bar item `item` (-1: the first), opening its pop-up if asked.
    void SelectBarItem(int item, bool open, bool selectFirst);
    bool OpenMnemonicOnBar(char ch);
    // Runs the loop; the command chosen, 0 for none.
    UINT Run();

private:
    bool Notify() const { return !(flags_ & TPM_NONOTIFY); }
    Item *ItemOf(const Level &l, int i) const;
    int Deepest() const { return static_cast<int>(levels_.size()) - 1; }
    bool IsBarLevel(int level) const { return bar_ && level == 0; }

    void Select(int level, int item);
    bool OpenPopup(int level, bool selectFirst);
    bool OpenAt(HMENU menu, int index, const RECT &screen, bool selectFirst);
    void CloseFrom(int level);
    void Choose(int level, int item);
    void End() { done_ = true; }
    int Step(int level, int from, int delta) const;

    bool Filter(MSG &msg);
    void OnKeyDown(MSG &msg);
    void OnChar(char ch);
    void Horizontal(int delta);
    void OnMouse(const MSG &msg);
    bool HitTest(POINT pt, int *level, int *item) const;

    HWND frame_;
    bool bar_;
    UINT flags_;
    std::vector<Level> levels_;
    bool done_ = false;
    bool altPressed_ = false;
    UINT chosen_ = 0;
};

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

void Tracker::Horizontal(int delta) {
    int deepest = Deepest();
    if (delta < 0 && deepest >= 1 && !IsBarLevel(deepest - 1)) {
        CloseFrom(deepest);  // back to the pop-up this one cascades from
        return;
    }
    if (delta > 0 && deepest >= 0 && !IsBarLevel(deepest)) {
        const Level &l = levels_[static_cast<size_t>(deepest)];
        Item *item = ItemOf(l, l.selected);
        if (item != nullptr && item->IsPopup()) {
            OpenPopup(deepest, true);
            return;
        }
    }
    if (!bar_) return;
    bool wasOpen = Deepest() >= 1;
    SelectBarItem(Step(0, levels_[0].selected, delta), wasOpen, true);
}

void Tracker::OnKeyDown(MSG &msg) {
    WPARAM vk = msg.wParam;
    if (IsAltKey(vk)) {
        if (!(msg.lParam & kWasDown)) altPressed_ = true;
        return;
    }
    altPressed_ = false;
    int deepest = Deepest();
    Level &l = levels_[static_cast<size_t>(deepest)];
    switch (vk) {
    case VK_LEFT: Horizontal(-1); break;
    case VK_RIGHT: Horizontal(1); break;
    case VK_UP:
    case VK_DOWN:
        if (IsBarLevel(deepest)) OpenPopup(deepest, true);
        else Select(deepest, Step(deepest, l.selected, vk == VK_DOWN ? 1 : -1));
        break;
    case VK_RETURN:
        if (IsBarLevel(deepest)) OpenPopup(deepest, true);
        else Choose(deepest, l.selected);
        break;
    case VK_ESCAPE:
        if (IsBarLevel(deepest)) End();
        else CloseFrom(deepest);
        if (levels_.empty()) End();
        break;
    case VK_F10: End(); break;
    default:
        // Other keys may be mnemonics: they come back as WM_CHAR.
        TranslateMessage(&msg);
        break;
    }
}

// A mnemonic of the deepest level: on the bar it opens that item's pop-up;
// in a pop-up the one item with it is chosen, and among several the next
// one is selected.  A letter that is no mnemonic beeps.
void Tracker::OnChar(char ch) {
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    int deepest = Deepest();
    if (IsBarLevel(deepest)) {
        if (!OpenMnemonicOnBar(ch)) MessageBeep(0);
        return;
    }
    Level &l = levels_[static_cast<size_t>(deepest)];
    Menu *m = Find(l.menu);
    std::vector<int> matches;
    for (size_t i = 0; m != nullptr && i < m->items.size(); ++i) {
        if (Mnemonic(m->items[i].text) == ch) matches.push_back(static_cast<int>(i));
    }
    if (matches.empty()) {
        MessageBeep(0);
    } else if (matches.size() == 1) {
        Select(deepest, matches[0]);
        Choose(deepest, matches[0]);
    } else {
        auto next = std::upper_bound(matches.begin(), matches.end(), l.selected);
        Select(deepest, next != matches.end() ? *next : matches[0]);
    }
}

bool Tracker::HitTest(POINT pt, int *level, int *item) const {
    for (int i = Deepest(); i >= 0; --i) {
        const Level &l = levels_[static_cast<size_t>(i)];
        if (!Contains(l.screen, pt)) continue;
        *level = i;
        *item = ItemAt(l.items, pt);
        return true;
    }
    return false;
}

void Tracker::OnMouse(const MSG &msg) {
    UINT m = msg.message;
    bool down = m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_NCLBUTTONDOWN;
    bool up = m == WM_LBUTTONUP || m == WM_NCLBUTTONUP || (m == WM_RBUTTONUP && (flags_ & TPM_RIGHTBUTTON));
    int level = -1, item = -1;
    if (!HitTest(msg.pt, &level, &item)) {
        if (down) End();  // a press outside the menu closes it
        return;
    }
    if (IsBarLevel(level)) {
        if (item < 0) return;
        bool open = Deepest() >= 1;
        if (down && open && item == levels_[0].selected) {
            End();  // a press on the open item closes the menu
        } else if (down || (open && item != levels_[0].selected)) {
            SelectBarItem(item, true, false);
        }
        return;
    }
    if (m == WM_MOUSEMOVE || down) {
        const Level &l = levels_[static_cast<size_t>(level)];
        bool submenuOpen = Deepest() > level && l.selected == item;
        if (!submenuOpen) CloseFrom(level + 1);
        Select(level, item);
        Item *it = ItemOf(levels_[static_cast<size_t>(level)], item);
        if (!submenuOpen && it != nullptr && it->IsPopup()) OpenPopup(level, false);
    } else if (up && item >= 0 && item == levels_[static_cast<size_t>(level)].selected) {
        Choose(level, item);
    }
}

bool Tracker::Filter(MSG &msg) {
    UINT m = msg.message;
    if (m >= WM_KEYFIRST && m <= WM_KEYLAST) {
        if (levels_.empty()) return true;
        if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) OnKeyDown(msg);
        else if ((m == WM_KEYUP || m == WM_SYSKEYUP) && IsAltKey(msg.wParam) && altPressed_) End();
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
    if (GetCapture() == frame_) ReleaseCapture();
    if (IsWindow(frame_)) SendMessageA(frame_, WM_EXITMENULOOP, bar_ ? FALSE : TRUE, 0);
    return chosen_;
}

HMENU BarMenuOf(HWND frame) { return MenuOf(kv::user::Find(frame)); }

}  // namespace
}  // namespace kv::user::menu

namespace kv::user {

void TrackMenuBar(HWND frame, int item, bool byKeyboard, UINT ch) {
    using namespace menu;
    HMENU bar = BarMenuOf(frame);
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
