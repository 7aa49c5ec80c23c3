// String resources, the lstr* functions and wsprintfA.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows.h"

namespace {

// This turns a plain number into a module handle. The test needs only distinct handle values, not
// a real module.
HINSTANCE FakeModule(uintptr_t value) { return reinterpret_cast<HINSTANCE>(value); }

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered from temporaries: the table must keep its own copies.
        std::vector<std::string> texts = {"Korvan 16", "", "Line-In"};
        KV_STRING_ENTRY entries[] = {{100, texts[0].c_str()}, {101, texts[1].c_str()}, {102, texts[2].c_str()}};
        ASSERT_TRUE(KvRegisterStringTable(module_, entries, 3));
        for (auto &text : texts) text.assign(text.size(), '#');
    }
    HINSTANCE module_ = FakeModule(0x3000);
};

struct LoadCase {
    UINT id;
    int size;
    const char *text;
    int result;
};

// LoadStringA copies at most size - 1 characters, adds a NUL and returns the count without the
// NUL. For example, with size 9, "Korvan 16" (9 characters) comes back as "Korvan 1" and 8. The
// buffer is pre-filled with 'z' so that any write at buffer[size] shows.
TEST_F(StringTableTest, CopiesAtMostSizeMinusOneAndTerminates) {
    const LoadCase cases[] = {
        {100, 64, "Korvan 16", 9},  // fits
        {100, 10, "Korvan 16", 9},  // exactly fits with its terminator
        {100, 9, "Korvan 1", 8},    // cut by one
        {100, 2, "K", 1},
        {100, 1, "", 0},            // room for the terminator only
        {101, 64, "", 0},           // empty entry
        {102, 64, "Line-In", 7},
        {999, 64, "", 0},           // missing entry
    };
    for (const auto &c : cases) {
        char buffer[80];
        std::memset(buffer, 'z', sizeof buffer);
        int result = LoadStringA(module_, c.id, buffer, c.size);
        EXPECT_EQ(result, c.result) << "id " << c.id << " size " << c.size;
        EXPECT_STREQ(buffer, c.text) << "id " << c.id << " size " << c.size;
        EXPECT_EQ(buffer[c.size], 'z') << "wrote past the buffer, id " << c.id << " size " << c.size;
    }
}

TEST_F(StringTableTest, TablesBelongToTheirModule) {
    char buffer[32] = "unchanged";
    // With no table registered for this handle, the call still writes an empty string and returns
    // 0.
    EXPECT_EQ(LoadStringA(FakeModule(0x3001), 100, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    KV_STRING_ENTRY other[] = {{100, "Other"}};
    ASSERT_TRUE(KvRegisterStringTable(FakeModule(0x3001), other, 1));
    EXPECT_EQ(LoadStringA(FakeModule(0x3001), 100, buffer, sizeof buffer), 5);
    EXPECT_EQ(LoadStringA(module_, 100, buffer, sizeof buffer), 9);
    EXPECT_STREQ(buffer, "Korvan 16");
}

// The new table replaces the whole old one, so id 100 is gone rather than kept alongside id 102.
TEST_F(StringTableTest, RegisteringAgainReplacesTheTable) {
    KV_STRING_ENTRY replacement[] = {{102, "Line"}};
    ASSERT_TRUE(KvRegisterStringTable(module_, replacement, 1));
    char buffer[32];
    EXPECT_EQ(LoadStringA(module_, 100, buffer, sizeof buffer), 0);
    EXPECT_EQ(LoadStringA(module_, 102, buffer, sizeof buffer), 4);
}

// Registering for nullptr and loading through either nullptr or GetModuleHandleA(nullptr) reach
// the same table.
TEST_F(StringTableTest, NullModuleMeansTheProgram) {
    KV_STRING_ENTRY entries[] = {{7, "Program"}};
    ASSERT_TRUE(KvRegisterStringTable(nullptr, entries, 1));
    char buffer[32];
    EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), 7, buffer, sizeof buffer), 7);
    EXPECT_EQ(LoadStringA(nullptr, 7, buffer, sizeof buffer), 7);
}

// A null buffer or a size of 0 returns 0 without writing anything. Registration with null entries
// fails even though the count is nonzero.
TEST_F(StringTableTest, BadArgumentsFailWithoutWriting) {
    EXPECT_EQ(LoadStringA(module_, 100, nullptr, 10), 0);
    char buffer[4] = "abc";
    EXPECT_EQ(LoadStringA(module_, 100, buffer, 0), 0);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_FALSE(KvRegisterStringTable(module_, nullptr, 2));
}

