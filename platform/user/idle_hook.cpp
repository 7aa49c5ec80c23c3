// The idle hook through which tests drive whole programs on the headless host.

#include "user/idle_hook.h"

#include "host/host.h"
#include "windows.h"
#include "kvtest.h"

namespace kv::user {
namespace {

KVTEST_IDLE_HOOK hook = nullptr;
void *hookContext = nullptr;

}  // namespace

bool RunIdleHook(std::optional<uint64_t> deadline) {
    if (hook == nullptr) return false;
    DWORD until = static_cast<DWORD>(-1);
    if (deadline) {
        uint64_t now = host::Current().Now();
        until = *deadline > now ? static_cast<DWORD>(*deadline - now) : 0;
    }
    hook(until, hookContext);
    return true;
}

void ResetIdleHook() {
    hook = nullptr;
    hookContext = nullptr;
}

}  // namespace kv::user

KV_API void KvTestSetIdleHook(KVTEST_IDLE_HOOK newHook, void *context) {
    kv::user::hook = newHook;
    kv::user::hookContext = context;
}
