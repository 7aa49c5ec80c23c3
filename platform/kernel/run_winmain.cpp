// Running a program's WinMain: host, resources, show state, exit code.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/host.h"
#include "windows.h"

namespace {

int ShowCommand() {
    const char *text = std::getenv("KV_SHOWCMD");
    if (text == nullptr || *text == '\0') return SW_SHOWNORMAL;
    char *end = nullptr;
    long value = std::strtol(text, &end, 10);
    return (*end == '\0' && value >= 0 && value <= 11) ? static_cast<int>(value) : SW_SHOWNORMAL;
}

// The arguments after the program's name, joined by blanks, as Windows
// hands them over.
std::string CommandLine(int argc, char **argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace

KV_API int WINAPI KvRunWinMain(int argc, char **argv, KV_WINMAIN winMain, KV_REGISTER_RESOURCES registerResources) {
    std::string error;
    if (!kv::host::Open(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (registerResources != nullptr) registerResources(instance);
    std::string line = CommandLine(argc, argv);
    return winMain(instance, nullptr, line.data(), ShowCommand());
}
