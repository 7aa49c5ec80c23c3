// Where LoadLibraryA looks for a library named without a folder: beside the
// running program and nowhere else.  Pure functions of the program's path,
// so the rule can be checked for any path, including one that could not be
// read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv::kernel {

// The folder of an absolute program path, without a trailing '/' ("/" for a
// program in the root).  nullopt when the path is empty or relative: the
// folder is then unknown, and any guess ("." or a relative folder) would
// search the current directory, where anybody may have planted a library.
std::optional<std::string> ProgramFolderOf(std::string_view programPath);

// The file that a bare library name stands for: the name in the program's
// folder.  nullopt when the program's folder is unknown.
std::optional<std::string> LibraryBesideProgram(std::string_view name, std::string_view programPath);

}  // namespace kv::kernel
