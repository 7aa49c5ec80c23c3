// Pure encodings of input into message parameters.
#pragma once

#include "windows.h"

namespace kv::user {

// A client point as mouse messages carry it: x in the low word, y in the
// high word, each cut to 16 bits (so -1 arrives as 0xFFFF).
LPARAM PackMousePoint(int x, int y);

// The MK_ flags of a mouse message's wParam.
WPARAM MouseKeyFlags(bool left, bool right, bool middle, bool shift, bool control);

// lParam of a key message: repeat count 1, the scan code in bits 16-23,
// bit 29 when Alt is down, bit 30 when the key was down before, bit 31 for
// a release.
LPARAM KeyMessageLParam(UINT scanCode, bool altDown, bool wasDown, bool release);

// The character a key makes on a US keyboard, or -1 when it makes none.
int CharForKey(UINT vk, bool shift, bool capsLock, bool control);

}  // namespace kv::user
