// Menus from Windows' standard menu template (MENUITEMTEMPLATEHEADER and
// items), held as resources of type RT_MENU.
#include <cstring>

#include "user/menu/menu.h"

namespace kv::user::menu {
namespace {

// Reads one level of items into `menu`; returns where the level ends, or
// null when the template runs out (past `end`, when there is one) or is
// broken.
const BYTE *ParseLevel(const BYTE *p, const BYTE *end, HMENU menu, int depth) {
    if (depth > 32) return nullptr;  // a template nests no deeper in practice
    for (;;) {
        auto word = [&](WORD *out) {
            if (end != nullptr && end - p < 2) return false;
            std::memcpy(out, p, 2);
            p += 2;
            return true;
        };
        WORD flags = 0, id = 0;
        if (!word(&flags)) return nullptr;
        bool last = (flags & MF_END) != 0;
        flags &= static_cast<WORD>(~MF_END);
        if (!(flags & MF_POPUP) && !word(&id)) return nullptr;
        std::string text;
        for (;;) {
            WORD ch = 0;
            if (!word(&ch)) return nullptr;
            if (ch == 0) break;
            text.push_back(ch < 0x100 ? static_cast<char>(ch) : '?');
        }
        if (flags & MF_POPUP) {
            HMENU sub = CreatePopupMenu();
            p = ParseLevel(p, end, sub, depth + 1);
            if (p == nullptr || !AppendMenuA(menu, flags, reinterpret_cast<UINT_PTR>(sub), text.c_str())) {
                DestroyMenu(sub);
                return nullptr;
            }
        } else {
            AppendMenuA(menu, flags, id, text.c_str());
        }
        if (last) return p;
    }
}

}  // namespace

HMENU MenuFromTemplate(const void *data, size_t size, bool bounded) {
    if (data == nullptr || (bounded && size < sizeof(MENUITEMTEMPLATEHEADER))) return nullptr;
    MENUITEMTEMPLATEHEADER header;
    std::memcpy(&header, data, sizeof header);
    if (header.versionNumber != 0) return nullptr;  // the extended form is not supported
    const BYTE *begin = static_cast<const BYTE *>(data);
    const BYTE *end = bounded ? begin + size : nullptr;
    if (bounded && size - sizeof header <= header.offset) return nullptr;
    const BYTE *items = begin + sizeof header + header.offset;
    HMENU menu = CreateMenu();
    if (ParseLevel(items, end, menu, 0) == nullptr) {
        DestroyMenu(menu);
        return nullptr;
    }
    return menu;
}

}  // namespace kv::user::menu

KV_API HMENU WINAPI LoadMenuIndirectA(const MENUTEMPLATEA *menuTemplate) {
    return kv::user::menu::MenuFromTemplate(menuTemplate, 0, false);
}

KV_API HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name) {
    HRSRC res = FindResourceA(instance, name, RT_MENU);
    if (res == nullptr) return nullptr;
    const void *data = LockResource(LoadResource(instance, res));
    return kv::user::menu::MenuFromTemplate(data, SizeofResource(instance, res), true);
}
