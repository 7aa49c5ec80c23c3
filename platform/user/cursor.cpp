// Cursors and system metrics.
#include "user/user_internal.h"

namespace kv::user {
namespace {

// System cursors have fixed handles made from their resource numbers,
// below 2^31 like every handle here (icons: icons.cpp).
constexpr uintptr_t kCursorBase = 0x7FFE0000;

bool IsSystemCursor(WORD id) { return id >= 32512 && id <= 32515; }

}  // namespace
}  // namespace kv::user

using namespace kv::user;

// Only the system cursors exist; a program's own cursor resources do not.
KV_API HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance != nullptr || !IS_INTRESOURCE(name)) return nullptr;
    WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    if (!IsSystemCursor(id)) return nullptr;
    return reinterpret_cast<HCURSOR>(kCursorBase | id);
}

KV_API HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    State &s = S();
    HCURSOR previous = s.cursor;
    if (cursor != previous) {
        s.cursor = cursor;
        kv::host::Current().CursorShape(cursor);
    }
    return previous;
}

KV_API HCURSOR WINAPI GetCursor(void) { return S().cursor; }

// The screen comes from the host; the rest are the classic values.
KV_API int WINAPI GetSystemMetrics(int index) {
    SIZE screen = kv::host::Current().ScreenSize();
    switch (index) {
    case SM_CXSCREEN: return screen.cx;
    case SM_CYSCREEN: return screen.cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    default: return 0;
    }
}
