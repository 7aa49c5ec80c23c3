// Menu objects and the calls that build, query and change them, with
// Windows' return values.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "kv/kvtest_user.h"
#include "user/menu/menu.h"
#include "user/nonclient.h"
#include "user/user_internal.h"

namespace kv::user::menu {
namespace {

constexpr DWORD kMissing = static_cast<DWORD>(-1);
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

struct Store {
    std::unordered_map<HMENU, std::unique_ptr<Menu>> menus;
    // Handles are never reused, so a destroyed menu's handle stays invalid.
    // They sit in a range of their own, apart from window handles, and fit
    // in the UINT command an MF_POPUP item carries.
    uintptr_t next = 0x00800000;
};

Store &Menus() {
    static Store store;
    return store;
}

HMENU NewMenu(bool popup) {
    Store &s = Menus();
    s.next += 4;
    auto m = std::make_unique<Menu>();
    m->handle = reinterpret_cast<HMENU>(s.next);
    m->isPopup = popup;
    HMENU h = m->handle;
    s.menus.emplace(h, std::move(m));
    return h;
}

Item *FindByCommand(Menu *m, UINT id, Menu **holder, int *position) {
    for (size_t i = 0; i < m->items.size(); ++i) {
        Item &it = m->items[i];
        if (it.IsPopup()) {
            if (Menu *sub = Find(it.popup)) {
                if (Item *found = FindByCommand(sub, id, holder, position)) return found;
            }
        }
        if (static_cast<UINT>(it.id) == id) {
            if (holder) *holder = m;
            if (position) *position = static_cast<int>(i);
            return &it;
        }
    }
    return nullptr;
}

// Builds an item from AppendMenuA-style arguments; false when they are
// not acceptable (a pop-up that is not a menu).
bool MakeItem(UINT flags, UINT_PTR idNew, LPCSTR text, Item *out) {
    Item item;
    // Check bitmaps are not supported; the bit would read as a radio mark.
    item.flags = flags & ~static_cast<UINT>(MF_BYPOSITION | MF_HILITE | MF_USECHECKBITMAPS);
    if (flags & MF_POPUP) {
        HMENU sub = reinterpret_cast<HMENU>(idNew);
        if (Find(sub) == nullptr) return false;
        item.popup = sub;
        Find(sub)->isPopup = true;
    }
    item.id = idNew;
    bool stringItem = !(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW));
    if (stringItem) {
        if (text != nullptr && !IS_INTRESOURCE(text)) item.text = text;
        // A string item without text is a separator, as a template's
        // "MENUITEM SEPARATOR" is.
        if (item.text.empty() && !item.IsPopup()) item.flags |= MF_SEPARATOR;
    }
    *out = std::move(item);
    return true;
}

void DestroyRecursive(HMENU handle) {
    Store &s = Menus();
    auto it = s.menus.find(handle);
    if (it == s.menus.end()) return;
    std::unique_ptr<Menu> m = std::move(it->second);
    s.menus.erase(it);
    for (Item &item : m->items) {
        if (item.IsPopup()) DestroyRecursive(item.popup);
    }
}

// Where an insertion by position or command goes: the menu and index.
bool InsertionPoint(HMENU menu, UINT position, UINT flags, Menu **target, size_t *index) {
    Menu *m = Find(menu);
    if (m == nullptr) return false;
    if (flags & MF_BYPOSITION) {
        *target = m;
        *index = position >= m->items.size() ? m->items.size() : position;
        return true;
    }
    int at = 0;
    Menu *holder = nullptr;
    if (FindItem(menu, position, MF_BYCOMMAND, &holder, &at) == nullptr) {
        // Windows appends to the menu itself when the command is not there.
        *target = m;
        *index = m->items.size();
        return true;
    }
    *target = holder;
    *index = static_cast<size_t>(at);
    return true;
}

bool RemoveItem(HMENU menu, UINT position, UINT flags, bool destroyPopup) {
    Menu *holder = nullptr;
    int at = 0;
    Item *item = FindItem(menu, position, flags, &holder, &at);
    if (item == nullptr) return false;
    HMENU popup = item->popup;
    holder->items.erase(holder->items.begin() + at);
    if (destroyPopup && popup != nullptr) DestroyRecursive(popup);
    return true;
}

}  // namespace

Menu *Find(HMENU menu) {
    auto &map = Menus().menus;
    auto it = map.find(menu);
    return it == map.end() ? nullptr : it->second.get();
}

Item *FindItem(HMENU menu, UINT item, UINT flags, Menu **holder, int *position) {
    Menu *m = Find(menu);
    if (m == nullptr) return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) return nullptr;
        if (holder) *holder = m;
        if (position) *position = static_cast<int>(item);
        return &m->items[item];
    }
    return FindByCommand(m, item, holder, position);
}

bool InsertItem(HMENU menu, UINT position, bool byPosition, Item item) {
    Menu *target = nullptr;
    size_t index = 0;
    if (!InsertionPoint(menu, position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, &target, &index)) return false;
    if (item.IsPopup()) {
        if (Menu *sub = Find(item.popup)) sub->isPopup = true;
    }
    target->items.insert(target->items.begin() + static_cast<ptrdiff_t>(index), std::move(item));
    return true;
}

int LiveMenuCount() { return static_cast<int>(Menus().menus.size()); }

char Mnemonic(const std::string &text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\t') break;
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;  // "&&" is a literal ampersand
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

}  // namespace kv::user::menu

