// Menus, accelerators and the keyboard state.  This folder owns the menu
// objects and their calls, menu templates, the menu bar's drawing and hit
// testing, the pop-up menu windows (class "#32768"), the modal menu
// tracking, the keyboard side of menus in DefWindowProcA, accelerator
// tables and GetKeyboardState/SetKeyboardState.  Internal to the platform
// library.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

namespace kv::user::menu {

struct Item {
    UINT flags = 0;  // MF_ type and state bits (MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_HILITE...)
    UINT_PTR id = 0;  // the command, or the pop-up's handle for MF_POPUP
    HMENU popup = nullptr;
    std::string text;  // with its '&' mnemonic marks and an optional "\t" accelerator text
    ULONG_PTR data = 0;  // the program's own value (MIIM_DATA)

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsPopup() const { return popup != nullptr; }
    bool Disabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
};

struct Menu {
    HMENU handle = nullptr;
    bool isPopup = false;
    std::vector<Item> items;
};

Menu *Find(HMENU menu);

// An item by position (MF_BYPOSITION) or by command, searched as Windows
// does through the pop-ups attached; `holder` is the menu that holds it.
Item *FindItem(HMENU menu, UINT item, UINT flags, Menu **holder = nullptr, int *position = nullptr);

// Inserts `item` before the item at `position` (by position, or before the
// item with that command, in whichever menu holds it; at the end when there
// is none).  False when `menu` is no menu.
bool InsertItem(HMENU menu, UINT position, bool byPosition, Item item);

// A menu from Windows' menu template; `bounded`: the data holds `size`
// bytes (a resource), else the template's own end marks decide (as
// LoadMenuIndirectA must).  Null when the template is broken.
HMENU MenuFromTemplate(const void *data, size_t size, bool bounded);

// Live menus, for leak checks.
int LiveMenuCount();

// The character of an item's mnemonic ("&Options" gives 'o'), lower case;
// 0 when it has none.
char Mnemonic(const std::string &text);

}  // namespace kv::user::menu
