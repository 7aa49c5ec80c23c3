// Moveable global memory.  A handle is a 32-bit number made of a slot index
// and the slot's generation, so a freed or made-up handle is recognised and
// refused instead of reaching freed memory.

#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "kv/kvtest_kernel.h"
#include "windows.h"

namespace {

// Handle value: generation in bits 20-30 (1..2047), slot index + 1 in bits
// 0-19.  Always below 2^31 and never 0.
constexpr uint32_t kIndexBits = 20;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr uint32_t kGenerationMask = 0x7ff;
constexpr size_t kMaxSlots = kIndexMask;
// Windows keeps the lock count of a moveable block in a byte.
constexpr unsigned kMaxLockCount = 255;
// Filled into blocks allocated without GMEM_ZEROINIT.
constexpr unsigned char kUninitialisedFill = 0xa5;

struct Block {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0;
    unsigned locks = 0;
};

struct Slot {
    uint32_t generation = 1;
    bool live = false;
    Block block;
};

std::mutex memoryMutex;
std::vector<Slot> slots;
std::deque<uint32_t> freeSlots;
int liveBlocks = 0;
int failAllocs = 0;
int failLocks = 0;

HGLOBAL MakeHandle(uint32_t index, uint32_t generation) {
    uintptr_t value = generation << kIndexBits | (index + 1);
    return reinterpret_cast<HGLOBAL>(value);
}

// The live block behind a handle, or nullptr.  Called with memoryMutex held.
Block *FindBlock(HGLOBAL mem) {
    auto value = reinterpret_cast<uintptr_t>(mem);
    if (value == 0 || value > 0x7fffffff) return nullptr;
    uint32_t index = static_cast<uint32_t>(value & kIndexMask);
    uint32_t generation = static_cast<uint32_t>(value >> kIndexBits);
    if (index == 0 || index > slots.size()) return nullptr;
    Slot &slot = slots[index - 1];
    if (!slot.live || slot.generation != generation) return nullptr;
    return &slot.block;
}

}  // namespace

KV_API HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    std::lock_guard lock(memoryMutex);
    if (failAllocs > 0) {
        --failAllocs;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else if (slots.size() < kMaxSlots) {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Block block;
    if (bytes != 0) {
        block.bytes.reset(new (std::nothrow) unsigned char[bytes]);
        if (!block.bytes) {
            freeSlots.push_back(index);
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        std::memset(block.bytes.get(), (flags & GMEM_ZEROINIT) ? 0 : kUninitialisedFill, bytes);
    }
    block.size = bytes;
    Slot &slot = slots[index];
    slot.block = std::move(block);
    slot.live = true;
    ++liveBlocks;
    return MakeHandle(index, slot.generation);
}

// A block of zero bytes has no memory to point at: locking it gives null,
// as it does for a discarded block on Windows.
KV_API LPVOID WINAPI GlobalLock(HGLOBAL mem) {
    std::lock_guard lock(memoryMutex);
    Block *block = FindBlock(mem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (failLocks > 0) {
        --failLocks;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (block->size == 0) return nullptr;
    if (block->locks < kMaxLockCount) ++block->locks;
    return block->bytes.get();
}

// TRUE while the block stays locked; FALSE with ERROR_SUCCESS when this was
// the last lock, FALSE with ERROR_NOT_LOCKED when it was not locked at all.
KV_API BOOL WINAPI GlobalUnlock(HGLOBAL mem) {
    std::lock_guard lock(memoryMutex);
    Block *block = FindBlock(mem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (block->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--block->locks > 0) return TRUE;
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

// NULL on success, the handle itself on failure.  Like Windows, a locked
// block is freed too.
KV_API HGLOBAL WINAPI GlobalFree(HGLOBAL mem) {
    if (mem == nullptr) return nullptr;
    std::lock_guard lock(memoryMutex);
    Block *block = FindBlock(mem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return mem;
    }
    uint32_t index = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(mem) & kIndexMask) - 1;
    Slot &slot = slots[index];
    slot.block = Block{};
    slot.live = false;
    slot.generation = slot.generation == kGenerationMask ? 1 : slot.generation + 1;
    // Reused last, so a stale handle stays stale for as long as possible.
    freeSlots.push_front(index);
    --liveBlocks;
    return nullptr;
}

KV_API SIZE_T WINAPI GlobalSize(HGLOBAL mem) {
    std::lock_guard lock(memoryMutex);
    Block *block = FindBlock(mem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return block->size;
}

KV_API void KvTestFailNextAllocs(int count) {
    std::lock_guard lock(memoryMutex);
    failAllocs = count > 0 ? count : 0;
}

KV_API void KvTestFailNextLocks(int count) {
    std::lock_guard lock(memoryMutex);
    failLocks = count > 0 ? count : 0;
}

KV_API int KvTestLiveGlobalBlocks(void) {
    std::lock_guard lock(memoryMutex);
    return liveBlocks;
}
