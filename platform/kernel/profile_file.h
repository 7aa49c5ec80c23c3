// Profile files on disk: where they live, reading them whole, and replacing
// them atomically under a lock shared by every process that writes them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "windows.h"

namespace kv::kernel::profile {

// $KV_WINDIR when set, else $XDG_CONFIG_HOME/korvan16, else
// ~/.config/korvan16; without a trailing '/'.
std::string WindowsDirectory();

// A name with a '/' is used as it is; a bare name lives in the Windows
// directory; no name at all means "win.ini", as on Windows.
std::string ProfilePath(LPCSTR fileName);

enum class ReadStatus { Ok, Missing, Failed };

struct FileBytes {
    ReadStatus status = ReadStatus::Missing;
    DWORD error = ERROR_SUCCESS;  // why it is Missing or Failed
    std::string bytes;
};

// The whole file.  Anything but a readable regular file of sane size
// (a directory, a device, a file we may not read) is Failed.
FileBytes ReadProfileFile(const std::string &path);

// Creates the file's folder when missing (mode 0700), takes the writers'
// lock, passes the current bytes (empty for a missing file) to `edit` and,
// when they change, replaces the file with the result: written beside it,
// flushed, renamed over it, and the folder flushed, so that a crash leaves
// either the old file or the new one.  Returns ERROR_SUCCESS or the error.
DWORD UpdateProfileFile(const std::string &path, const std::function<std::string(std::string_view)> &edit);

}  // namespace kv::kernel::profile
