// The running program's path, read once from /proc/self/exe.

#include <unistd.h>

#include <string>
#include <vector>

#include "kernel/kernel_internal.h"

namespace kv::kernel {

namespace {

// Empty when the link cannot be read: the program's folder is then unknown,
// and nothing is ever loaded by a bare name.
std::string ReadProgramPath() {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

const std::string &ProgramPath() {
    static const std::string path = ReadProgramPath();
    return path;
}

}  // namespace kv::kernel
