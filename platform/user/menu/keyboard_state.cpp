// The thread's key state as a whole: 256 bytes, bit 7 set while a key is
// down, bit 0 toggled at each press (Caps Lock and the like).
#include <algorithm>

#include "user/user_internal.h"

using namespace kv::user;

KV_API BOOL WINAPI GetKeyboardState(PBYTE keys) {
    if (keys == nullptr) return FALSE;
    std::copy(std::begin(S().keys), std::end(S().keys), keys);
    return TRUE;
}

// Changes what GetKeyState answers from now on; the host's keyboard (and so
// GetAsyncKeyState) is not touched.
KV_API BOOL WINAPI SetKeyboardState(LPBYTE keys) {
    if (keys == nullptr) return FALSE;
    std::copy(keys, keys + 256, std::begin(S().keys));
    return TRUE;
}
