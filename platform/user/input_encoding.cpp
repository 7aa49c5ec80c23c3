/*
 * Turns input state into the wParam and lParam values that Windows mouse and key messages carry,
 * and maps a virtual key to the character it types on a US layout. Each function is pure: it reads
 * only its arguments, so callers may use them in any order.
 */
#include "user/input_encoding.h"

namespace kv::user {

LPARAM PackMousePoint(int x, int y) {
    // The cast to unsigned before masking keeps negative coordinates in two's complement, so x =
    // -2 becomes 0xFFFE in the low word.
    return MAKELPARAM(static_cast<WORD>(static_cast<unsigned>(x) & 0xFFFF),
                      static_cast<WORD>(static_cast<unsigned>(y) & 0xFFFF));
}

WPARAM MouseKeyFlags(bool left, bool right, bool middle, bool shift, bool control) {
    WPARAM flags = 0;
    if (left) flags |= MK_LBUTTON;
    if (right) flags |= MK_RBUTTON;
    if (middle) flags |= MK_MBUTTON;
    if (shift) flags |= MK_SHIFT;
    if (control) flags |= MK_CONTROL;
    return flags;
}

LPARAM KeyMessageLParam(UINT scanCode, bool altDown, bool wasDown, bool release) {
    // Bit 0 gives the repeat count of 1. The scan code is masked to 8 bits, so 0x11E keeps only
    // 0x1E in bits 16-23.
    DWORD value = 1 | ((scanCode & 0xFFu) << 16);
    if (altDown) value |= 1u << 29;
    if (wasDown) value |= 1u << 30;
    if (release) value |= 1u << 31;
    return static_cast<LPARAM>(value);
}

int CharForKey(UINT vk, bool shift, bool capsLock, bool control) {
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl with a letter gives its control code: Ctrl+C (vk 'C') yields 3, whatever Shift or
        // Caps Lock say.
        if (control) return static_cast<int>(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other, so both on gives lower case.
        bool upper = shift != capsLock;
        return static_cast<int>(upper ? vk : vk - 'A' + 'a');
    }
    if (vk >= '0' && vk <= '9') {
        if (control) return -1;
        static const char kShifted[] = ")!@#$%^&*(";
        // The table is indexed by the digit, so Shift with '2' gives kShifted[2], which is '@'.
        return shift ? kShifted[vk - '0'] : static_cast<int>(vk);
    }
    // Numpad digits ignore both Shift and Ctrl.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<int>('0' + (vk - VK_NUMPAD0));
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return control ? '\n' : '\r';
    case VK_BACK: return control ? 0x7F : 0x08;
    case VK_TAB: return control ? -1 : '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: break;
    }
    // Only punctuation remains past the switch, and Ctrl with punctuation makes no character.
    if (control) return -1;
    struct Punctuation {
        UINT vk;
        char plain;
        char shifted;
    };
    // The punctuation keys of a US keyboard (VK_OEM_1 to VK_OEM_7).
    static const Punctuation kPunctuation[] = {
        {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'},  {0xBE, '.', '>'}, {0xBF, '/', '?'},
        {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
    };
    for (const Punctuation &p : kPunctuation) {
        if (p.vk == vk) return shift ? p.shifted : p.plain;
    }
    return -1;
}

}  // namespace kv::user
