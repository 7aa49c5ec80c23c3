// What the rest of the platform library needs of the kernel services.
// Internal to the platform library.
#pragma once

#include <string>

#include "windows.h"

namespace kv::kernel {

// The running program's own file (resolved from /proc/self/exe) and the
// folder that holds it, without a trailing '/'.  Drivers and libraries are
// looked for there and nowhere else.
const std::string &ProgramPath();
std::string ProgramDirectory();

// The instance handle of the program itself (GetModuleHandleA(NULL)).
HINSTANCE ProgramInstance();

// Drops the string table a module registered; called when the module is
// unloaded so that a later module never sees its strings.
void ForgetStringTable(HINSTANCE module);

}  // namespace kv::kernel
