// What the rest of the platform library needs of the kernel services.
// Internal to the platform library.
#pragma once

#include <string>

#include "windows.h"

namespace kv::kernel {

// The running program's own file (resolved from /proc/self/exe); empty when
// it cannot be read.  Drivers and libraries named without a folder are
// looked for beside it and nowhere else (library_search.h).
const std::string &ProgramPath();

// The instance handle of the program itself (GetModuleHandleA(NULL)).
HINSTANCE ProgramInstance();

// Drops the string table a module registered; called when the module is
// unloaded so that a later module never sees its strings.
void ForgetStringTable(HINSTANCE module);

// Drops the resources a module registered, for the same reason.
void ForgetResources(HINSTANCE module);

// The registered data of resource `name` of `type` in `module` (null: the
// program), or null.  Kept until the module is unloaded.
struct ResourceData {
    const BYTE *data = nullptr;
    DWORD size = 0;
};
const ResourceData *FindResourceData(HINSTANCE module, LPCSTR type, LPCSTR name);

}  // namespace kv::kernel
