// The structured form of menu items (MENUITEMINFOA) and radio checks.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "user/menu/menu.h"

namespace kv::user::menu {
namespace {

// These are the bits of Item::flags that MIIM_TYPE and MIIM_FTYPE replace. kStateBits holds the
// ones MIIM_STATE replaces, so the two groups change independently.
constexpr UINT kTypeBits = MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW | MFT_RADIOCHECK | MFT_MENUBARBREAK |
                           MFT_MENUBREAK | MFT_RIGHTJUSTIFY | MFT_RIGHTORDER;
constexpr UINT kStateBits = MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT;

// Programs built for older systems pass the structure without hbmpItem.
bool Usable(const MENUITEMINFOA *info) {
    // Every field before hbmpItem is read once cbSize reaches its offset. hbmpItem itself is
    // touched only when cbSize covers the whole structure, as GetMenuItemInfoA checks.
    return info != nullptr && info->cbSize >= offsetof(MENUITEMINFOA, hbmpItem);
}

// Separators, bitmap items and owner-drawn items carry no text.
bool StringType(UINT type) { return !(type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)); }

bool Apply(Item &item, const MENUITEMINFOA &info) {
    if (info.fMask & MIIM_SUBMENU) {
        // An unknown submenu handle rejects the whole change before any field is touched. A null
        // handle detaches the pop-up.
        if (info.hSubMenu != nullptr && Find(info.hSubMenu) == nullptr) return false;
        item.popup = info.hSubMenu;
        if (item.popup != nullptr) Find(item.popup)->isPopup = true;
    }
    if (info.fMask & (MIIM_TYPE | MIIM_FTYPE)) item.flags = (item.flags & ~kTypeBits) | (info.fType & kTypeBits);
    // MIIM_TYPE sets the text only for a string type, so turning an item into a separator this way
    // keeps its old text. A null dwTypeData clears the text.
    bool text = (info.fMask & MIIM_STRING) || ((info.fMask & MIIM_TYPE) && StringType(info.fType));
    if (text) item.text = info.dwTypeData != nullptr ? info.dwTypeData : "";
    if (info.fMask & MIIM_STATE) item.flags = (item.flags & ~kStateBits) | (info.fState & kStateBits);
    if (info.fMask & MIIM_ID) item.id = info.wID;
    if (info.fMask & MIIM_DATA) item.data = info.dwItemData;
    return true;
}

void CopyText(const Item &item, MENUITEMINFOA *info) {
    if (!StringType(item.flags)) {
        info->cch = 0;
        return;
    }
    // With no buffer, or a size of zero, cch reports the text length without the terminator, so
    // the caller can allocate cch + 1.
    if (info->dwTypeData == nullptr || info->cch == 0) {
        info->cch = static_cast<UINT>(item.text.size());
        return;
    }
    // There is room for cch - 1 characters plus the terminator. Example: "File" (4 characters)
    // copied into cch 3 gives "Fi" and sets cch to 2.
    size_t n = std::min<size_t>(item.text.size(), info->cch - 1);
    std::memcpy(info->dwTypeData, item.text.data(), n);
    info->dwTypeData[n] = '\0';
    info->cch = static_cast<UINT>(n);
}

}  // namespace
}  // namespace kv::user::menu

using namespace kv::user::menu;

KV_API BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT position, BOOL byPosition, LPMENUITEMINFOA info) {
    if (!Usable(info)) return FALSE;
    Item *item = FindItem(menu, position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (item == nullptr) return FALSE;
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = item->flags & kTypeBits;
    if (info->fMask & MIIM_STATE) info->fState = item->flags & kStateBits;
    if (info->fMask & MIIM_ID) info->wID = static_cast<UINT>(item->id);
    if (info->fMask & MIIM_SUBMENU) info->hSubMenu = item->popup;
    // Check-mark bitmaps are not kept, so both read back as null.
    if (info->fMask & MIIM_CHECKMARKS) info->hbmpChecked = info->hbmpUnchecked = nullptr;
    if (info->fMask & MIIM_DATA) info->dwItemData = item->data;
    if (info->fMask & (MIIM_STRING | MIIM_TYPE)) CopyText(*item, info);
    if ((info->fMask & MIIM_BITMAP) && info->cbSize >= sizeof(MENUITEMINFOA)) info->hbmpItem = nullptr;
    return TRUE;
}

KV_API BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT position, BOOL byPosition, LPCMENUITEMINFOA info) {
    if (!Usable(info)) return FALSE;
    Item *item = FindItem(menu, position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    return item != nullptr && Apply(*item, *info) ? TRUE : FALSE;
}

KV_API BOOL WINAPI InsertMenuItemA(HMENU menu, UINT position, BOOL byPosition, LPCMENUITEMINFOA info) {
    Item item;
    // The item starts as a default Item, so fields outside fMask stay zero or empty.
    if (!Usable(info) || !Apply(item, *info)) return FALSE;
    return InsertItem(menu, position, byPosition != FALSE, std::move(item)) ? TRUE : FALSE;
}

// The range is taken in the menu that holds the first item; every item of
// it but `check` loses its check, and `check` gets a radio mark.
KV_API BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    Menu *holder = nullptr;
    int from = 0;
    // FindItem also gives the holder and the position of first. last and check are then looked up
    // only in that holder.
    if (FindItem(menu, first, flags, &holder, &from) == nullptr) return FALSE;
    int to = -1, chosen = -1;
    for (int i = 0; i < static_cast<int>(holder->items.size()); ++i) {
        bool byPos = (flags & MF_BYPOSITION) != 0;
        // By position the keys are indices; by command they are item ids.
        UINT key = byPos ? static_cast<UINT>(i) : static_cast<UINT>(holder->items[static_cast<size_t>(i)].id);
        // The loop keeps overwriting, so with repeated ids `to` is the last match at or after
        // `from`, and `chosen` is the last match anywhere.
        if (key == last && i >= from) to = i;
        if (key == check) chosen = i;
    }
    // A check outside the range fails with nothing changed. Example: positions 1 to 3 with check 2
    // clear MF_CHECKED on items 1 and 3, and give item 2 the radio mark and the check.
    if (to < 0 || chosen < from || chosen > to) return FALSE;
    for (int i = from; i <= to; ++i) {
        Item &it = holder->items[static_cast<size_t>(i)];
        if (i == chosen) it.flags |= MFT_RADIOCHECK | MF_CHECKED;
        else it.flags &= ~static_cast<UINT>(MF_CHECKED);
    }
    return TRUE;
}
