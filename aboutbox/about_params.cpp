// Reading the caller's block and resolving the icon's name.
#include <cstring>

#include "aboutbox/about_box.h"

namespace qx {
namespace {

constexpr DWORD kWordsRead = 4;

DWORD WordAt(const unsigned char *bytes, size_t index) {
    DWORD value = 0;
    for (size_t i = 0; i < 4; ++i) value |= DWORD{bytes[index * 4 + i]} << (8 * i);
    return value;
}

}  // namespace

// The block's words are little-endian; handles are below 2^31 here, so a
// 32-bit word holds one.
bool ReadAboutParams(const void *block, AboutParams &params) {
    if (block == nullptr) return false;
    const auto *bytes = static_cast<const unsigned char *>(block);
    if (WordAt(bytes, 0) < kWordsRead * 4) return false;
    params.caller = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(WordAt(bytes, 1)));
    params.owner = reinterpret_cast<HWND>(static_cast<uintptr_t>(WordAt(bytes, 2)));
    params.iconName = WordAt(bytes, 3);
    return true;
}

// A 32-bit word cannot hold an address here, so the caller passes the
// icon's name as a global atom; a word that is no atom but fits in 16 bits
// is taken as the icon's resource number.
IconName ResolveIconName(DWORD word) {
    IconName name;
    if (word == 0 || word > 0xFFFF) return name;
    char text[256];
    if (GlobalGetAtomNameA(static_cast<ATOM>(word), text, sizeof text) > 0) {
        name.text = text;
    } else {
        name.number = static_cast<WORD>(word);
    }
    return name;
}

}  // namespace qx
