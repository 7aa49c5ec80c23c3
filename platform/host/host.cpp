#include "host/host.h"

#include <cstdlib>
#include <cstring>

#include "host/headless_host.h"

namespace kv::host {
namespace {

std::unique_ptr<Host> &Slot() {
    static std::unique_ptr<Host> host;
    return host;
}

struct HostChoice {
    const char *name;
    std::unique_ptr<Host> (*make)();
};

// Every host the library knows, by the name $KV_HOST gives.
const HostChoice kHosts[] = {
    {"headless", [] { return std::unique_ptr<Host>(new HeadlessHost(0, 0)); }},
};

std::unique_ptr<Host> Choose() {
    const char *wanted = std::getenv("KV_HOST");
    if (wanted != nullptr) {
        for (const HostChoice &choice : kHosts) {
            if (std::strcmp(choice.name, wanted) == 0) {
                if (auto host = choice.make()) return host;
            }
        }
    }
    return kHosts[0].make();
}

}  // namespace

Host &Current() {
    auto &slot = Slot();
    if (!slot) slot = Choose();
    return *slot;
}

void Install(std::unique_ptr<Host> host) { Slot() = std::move(host); }

}  // namespace kv::host
