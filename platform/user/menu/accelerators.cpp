// Accelerator tables and TranslateAcceleratorA.
//
// A table loaded from a resource is loaded once per module and name, as on
// Windows where the resource is the table: loading it again gives the same
// handle, so loading it each time a window is created leaks nothing.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kv/kvtest_user.h"
#include "user/menu/menu.h"
#include "user/menu/menu_keys.h"
#include "user/nonclient.h"
#include "user/user_internal.h"

namespace kv::user::menu {
namespace {

constexpr BYTE kEntryFlags = FVIRTKEY | FNOINVERT | FSHIFT | FCONTROL | FALT;
constexpr WORD kLastResourceEntry = 0x80;

// Windows' resource form of an entry.
struct ResourceEntry {
    WORD flags;
    WORD key;
    WORD cmd;
    WORD padding;
};

struct Tables {
    std::unordered_map<HACCEL, std::vector<ACCEL>> tables;
    std::map<std::pair<const void *, HINSTANCE>, HACCEL> loaded;  // by resource data
    uintptr_t next = 0x00C00000;
};

Tables &T() {
    static Tables tables;
    return tables;
}

HACCEL NewTable(std::vector<ACCEL> entries) {
    Tables &t = T();
    t.next += 4;
    HACCEL h = reinterpret_cast<HACCEL>(t.next);
    t.tables.emplace(h, std::move(entries));
    return h;
}

bool Down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

bool Matches(const ACCEL &a, const MSG &msg) {
    bool alt = (msg.lParam & (1 << 29)) != 0 || Down(VK_MENU);
    if (a.fVirt & FVIRTKEY) {
        if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
        if (a.key != (msg.wParam & 0xFF)) return false;
        return ((a.fVirt & FSHIFT) != 0) == Down(VK_SHIFT) && ((a.fVirt & FCONTROL) != 0) == Down(VK_CONTROL) &&
               ((a.fVirt & FALT) != 0) == alt;
    }
    // A character entry: WM_CHAR, or WM_SYSCHAR for an entry with FALT.
    if (msg.message == WM_CHAR) return !(a.fVirt & FALT) && a.key == msg.wParam;
    if (msg.message == WM_SYSCHAR) return (a.fVirt & FALT) && alt && a.key == msg.wParam;
    return false;
}

// Whether the command may be sent: a command that is an item of the target
// window's menu is not sent while the item is greyed or disabled, nor while
// the window is disabled or minimised (the menu could not be used then).
// The key counts as translated all the same.
bool CommandAllowed(HWND target, WORD cmd, HMENU *menuItemOf) {
    *menuItemOf = nullptr;
    Window *w = kv::user::Find(target);
    if (w == nullptr) return false;
    Window *top = TopLevelOf(w);
    HMENU menu = MenuOf(top);
    if (menu == nullptr || FindItem(menu, cmd, MF_BYCOMMAND) == nullptr) return true;
    *menuItemOf = menu;
    UINT state = GetMenuState(menu, cmd, MF_BYCOMMAND);
    if (state & (MF_GRAYED | MF_DISABLED)) return false;
    return IsEnabled(top) && !IsIconicWindow(top);
}

}  // namespace
}  // namespace kv::user::menu

using namespace kv::user::menu;

KV_API HACCEL WINAPI CreateAcceleratorTableA(LPACCEL entries, int count) {
    if (entries == nullptr || count <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<ACCEL> table(entries, entries + count);
    for (ACCEL &a : table) a.fVirt &= kEntryFlags;
    return NewTable(std::move(table));
}

KV_API BOOL WINAPI DestroyAcceleratorTable(HACCEL table) {
    Tables &t = T();
    if (t.tables.erase(table) == 0) return FALSE;
    std::erase_if(t.loaded, [table](const auto &entry) { return entry.second == table; });
    return TRUE;
}

// With no buffer, the number of entries; else the entries copied.
KV_API int WINAPI CopyAcceleratorTableA(HACCEL table, LPACCEL entries, int count) {
    auto it = T().tables.find(table);
    if (it == T().tables.end()) return 0;
    const std::vector<ACCEL> &src = it->second;
    if (entries == nullptr) return static_cast<int>(src.size());
    int n = std::min(count, static_cast<int>(src.size()));
    for (int i = 0; i < n; ++i) entries[i] = src[static_cast<size_t>(i)];
    return std::max(n, 0);
}

KV_API HACCEL WINAPI LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
    HRSRC res = FindResourceA(instance, name, RT_ACCELERATOR);
    if (res == nullptr) return nullptr;
    const BYTE *data = static_cast<const BYTE *>(LockResource(LoadResource(instance, res)));
    DWORD size = SizeofResource(instance, res);
    auto key = std::make_pair(static_cast<const void *>(data), instance);
    if (auto it = T().loaded.find(key); it != T().loaded.end()) return it->second;
    std::vector<ACCEL> table;
    for (DWORD off = 0; data != nullptr && off + sizeof(ResourceEntry) <= size; off += sizeof(ResourceEntry)) {
        ResourceEntry e;
        std::memcpy(&e, data + off, sizeof e);
        table.push_back(ACCEL{static_cast<BYTE>(e.flags & kEntryFlags), e.key, e.cmd});
        if (e.flags & kLastResourceEntry) break;
    }
    if (table.empty()) return nullptr;
    HACCEL h = NewTable(std::move(table));
    T().loaded.emplace(key, h);
    return h;
}

// Looks the key message up in the table: on a match the target gets
// WM_COMMAND with 1 in the high word of wParam (sent, not posted) and the
// result is nonzero.  The Shift, Ctrl and Alt state must be exactly the
// one the entry names; the key state is the one the message was taken
// with.  A command of the window's menu is preceded by WM_INITMENU, as on
// Windows, and not sent at all while its item is greyed (see above).
KV_API int WINAPI TranslateAcceleratorA(HWND wnd, HACCEL table, LPMSG msg) {
    if (msg == nullptr || wnd == nullptr) return 0;
    UINT m = msg->message;
    if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN && m != WM_CHAR && m != WM_SYSCHAR) return 0;
    auto it = T().tables.find(table);
    if (it == T().tables.end()) {
        SetLastError(1403);  // ERROR_INVALID_ACCEL_HANDLE
        return 0;
    }
    for (const ACCEL &a : it->second) {
        if (!Matches(a, *msg)) continue;
        ForgetMenuKeyPress();
        HMENU menu = nullptr;
        if (CommandAllowed(wnd, a.cmd, &menu)) {
            if (menu != nullptr) SendMessageA(wnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
            if (IsWindow(wnd)) SendMessageA(wnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        }
        return 1;
    }
    return 0;
}

KV_API int KvTestLiveAcceleratorTables(void) { return static_cast<int>(T().tables.size()); }
