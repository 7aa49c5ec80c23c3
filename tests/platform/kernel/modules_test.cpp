// Modules: the program's own handle and path, and library loading confined
// to the program's folder.

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "kernel_test_support.h"
#include "windows.h"

namespace {

using kv::test::ProgramFolder;
using kv::test::TempFolder;

// The library these tests load by bare name. It must sit in the test program's folder and export
// KvKernelTestAnswer returning 42.
constexpr const char *kTestLibrary = "kvkerneltest.dll";

// True for a non-null handle that is a positive LONG, that is, below 0x80000000.
bool FitsInLong(HANDLE handle) {
    auto value = reinterpret_cast<uintptr_t>(handle);
    return value != 0 && value < 0x80000000u;
}

// The program's handle is non-null, fits in a LONG, and is the same on every call.
TEST(Modules, ProgramHandleIsSmallAndStable) {
    HMODULE program = GetModuleHandleA(nullptr);
    EXPECT_TRUE(FitsInLong(program));
    EXPECT_EQ(program, GetModuleHandleA(nullptr));
}

// Both a null handle and the program's own handle give the resolved /proc/self/exe path. The
// return is its length without the NUL.
TEST(Modules, ProgramFileNameIsTheRealPath) {
    std::string expected = std::filesystem::read_symlink("/proc/self/exe").string();
    char buffer[4096];
    DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), expected);
    EXPECT_EQ(length, expected.size());
    EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), buffer, sizeof buffer), expected.size());
}

// With size 5 the call copies 4 characters and a NUL but returns 5, the full size, and sets
// ERROR_INSUFFICIENT_BUFFER. The 'z' at index 5 shows nothing went past the buffer, and a size of
// 0 returns 0.
TEST(Modules, FileNameCutToTheBufferIsTerminated) {
    std::string expected = std::filesystem::read_symlink("/proc/self/exe").string();
    char buffer[8];
    std::memset(buffer, 'z', sizeof buffer);
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer), expected.substr(0, 4));
    EXPECT_EQ(buffer[5], 'z');
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 0), 0u);
}

TEST(Modules, LoadsALibraryBesideTheProgramByItsBareName) {
    HMODULE library = LoadLibraryA(kTestLibrary);
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(FitsInLong(library));
    EXPECT_NE(library, GetModuleHandleA(nullptr));

    // Through void (*)(void), the type GCC accepts as "any function".
    auto answer =
        reinterpret_cast<int (*)()>(reinterpret_cast<void (*)()>(GetProcAddress(library, "KvKernelTestAnswer")));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);

    char path[4096];
    ASSERT_GT(GetModuleFileNameA(library, path, sizeof path), 0u);
    // The bare name resolved to the copy in the program's folder.
    EXPECT_EQ(std::filesystem::path(path), ProgramFolder() / kTestLibrary);
    // Looking up a loaded module ignores case.
    EXPECT_EQ(GetModuleHandleA("KVKERNELTEST.DLL"), library);
    EXPECT_TRUE(FreeLibrary(library));
}

// The second load only adds a reference. After one FreeLibrary the module still resolves entries;
// after the second it is gone, so GetProcAddress and GetModuleHandleA fail, and a third
// FreeLibrary returns FALSE.
TEST(Modules, LoadingTwiceCountsReferences) {
    HMODULE first = LoadLibraryA(kTestLibrary);
    HMODULE second = LoadLibraryA(kTestLibrary);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_NE(GetProcAddress(first, "KvKernelTestAnswer"), nullptr) << "still loaded once";
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetProcAddress(first, "KvKernelTestAnswer"), nullptr);
    EXPECT_EQ(GetModuleHandleA(kTestLibrary), nullptr);
    EXPECT_FALSE(FreeLibrary(first));
}

// A copy of the test library is placed in a temporary folder, which becomes the current folder.
// The bare name must fail with ERROR_MOD_NOT_FOUND, while "./planted.dll" loads.
TEST(Modules, BareNameIsNeverLookedForInTheCurrentFolder) {
    TempFolder planted;
    std::filesystem::copy_file(ProgramFolder() / kTestLibrary, planted.Path() / "planted.dll");
    auto saved = std::filesystem::current_path();
    std::filesystem::current_path(planted.Path());

    SetLastError(0);
    HMODULE bare = LoadLibraryA("planted.dll");
    DWORD error = GetLastError();
    HMODULE explicitPath = LoadLibraryA("./planted.dll");
    // The current folder is restored before any check can stop the test, so the process never
    // stays inside the folder that TempFolder removes.
    std::filesystem::current_path(saved);

    EXPECT_EQ(bare, nullptr);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    ASSERT_NE(explicitPath, nullptr) << "a name with '/' is used as given";
    EXPECT_TRUE(FreeLibrary(explicitPath));
}

// A bare name is looked for only beside the program, so even a library the system loader would
// find is not loaded. Empty and null names fail.
TEST(Modules, BareNameIgnoresTheLoaderSearchPath) {
    EXPECT_EQ(LoadLibraryA("libc.so.6"), nullptr);
    EXPECT_EQ(LoadLibraryA("no-such-library.dll"), nullptr);
    EXPECT_EQ(LoadLibraryA(""), nullptr);
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
}

// An unknown name fails with ERROR_PROC_NOT_FOUND; ordinal 1 and a null name give null. An
// invented handle is refused by every call.
TEST(Modules, MissingEntryPointsAndBadHandlesFail) {
    HMODULE library = LoadLibraryA(kTestLibrary);
    ASSERT_NE(library, nullptr);
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(library, "NoSuchEntry"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(GetProcAddress(library, nullptr), nullptr);
    EXPECT_TRUE(FreeLibrary(library));

    auto madeUp = reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x1234));
    EXPECT_EQ(GetProcAddress(madeUp, "KvKernelTestAnswer"), nullptr);
    EXPECT_FALSE(FreeLibrary(madeUp));
    char buffer[64];
    EXPECT_EQ(GetModuleFileNameA(madeUp, buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetModuleHandleA("never-loaded.dll"), nullptr);
}

// The program's handle also resolves entry points that the program itself exports.
TEST(Modules, ProgramEntryPointsAreFoundThroughTheProgramHandle) {
    EXPECT_NE(GetProcAddress(GetModuleHandleA(nullptr), "GetVersion"), nullptr);
}

}  // namespace
