#include "host/host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/headless_host.h"
#include "kernel/kernel_internal.h"

namespace kv::host {
namespace {

std::unique_ptr<Host> &Slot() {
    static std::unique_ptr<Host> host;
    return host;
}

struct HostChoice {
    const char *name;
    // Opens the host; on failure returns null and says why in `error`.
    std::unique_ptr<Host> (*open)(std::string &error);
};

// Every host the library knows, by the name $KV_HOST gives.
const HostChoice kHosts[] = {
    {"headless", [](std::string &) { return std::unique_ptr<Host>(new HeadlessHost(0, 0)); }},
};

std::string ProgramName() {
    const std::string &path = kernel::ProgramPath();
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? "program" : name;
}

std::unique_ptr<Host> Choose(std::string &error) {
    const char *wanted = std::getenv("KV_HOST");
    const char *name = wanted != nullptr && *wanted != '\0' ? wanted : kHosts[0].name;
    for (const HostChoice &choice : kHosts) {
        if (std::strcmp(choice.name, name) == 0) return choice.open(error);
    }
    error = std::string("unknown host \"") + name + "\" in KV_HOST (known: headless)";
    return nullptr;
}

}  // namespace

bool Open(std::string *error) {
    auto &slot = Slot();
    if (slot) return true;
    std::string why;
    slot = Choose(why);
    if (!slot && error != nullptr) *error = ProgramName() + ": " + why;
    return slot != nullptr;
}

// A program that never called Open (its own main calling the API) gets its
// host here; a host that cannot be opened ends it with one clear line, never
// with a silent fall-back to another host.
Host &Current() {
    auto &slot = Slot();
    if (!slot) {
        std::string error;
        if (!Open(&error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
    }
    return *slot;
}

void Install(std::unique_ptr<Host> host) { Slot() = std::move(host); }

}  // namespace kv::host
