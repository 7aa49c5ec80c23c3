// String resources: each module registers its table once; LoadStringA finds
// entries by module and number.

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "kernel/kernel_internal.h"
#include "windows.h"

namespace {

using StringTable = std::map<UINT, std::string>;

std::mutex tablesMutex;
std::map<HINSTANCE, StringTable> tables;

// A null instance means the program, as it does for the other module calls.
HINSTANCE ModuleKey(HINSTANCE module) { return module == nullptr ? kv::kernel::ProgramInstance() : module; }

}  // namespace

namespace kv::kernel {

void ForgetStringTable(HINSTANCE module) {
    std::lock_guard lock(tablesMutex);
    tables.erase(ModuleKey(module));
}

}  // namespace kv::kernel

// The texts are copied, so the caller's array may be temporary.  A second
// registration for the same module replaces the first.
KV_API BOOL WINAPI KvRegisterStringTable(HINSTANCE module, const KV_STRING_ENTRY *entries, UINT count) {
    if (entries == nullptr && count != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    StringTable table;
    for (UINT i = 0; i < count; ++i)
        if (entries[i].text != nullptr) table.try_emplace(entries[i].id, entries[i].text);
    std::lock_guard lock(tablesMutex);
    tables[ModuleKey(module)] = std::move(table);
    return TRUE;
}

// Copies at most size - 1 characters, always terminates, and returns the
// number of characters copied; 0 for a missing entry.
KV_API int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    buffer[0] = '\0';
    std::lock_guard lock(tablesMutex);
    auto table = tables.find(ModuleKey(module));
    if (table == tables.end()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    auto entry = table->second.find(id);
    if (entry == table->second.end()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    size_t length = std::min(entry->second.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, entry->second.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
