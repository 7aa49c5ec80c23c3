// Moveable global memory: handles that fit a window extra long, lock
// counts, stale and made-up handles, and the fault-injection hooks.

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "kv/kvtest_kernel.h"
#include "windows.h"

namespace {

// Clears any pending injected failures before and after each test, so a test that stops early
// cannot make the next test's allocations or locks fail. TearDown also runs after a failed ASSERT,
// so the count check still reports blocks the test never freed.
class GlobalMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        KvTestFailNextAllocs(0);
        KvTestFailNextLocks(0);
        liveAtStart_ = KvTestLiveGlobalBlocks();
    }
    void TearDown() override {
        KvTestFailNextAllocs(0);
        KvTestFailNextLocks(0);
        EXPECT_EQ(KvTestLiveGlobalBlocks(), liveAtStart_) << "blocks leaked";
    }
    // Live block count taken in SetUp; every test must end at this same count.
    int liveAtStart_ = 0;
};

// What a control does: keep the handle in a LONG and get it back.
HGLOBAL ThroughALong(HGLOBAL mem) {
    // The handle is cut to 32 bits on the way in and zero-extended through DWORD on the way out.
    // Any handle with bits above 32 would therefore come back as a different value.
    auto stored = static_cast<LONG>(reinterpret_cast<uintptr_t>(mem));
    return reinterpret_cast<HGLOBAL>(static_cast<uintptr_t>(static_cast<DWORD>(stored)));
}

TEST_F(GlobalMemoryTest, ZeroFilledBlockThroughALong) {
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 24);
    ASSERT_NE(mem, nullptr);
    // Below 0x80000000 the handle is also a non-negative LONG.
    EXPECT_LT(reinterpret_cast<uintptr_t>(mem), 0x80000000u);
    EXPECT_EQ(KvTestLiveGlobalBlocks(), liveAtStart_ + 1);
    HGLOBAL back = ThroughALong(mem);
    EXPECT_EQ(GlobalSize(back), 24u);
    auto *bytes = static_cast<unsigned char *>(GlobalLock(back));
    ASSERT_NE(bytes, nullptr);
    // GMEM_ZEROINIT must give 24 zero bytes.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(bytes[i], 0) << i;
    std::memset(bytes, 0x5a, 24);
    GlobalUnlock(back);
    // GlobalFree returns nullptr on success and returns the handle itself on failure.
    EXPECT_EQ(GlobalFree(back), nullptr);
}

// Without GMEM_ZEROINIT, the first byte of a fresh 8-byte block must be non-zero.
TEST_F(GlobalMemoryTest, BlockWithoutZeroInitIsNotZero) {
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, 8);
    auto *bytes = static_cast<unsigned char *>(GlobalLock(mem));
    ASSERT_NE(bytes, nullptr);
    EXPECT_NE(bytes[0], 0) << "code that forgets GMEM_ZEROINIT must not get zeros by luck";
    GlobalUnlock(mem);
    GlobalFree(mem);
}

// Both locks return the same pointer and raise the count to 2. GlobalUnlock returns TRUE while a
// lock remains. The last unlock and an extra unlock both return FALSE, so only the last error
// tells them apart: ERROR_SUCCESS for the last one, ERROR_NOT_LOCKED for the extra one.
TEST_F(GlobalMemoryTest, LockCountsNest) {
    HGLOBAL mem = GlobalAlloc(GHND, 4);
    void *first = GlobalLock(mem);
    void *second = GlobalLock(mem);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(GlobalUnlock(mem)) << "one lock left";
    // The value 99 proves that the following unlock really writes ERROR_SUCCESS, rather than
    // leaving an earlier value in place.
    SetLastError(99);
    EXPECT_FALSE(GlobalUnlock(mem));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << "last lock released";
    EXPECT_FALSE(GlobalUnlock(mem));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    EXPECT_EQ(GlobalFree(mem), nullptr);
}

