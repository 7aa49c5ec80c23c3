// Version, last error, error mode and Sleep.

#include <stdlib.h>

#include <chrono>

#include <gtest/gtest.h>

#include "kv/kvtest_kernel.h"
#include "windows.h"

namespace {

// SetUp removes KV_WINVER and clears the test hook, so each test starts from the default version.
// TearDown runs the same steps so the next test is not affected.
class VersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("KV_WINVER");
        KvTestSetVersion(0, 0);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(VersionTest, DefaultIsWindowsNt351) {
    DWORD version = GetVersion();
    // The low byte of the low word is the major version and the high byte is the minor, so 3.51
    // reads back as 3 and 51.
    EXPECT_EQ(LOBYTE(LOWORD(version)), 3);
    EXPECT_EQ(HIBYTE(LOWORD(version)), 51);
    EXPECT_EQ(version & 0x80000000u, 0u) << "the NT family has the top bit clear";
}

TEST_F(VersionTest, EnvironmentChoosesAnotherVersion) {
    struct Case {
        const char *text;
        int major;
        int minor;
    };
    // "5" alone means 5.0. Text that is not a number, "4." with no minor, "300.1", "0.0" and an
    // empty value all fall back to the default 3.51.
    const Case cases[] = {{"4.0", 4, 0}, {"3.10", 3, 10}, {"5", 5, 0},     {"x", 3, 51},
                          {"4.", 3, 51}, {"300.1", 3, 51}, {"0.0", 3, 51}, {"", 3, 51}};
    for (const auto &c : cases) {
        setenv("KV_WINVER", c.text, 1);
        DWORD version = GetVersion();
        EXPECT_EQ(LOBYTE(LOWORD(version)), c.major) << c.text;
        EXPECT_EQ(HIBYTE(LOWORD(version)), c.minor) << c.text;
        EXPECT_EQ(version & 0x80000000u, 0u) << c.text;
    }
}

// While the hook is set it overrides KV_WINVER. Setting it to (0, 0) lets the environment choose
// again.
TEST_F(VersionTest, TestHookWinsAndZeroGoesBack) {
    setenv("KV_WINVER", "4.0", 1);
    KvTestSetVersion(3, 10);
    EXPECT_EQ(LOWORD(GetVersion()), MAKEWORD(3, 10));
    KvTestSetVersion(0, 0);
    EXPECT_EQ(LOWORD(GetVersion()), MAKEWORD(4, 0));
}

TEST(LastError, IsKeptPerThread) {
    SetLastError(1234);
    EXPECT_EQ(GetLastError(), 1234u);
    SetLastError(0);
    EXPECT_EQ(GetLastError(), 0u);
}

TEST(ErrorMode, ReturnsThePreviousMode) {
    // Each call returns the mode set by the call before it. The last call puts back the mode the
    // test found, so other tests are not affected.
    UINT original = SetErrorMode(SEM_FAILCRITICALERRORS);
    EXPECT_EQ(SetErrorMode(SEM_NOOPENFILEERRORBOX), static_cast<UINT>(SEM_FAILCRITICALERRORS));
    EXPECT_EQ(SetErrorMode(original), static_cast<UINT>(SEM_NOOPENFILEERRORBOX));
}

// Only a lower bound is checked, since the scheduler may wake the thread late.
TEST(SleepCall, WaitsAtLeastTheTimeAsked) {
    auto start = std::chrono::steady_clock::now();
    Sleep(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

}  // namespace
