// What keys, characters and the mouse do to an open menu.
#include <algorithm>
#include <cctype>

#include "user/menu/menu_keys.h"
#include "user/menu/menu_layout.h"
#include "user/menu/menu_tracker.h"

namespace kv::user::menu {
namespace {

constexpr LPARAM kWasDown = 1 << 30;

bool Contains(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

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
    byMouse_ = false;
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

// Alt pressed and released again, with no key between, leaves the menu.
void Tracker::OnKeyUp(const MSG &msg) {
    if (IsAltKey(msg.wParam) && altPressed_) End();
}

// A mnemonic of the deepest level: on the bar it opens that item's pop-up;
// in a pop-up the one item with it is chosen, and among several the next
// one is selected.  A letter that is no mnemonic beeps.
void Tracker::OnChar(char ch) {
    byMouse_ = false;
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
    byMouse_ = true;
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

}  // namespace kv::user::menu