// After a free, every call refuses the handle: lock gives null, size gives 0, unlock gives FALSE,
// and free returns the handle with ERROR_INVALID_HANDLE set.
TEST_F(GlobalMemoryTest, FreedHandleIsRefusedEverywhere) {
    HGLOBAL mem = GlobalAlloc(GHND, 16);
    ASSERT_EQ(GlobalFree(mem), nullptr);
    EXPECT_EQ(GlobalLock(mem), nullptr);
    EXPECT_EQ(GlobalSize(mem), 0u);
    EXPECT_FALSE(GlobalUnlock(mem));
    EXPECT_EQ(GlobalFree(mem), mem) << "a failed free returns the handle";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// Over 200 rounds of freeing and allocating same-sized blocks, no fresh handle may equal the freed
// one, and the freed one must keep failing to lock.
TEST_F(GlobalMemoryTest, StaleHandleStaysStaleWhileItsSlotIsReused) {
    HGLOBAL stale = GlobalAlloc(GHND, 16);
    GlobalFree(stale);
    for (int i = 0; i < 200; ++i) {
        HGLOBAL fresh = GlobalAlloc(GHND, 16);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, stale);
        EXPECT_EQ(GlobalLock(stale), nullptr);
        GlobalFree(fresh);
    }
}

// Small numbers, values near and above 0x80000000, and a stack address must all be rejected by
// every call without a crash. Free returns each value unchanged.
TEST_F(GlobalMemoryTest, MadeUpHandlesFailSafely) {
    int local = 0;
    const HGLOBAL handles[] = {
        reinterpret_cast<HGLOBAL>(uintptr_t{1}),
        reinterpret_cast<HGLOBAL>(uintptr_t{0x7fffffff}),
        reinterpret_cast<HGLOBAL>(uintptr_t{0xdeadbeef}),
        reinterpret_cast<HGLOBAL>(uintptr_t{0x00100001}),
        &local,
    };
    for (HGLOBAL mem : handles) {
        EXPECT_EQ(GlobalLock(mem), nullptr) << mem;
        EXPECT_FALSE(GlobalUnlock(mem)) << mem;
        EXPECT_EQ(GlobalSize(mem), 0u) << mem;
        EXPECT_EQ(GlobalFree(mem), mem) << mem;
    }
    EXPECT_EQ(GlobalLock(nullptr), nullptr);
    // Freeing null returns null, which is also the success result.
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
}

// Each of 500 blocks stores its own index. Reading them back only after all are allocated shows
// that no two blocks share storage.
TEST_F(GlobalMemoryTest, ManyBlocksAreDistinctAndKeepTheirContents) {
    std::vector<HGLOBAL> blocks;
    for (int i = 0; i < 500; ++i) {
        HGLOBAL mem = GlobalAlloc(GHND, sizeof(int));
        ASSERT_NE(mem, nullptr);
        *static_cast<int *>(GlobalLock(mem)) = i;
        GlobalUnlock(mem);
        blocks.push_back(mem);
    }
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(*static_cast<int *>(GlobalLock(blocks[i])), i);
        GlobalUnlock(blocks[i]);
    }
    for (HGLOBAL mem : blocks) EXPECT_EQ(GlobalFree(mem), nullptr);
}

// A zero-size block still gets a handle and frees normally, but locking it returns null.
TEST_F(GlobalMemoryTest, EmptyBlockHasNothingToLock) {
    HGLOBAL mem = GlobalAlloc(GHND, 0);
    ASSERT_NE(mem, nullptr);
    EXPECT_EQ(GlobalSize(mem), 0u);
    EXPECT_EQ(GlobalLock(mem), nullptr);
    EXPECT_EQ(GlobalFree(mem), nullptr);
}

// The count given to KvTestFailNextAllocs is used up one call at a time. The first two allocations
// fail with ERROR_NOT_ENOUGH_MEMORY and leave no live block; the third succeeds.
TEST_F(GlobalMemoryTest, NextAllocationsFailOnRequest) {
    KvTestFailNextAllocs(2);
    EXPECT_EQ(GlobalAlloc(GHND, 4), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(GlobalAlloc(GHND, 4), nullptr);
    EXPECT_EQ(KvTestLiveGlobalBlocks(), liveAtStart_);
    HGLOBAL mem = GlobalAlloc(GHND, 4);
    EXPECT_NE(mem, nullptr);
    GlobalFree(mem);
}

// An injected lock failure leaves the lock count at zero, so the unlock after it returns FALSE as
// for an unlocked block. After a real lock, a single unlock returning FALSE shows the count went
// back to zero.
TEST_F(GlobalMemoryTest, NextLocksFailOnRequestWithoutCounting) {
    HGLOBAL mem = GlobalAlloc(GHND, 4);
    KvTestFailNextLocks(1);
    EXPECT_EQ(GlobalLock(mem), nullptr);
    EXPECT_FALSE(GlobalUnlock(mem)) << "the failed lock took no lock";
    EXPECT_NE(GlobalLock(mem), nullptr);
    EXPECT_FALSE(GlobalUnlock(mem));
    GlobalFree(mem);
}

}  // namespace