// The size counts the terminator, so "hello" with size 5 gives "hell". With size 0 nothing is
// written.
TEST(Lstr, CopyCutsAndTerminates) {
    struct Case {
        const char *source;
        int size;
        const char *expected;
    };
    const Case cases[] = {{"hello", 10, "hello"}, {"hello", 6, "hello"}, {"hello", 5, "hell"},
                          {"hello", 1, ""},       {"", 4, ""}};
    for (const auto &c : cases) {
        char buffer[16];
        std::memset(buffer, 'z', sizeof buffer);
        EXPECT_EQ(lstrcpynA(buffer, c.source, c.size), buffer);
        EXPECT_STREQ(buffer, c.expected) << c.source << " size " << c.size;
        EXPECT_EQ(buffer[c.size], 'z');
    }
    char untouched[4] = "abc";
    lstrcpynA(untouched, "xyz", 0);
    EXPECT_STREQ(untouched, "abc");
}

TEST(Lstr, CompareIgnoresCase) {
    struct Case {
        const char *a;
        const char *b;
        int sign;
    };
    const Case cases[] = {{"System", "SYSTEM", 0}, {"abc", "abd", -1}, {"abd", "ABC", 1},
                          {"ab", "abc", -1},       {"", "", 0},        {nullptr, "a", -1},
                          {"a", nullptr, 1},       {nullptr, nullptr, 0}};
    for (const auto &c : cases) {
        int result = lstrcmpiA(c.a, c.b);
        // Only the sign of the result is checked, so it is folded to -1, 0 or 1. A null string
        // sorts before any string, and two nulls compare equal.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null");
    }
}

TEST(Lstr, CopyConcatenateAndLength) {
    char buffer[32];
    EXPECT_EQ(lstrcpyA(buffer, "kv"), buffer);
    EXPECT_EQ(lstrcatA(buffer, "win.ini"), buffer);
    EXPECT_STREQ(buffer, "kvwin.ini");
    EXPECT_EQ(lstrlenA(buffer), 9);
    // The length of null is 0. A null destination or a null source makes the copy and the
    // concatenation return nullptr.
    EXPECT_EQ(lstrlenA(nullptr), 0);
    EXPECT_EQ(lstrcpyA(nullptr, "x"), nullptr);
    EXPECT_EQ(lstrcatA(buffer, nullptr), nullptr);
}

TEST(Wsprintf, FormatsTheWindowsSubset) {
    char buffer[1100];
    struct Case {
        std::string expected;
        int written;
    };
    // run copies buffer into a std::string at once. Each wsprintfA in the array runs while the
    // array is built, and the next call overwrites the same buffer.
    auto run = [&](int written) { return Case{buffer, written}; };
    // Worked cases: %05d on -42 puts the sign before the zeros, giving "-0042". %.3d pads 7 to
    // "007". %#x adds a prefix except for 0. A null %s prints "(null)". A lone % at the end of the
    // format is dropped. -1 << 40 is -1099511627776.
    const std::pair<Case, std::string> cases[] = {
        {run(wsprintfA(buffer, "x%d", 8)), "x8"},
        {run(wsprintfA(buffer, "%d|%i|%u", -5, 7, 4000000000u)), "-5|7|4000000000"},
        {run(wsprintfA(buffer, "%ld %lu", static_cast<LONG>(-70000), static_cast<DWORD>(70000))), "-70000 70000"},
        {run(wsprintfA(buffer, "%x %X %#x %#X %#x", 255, 255, 255, 255, 0)), "ff FF 0xff 0XFF 0"},
        {run(wsprintfA(buffer, "[%5d][%-5d][%05d][%.3d]", 42, 42, -42, 7)), "[   42][42   ][-0042][007]"},
        {run(wsprintfA(buffer, "[%s][%6s][%-6s][%.2s]", "ab", "ab", "ab", "abcdef")), "[ab][    ab][ab    ][ab]"},
        {run(wsprintfA(buffer, "%c%c %s", 'O', 'K', static_cast<const char *>(nullptr))), "OK (null)"},
        {run(wsprintfA(buffer, "100%%")), "100%"},
        {run(wsprintfA(buffer, "%I64d", static_cast<int64_t>(-1) << 40)), "-1099511627776"},
        {run(wsprintfA(buffer, "%d %d", INT32_MIN, INT32_MAX)), "-2147483648 2147483647"},
        {run(wsprintfA(buffer, "end%")), "end"},
    };
    for (const auto &[got, expected] : cases) {
        EXPECT_EQ(got.expected, expected);
        EXPECT_EQ(got.written, static_cast<int>(expected.size())) << expected;
    }
}

// 3000 characters of output are cut to 1023 plus a NUL at index 1023. Index 1024 keeps its 'z', so
// nothing is written beyond that.
TEST(Wsprintf, OutputStopsAt1024Characters) {
    std::vector<char> buffer(4096, 'z');
    std::string longText(3000, 'a');
    EXPECT_EQ(wsprintfA(buffer.data(), "%s", longText.c_str()), 1023);
    EXPECT_EQ(std::strlen(buffer.data()), 1023u);
    EXPECT_EQ(buffer[1024], 'z');
}

}  // namespace
