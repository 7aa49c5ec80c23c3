/* The about box lives in a library of its own, loaded only while it is
 * shown.  The block's icon-name word cannot hold an address on a 64-bit
 * system, so it carries a global atom of the name, which the library reads
 * back with GlobalGetAtomNameA; the atom lives for the one call. */
#include "app/about_box.h"

#include "app/resources/icon.h"
#include "app/shell_state.h"

#include <cstdint>

namespace {

using AboutBoxEntry = int (*)(const void *block);

constexpr char kLibraryName[] = "qxres32.dll";
constexpr char kEntryName[] = "qxCreateAboutBoxEx";

void PutWord(AboutBoxParams &block, size_t index, DWORD value)
{
    for (size_t i = 0; i < 4; ++i)
        block[index * 4 + i] = static_cast<BYTE>(value >> (8 * i));
}

/* Handles are below 2^31 on this platform: a 32-bit word holds one. */
DWORD HandleWord(const void *handle)
{
    return static_cast<DWORD>(reinterpret_cast<uintptr_t>(handle));
}

} // namespace

AboutBoxParams MakeAboutBoxParams(HINSTANCE instance, HWND owner, ATOM iconName)
{
    const DWORD words[kAboutBoxParamsSize / 4] = {
        kAboutBoxParamsSize, HandleWord(instance), HandleWord(owner), iconName, 202, 3, 206, 207, 0, 0x00100101,
        0, 0, 0, 0,
    };
    AboutBoxParams block{};
    for (size_t i = 0; i < kAboutBoxParamsSize / 4; ++i)
        PutWord(block, i, words[i]);
    return block;
}

void ShowAboutBox(HWND owner)
{
    SetErrorMode(SEM_NOOPENFILEERRORBOX);
    HMODULE library = LoadLibraryA(kLibraryName);
    if (library == nullptr) {
        MessageBoxA(nullptr, "Can't load About Box ", "DE16VUDA Error", MB_ICONINFORMATION | MB_OK);
        return;
    }
    // Through void (*)(void), the type GCC accepts as any function.
    auto entry = reinterpret_cast<AboutBoxEntry>(reinterpret_cast<void (*)()>(GetProcAddress(library, kEntryName)));
    if (entry != nullptr) {
        const ATOM iconName = GlobalAddAtomA(kProgramIconName);
        const AboutBoxParams block = MakeAboutBoxParams(appInstance, owner, iconName);
        entry(block.data());
        if (iconName != 0)
            GlobalDeleteAtom(iconName);
    }
    FreeLibrary(library);
}