using namespace kv::user;
using namespace kv::user::menu;

KV_API HMENU WINAPI CreateMenu(void) { return NewMenu(false); }

KV_API HMENU WINAPI CreatePopupMenu(void) { return NewMenu(true); }

KV_API BOOL WINAPI DestroyMenu(HMENU menu) {
    if (Find(menu) == nullptr) return FALSE;
    DestroyRecursive(menu);
    return TRUE;
}

KV_API BOOL WINAPI IsMenu(HMENU menu) { return Find(menu) != nullptr ? TRUE : FALSE; }

KV_API BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR text) {
    Menu *m = Find(menu);
    Item item;
    if (m == nullptr || !MakeItem(flags, idNewItem, text, &item)) return FALSE;
    m->items.push_back(std::move(item));
    return TRUE;
}

KV_API BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR text) {
    Item item;
    if (!MakeItem(flags, idNewItem, text, &item)) return FALSE;
    return InsertItem(menu, position, (flags & MF_BYPOSITION) != 0, std::move(item)) ? TRUE : FALSE;
}

// Replaces the item; a pop-up it opened is destroyed unless the new item
// opens the same one.
KV_API BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR text) {
    Item *old = FindItem(menu, position, flags);
    Item item;
    if (old == nullptr || !MakeItem(flags, idNewItem, text, &item)) return FALSE;
    HMENU oldPopup = old->popup;
    *old = std::move(item);
    if (oldPopup != nullptr && oldPopup != old->popup) DestroyRecursive(oldPopup);
    return TRUE;
}

KV_API BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return RemoveItem(menu, position, flags, true) ? TRUE : FALSE;
}

KV_API BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return RemoveItem(menu, position, flags, false) ? TRUE : FALSE;
}

KV_API BOOL WINAPI SetMenu(HWND wnd, HMENU menu) {
    Window *w = kv::user::Find(wnd);
    if (w == nullptr || !w->IsTopLevel() || (w->style & WS_CHILD) || w->foreign) return FALSE;
    if (menu != nullptr && Find(menu) == nullptr) {
        SetLastError(1401);  // ERROR_INVALID_MENU_HANDLE
        return FALSE;
    }
    w->id = reinterpret_cast<LONG_PTR>(menu);
    FrameChanged(w);
    return TRUE;
}

KV_API HMENU WINAPI GetMenu(HWND wnd) { return MenuOf(kv::user::Find(wnd)); }

KV_API BOOL WINAPI DrawMenuBar(HWND wnd) {
    Window *w = kv::user::Find(wnd);
    if (w == nullptr || MenuOf(w) == nullptr) return FALSE;
    FrameChanged(w);
    return TRUE;
}

KV_API HMENU WINAPI GetSubMenu(HMENU menu, int position) {
    if (position < 0) return nullptr;
    Item *item = FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return item != nullptr ? item->popup : nullptr;
}

KV_API int WINAPI GetMenuItemCount(HMENU menu) {
    Menu *m = Find(menu);
    if (m == nullptr) {
        SetLastError(1401);  // ERROR_INVALID_MENU_HANDLE
        return -1;
    }
    return static_cast<int>(m->items.size());
}

// A pop-up item has no command: -1, as for a position past the end.
KV_API UINT WINAPI GetMenuItemID(HMENU menu, int position) {
    if (position < 0) return static_cast<UINT>(-1);
    Item *item = FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (item == nullptr || item->IsPopup()) return static_cast<UINT>(-1);
    return static_cast<UINT>(item->id);
}

// The length of the text (without the terminator) when `buffer` is null,
// else the characters copied; 0 for a missing item.
KV_API int WINAPI GetMenuStringA(HMENU menu, UINT position, LPSTR buffer, int size, UINT flags) {
    Item *item = FindItem(menu, position, flags);
    if (item == nullptr) return 0;
    if (buffer == nullptr) return static_cast<int>(item->text.size());
    if (size <= 0) return 0;
    size_t n = std::min(item->text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, item->text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

KV_API DWORD WINAPI CheckMenuItem(HMENU menu, UINT position, UINT check) {
    Item *item = FindItem(menu, position, check);
    if (item == nullptr) return kMissing;
    DWORD previous = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~static_cast<UINT>(MF_CHECKED)) | (check & MF_CHECKED);
    return previous;
}

// Returns the previous MF_GRAYED/MF_DISABLED bits, or -1 for a missing item.
KV_API BOOL WINAPI EnableMenuItem(HMENU menu, UINT position, UINT enable) {
    Item *item = FindItem(menu, position, enable);
    if (item == nullptr) return static_cast<BOOL>(kMissing);
    UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
    item->flags = (item->flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}

// An item's type and state flags; for an item that opens a pop-up, the
// flags in the low byte and the pop-up's item count in the high byte.
KV_API UINT WINAPI GetMenuState(HMENU menu, UINT position, UINT flags) {
    Item *item = FindItem(menu, position, flags);
    if (item == nullptr) return static_cast<UINT>(-1);
    UINT state = item->flags & (kStateBits | MF_SEPARATOR | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK |
                                MF_OWNERDRAW | MF_BITMAP);
    if (item->IsPopup()) {
        Menu *sub = Find(item->popup);
        UINT count = sub != nullptr ? static_cast<UINT>(sub->items.size()) : 0;
        return (state & 0xFF) | (count << 8);
    }
    return state;
}

KV_API int KvTestLiveMenus(void) { return LiveMenuCount(); }
