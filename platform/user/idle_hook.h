// The test's idle hook (KvTestSetIdleHook).  Internal to the platform library.
#pragma once

#include <cstdint>
#include <optional>

namespace kv::user {

// Calls the hook, if one is set, with the time to `deadline`; false when
// no hook is set.
bool RunIdleHook(std::optional<uint64_t> deadline);
void ResetIdleHook();

}  // namespace kv::user
