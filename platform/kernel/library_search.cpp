/*
 * Joins a bare library name to the folder of an absolute program path, and gives nothing when that
 * path is empty or relative.
 */
#include "kernel/library_search.h"

namespace kv::kernel {

std::optional<std::string> ProgramFolderOf(std::string_view programPath) {
    if (programPath.empty() || programPath.front() != '/') return std::nullopt;
    const size_t slash = programPath.rfind('/');
    // The leading '/' means rfind always finds a slash, so a slash at 0 means "/prog" and its
    // folder is root.
    if (slash == 0) return std::string("/");
    return std::string(programPath.substr(0, slash));
}

std::optional<std::string> LibraryBesideProgram(std::string_view name, std::string_view programPath) {
    std::optional<std::string> folder = ProgramFolderOf(programPath);
    if (!folder) return std::nullopt;
    // Only the root folder already ends in '/', so "/prog" with "a.so" gives "/a.so" and
    // "/bin/prog" gives "/bin/a.so".
    if (folder->back() != '/') folder->push_back('/');
    folder->append(name);
    return folder;
}

}  // namespace kv::kernel
