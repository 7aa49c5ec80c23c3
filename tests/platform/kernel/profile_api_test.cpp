// The profile calls on real files, each test in its own Windows directory.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel_test_support.h"
#include "windows.h"

namespace {

using kv::test::ReadWholeFile;
using kv::test::TempFolder;
using kv::test::WriteWholeFile;
namespace fs = std::filesystem;

// Tests use a bare "test.ini", which resolves inside this test's own Windows directory, the one
// Ini() names.
class ProfileTest : public kv::test::WindowsDirectoryTest {
protected:
    // The 'z' fill and the check that the returned count equals strlen catch both a missing NUL
    // and a wrong count.
    std::string Get(const char *section, const char *key, const char *fallback = "(default)",
                    const char *file = "test.ini") {
        char buffer[256];
        std::memset(buffer, 'z', sizeof buffer);
        DWORD n = GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, file);
        EXPECT_EQ(n, std::strlen(buffer));
        return buffer;
    }
    // The double-NUL list as separate names.
    std::vector<std::string> List(const char *section, DWORD size = 256) {
        std::vector<char> buffer(size + 1, 'z');
        DWORD n = GetPrivateProfileStringA(section, nullptr, "", buffer.data(), size, "test.ini");
        EXPECT_EQ(buffer[size], 'z') << "wrote past the buffer";
        std::vector<std::string> names;
        // Stops at the first empty name, that is, at the second NUL of the pair.
        for (const char *p = buffer.data(); *p != '\0'; p += std::strlen(p) + 1) names.emplace_back(p);
        EXPECT_LE(n, size);
        return names;
    }
    std::string Ini() const { return InWindir("test.ini"); }
};

// The fallback comes back with trailing blanks removed, and a null fallback gives "".
TEST_F(ProfileTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(Get("s", "a"), "(default)");
    EXPECT_EQ(Get("s", "a", "trailing blanks   "), "trailing blanks");
    EXPECT_EQ(Get("s", "a", nullptr), "");
    EXPECT_FALSE(fs::exists(Ini())) << "reading creates nothing";
}

// Section and key names match without regard to case or surrounding blanks. A value's surrounding
// blanks are stored as written but removed when read.
TEST_F(ProfileTest, WriteThenReadBack) {
    ASSERT_TRUE(WritePrivateProfileStringA("Korvan", "VoiceVolume", "24", "test.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("Korvan", "MidiVolume", "  20 ", "test.ini"));
    EXPECT_EQ(Get("korvan", "VOICEVOLUME"), "24");
    EXPECT_EQ(Get(" Korvan ", " MidiVolume "), "20");
    EXPECT_EQ(ReadWholeFile(Ini()), "[Korvan]\nVoiceVolume=24\nMidiVolume=  20 \n");
}

// An empty value, quoted or not, reads as ""; only a missing key gives the fallback.
TEST_F(ProfileTest, DefaultOnlyWhenTheKeyIsMissing) {
    WriteWholeFile(Ini(), "[s]\nempty=\nquoted=\"\"\n");
    EXPECT_EQ(Get("s", "empty"), "");
    EXPECT_EQ(Get("s", "quoted"), "");
    EXPECT_EQ(Get("s", "absent"), "(default)");
}

// A value that fits returns its length, 6 with size 7. Otherwise size-1 characters are copied and
// returned, down to "" and 0 with size 1. The byte at index size stays untouched, and a null
// buffer returns 0.
TEST_F(ProfileTest, ValueIsCutToTheBufferAndTerminated) {
    WriteWholeFile(Ini(), "[s]\na=abcdef\n");
    struct Case {
        DWORD size;
        const char *text;
        DWORD result;
    };
    const Case cases[] = {{7, "abcdef", 6}, {6, "abcde", 5}, {2, "a", 1}, {1, "", 0}};
    for (const auto &c : cases) {
        char buffer[16];
        std::memset(buffer, 'z', sizeof buffer);
        EXPECT_EQ(GetPrivateProfileStringA("s", "a", "", buffer, c.size, "test.ini"), c.result) << c.size;
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[c.size], 'z') << "wrote past the buffer, size " << c.size;
    }
    EXPECT_EQ(GetPrivateProfileStringA("s", "a", "", nullptr, 10, "test.ini"), 0u);
}

// Keys are listed in file order. Only the first section that matches without case is used, so
// "ONE" gives b and a but not d. The section list keeps both [One] and [one], and an unknown
// section gives an empty list.
TEST_F(ProfileTest, ListsKeysAndSections) {
    WriteWholeFile(Ini(), "[One]\nb=1\na=2\n[Two]\nc=3\n[one]\nd=4\n");
    EXPECT_EQ(List("ONE"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(List(nullptr), (std::vector<std::string>{"One", "Two", "one"}));
    EXPECT_TRUE(List("Three").empty());
}

// A complete list returns its length without the final NUL: 11 of 12. A cut list ends in two NULs
// and returns size-2: with size 11 the last name becomes "bet", giving 9. Size 1 holds a single
// NUL and returns 0.
TEST_F(ProfileTest, ListCutToTheBufferEndsWithTwoNuls) {
    WriteWholeFile(Ini(), "[s]\nalpha=1\nbeta=2\n");
    struct Case {
        DWORD size;
        std::string bytes;
        DWORD result;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {12, "alpha\0beta\0\0"s, 11},  // fits exactly
        {11, "alpha\0bet\0\0"s, 9},    // last name cut
        {7, "alpha\0\0"s, 5},          // one name fills it all
        {5, "alp\0\0"s, 3},
        {2, "\0\0"s, 0},
        {1, "\0"s, 0},
    };
    for (const auto &c : cases) {
        char buffer[32];
        std::memset(buffer, 'z', sizeof buffer);
        EXPECT_EQ(GetPrivateProfileStringA("s", nullptr, "", buffer, c.size, "test.ini"), c.result) << c.size;
        EXPECT_EQ(std::string(buffer, c.size), c.bytes) << c.size;
        EXPECT_EQ(buffer[c.size], 'z') << "wrote past the buffer, size " << c.size;
    }
}

// A leading decimal number with an optional sign is read, up to the first other character: "42abc"
// gives 42 and "0x10" gives 0. Text gives 0 but an empty value gives the default. Quotes are
// removed, and values out of range are clamped to INT_MAX or INT_MIN.
TEST_F(ProfileTest, ReadsIntegers) {
    WriteWholeFile(Ini(), "[s]\nplain=12\ntail=42abc\nneg=-7\nplus=+5\nword=abc\nempty=\nhex=0x10\n"
                          "huge=99999999999\ntiny=-99999999999\nquoted=\"31\"\n");
    struct Case {
        const char *key;
        UINT value;
    };
    const Case cases[] = {
        {"plain", 12u},
        {"tail", 42u},
        {"neg", static_cast<UINT>(-7)},
        {"plus", 5u},
        {"word", 0u},
        {"empty", 77u},  // empty value: the default
        {"missing", 77u},
        {"hex", 0u},
        {"huge", static_cast<UINT>(INT_MAX)},
        {"tiny", static_cast<UINT>(INT_MIN)},
        {"quoted", 31u},
    };
    for (const auto &c : cases) EXPECT_EQ(GetPrivateProfileIntA("s", c.key, 77, "test.ini"), c.value) << c.key;
    // A default of -1 comes back as the UINT with all bits set.
    EXPECT_EQ(GetPrivateProfileIntA("s", "missing", -1, "test.ini"), static_cast<UINT>(-1));
}

// A null value removes that key's line, and a null key removes the section header with its keys.
// "S" and "A" still match without case, and the comment above the first section stays.
TEST_F(ProfileTest, NullValueDeletesTheKeyAndNullKeyTheSection) {
    WriteWholeFile(Ini(), "; settings\n[s]\na=1\nb=2\n[t]\nc=3\n");
    ASSERT_TRUE(WritePrivateProfileStringA("S", "A", nullptr, "test.ini"));
    EXPECT_EQ(ReadWholeFile(Ini()), "; settings\n[s]\nb=2\n[t]\nc=3\n");
    ASSERT_TRUE(WritePrivateProfileStringA("t", nullptr, nullptr, "test.ini"));
    EXPECT_EQ(ReadWholeFile(Ini()), "; settings\n[s]\nb=2\n");
}

// Deleting from a missing file reports success and does not create the file.
TEST_F(ProfileTest, DeletingFromAMissingFileCreatesNothing) {
    EXPECT_TRUE(WritePrivateProfileStringA("s", "a", nullptr, "test.ini"));
    EXPECT_TRUE(WritePrivateProfileStringA("s", nullptr, nullptr, "test.ini"));
    EXPECT_FALSE(fs::exists(Ini()));
}

// Each case would let written text start a line of its own, or become a header, a comment or a
// split key: line breaks or CR in a value, '=' or a leading '[' or ';' in a key, a blank key, ']'
// or a newline in a section, or an empty or null section. Each is refused with
// ERROR_INVALID_PARAMETER and the file is left byte for byte.
TEST_F(ProfileTest, RefusesWritesThatWouldPlantOtherLines) {
    const std::string before = "[s]\na=1\n";
    WriteWholeFile(Ini(), before);
    struct Case {
        const char *section;
        const char *key;
        const char *value;
    };
    const Case cases[] = {
        {"s", "a", "1\n[evil]\nx=1"}, {"s", "a", "1\r"},     {"s", "a=b", "1"}, {"s", "[x", "1"},
        {"s", ";x", "1"},             {"s", "  ", "1"},      {"a]b", "k", "1"}, {"a\nb", "k", "1"},
        {"", "k", "1"},               {nullptr, "k", "1"},
    };
    for (const auto &c : cases) {
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileStringA(c.section, c.key, c.value, "test.ini"))
            << (c.section ? c.section : "null") << " " << c.key;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(ReadWholeFile(Ini()), before);
}

// A file name containing '/' is used as given, outside the Windows directory.
TEST_F(ProfileTest, NameWithASlashIsUsedAsGiven) {
    TempFolder elsewhere;
    std::string path = elsewhere / "own.ini";
    ASSERT_TRUE(WritePrivateProfileStringA("s", "a", "1", path.c_str()));
    EXPECT_EQ(ReadWholeFile(path), "[s]\na=1\n");
    EXPECT_EQ(Get("s", "a", "", path.c_str()), "1");
    EXPECT_FALSE(fs::exists(InWindir("own.ini")));
}

// A null file name means win.ini in the Windows directory.
TEST_F(ProfileTest, NoNameMeansWinIni) {
    ASSERT_TRUE(WritePrivateProfileStringA("s", "a", "1", nullptr));
    EXPECT_EQ(ReadWholeFile(InWindir("win.ini")), "[s]\na=1\n");
}

// The mode 0640 survives the rewrite. Only the lock file may remain beside the profile; any other
// leftover name fails the test.
TEST_F(ProfileTest, WriteKeepsTheFileModeAndLeavesNoTemporaryFile) {
    WriteWholeFile(Ini(), "[s]\na=1\n");
    fs::permissions(Ini(), fs::perms(0640));
    ASSERT_TRUE(WritePrivateProfileStringA("s", "a", "2", "test.ini"));
    EXPECT_EQ(fs::status(Ini()).permissions(), fs::perms(0640));
    for (const auto &entry : fs::directory_iterator(Windir().Path())) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "test.ini" || name == "test.ini.lock") << name;
    }
}

// The new content lands in the link's target, and the link stays a link.
TEST_F(ProfileTest, WriteGoesThroughASymbolicLink) {
    TempFolder elsewhere;
    std::string real = elsewhere / "real.ini";
    WriteWholeFile(real, "[s]\na=1\n");
    fs::create_symlink(real, Ini());
    ASSERT_TRUE(WritePrivateProfileStringA("s", "a", "2", "test.ini"));
    EXPECT_TRUE(fs::is_symlink(Ini()));
    EXPECT_EQ(ReadWholeFile(real), "[s]\na=2\n");
}

// Files that cannot be read as profiles: reads give the default, writes
// fail and leave the thing alone.
TEST_F(ProfileTest, DirectoryInThePlaceOfTheFile) {
    // A directory cannot be read as a profile: reads give the default, the list is empty, the
    // write fails and the directory remains.
    fs::create_directory(Ini());
    EXPECT_EQ(Get("s", "a"), "(default)");
    EXPECT_EQ(GetPrivateProfileIntA("s", "a", 5, "test.ini"), 5u);
    std::vector<std::string> empty = List(nullptr);
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(WritePrivateProfileStringA("s", "a", "1", "test.ini"));
    EXPECT_TRUE(fs::is_directory(Ini()));
}

// Opening a FIFO for reading blocks until a writer appears, so this test also shows that reading
// returns the default without waiting.
TEST_F(ProfileTest, FifoInThePlaceOfTheFile) {
    ASSERT_EQ(mkfifo(Ini().c_str(), 0600), 0);
    EXPECT_EQ(Get("s", "a"), "(default)");
    EXPECT_FALSE(WritePrivateProfileStringA("s", "a", "1", "test.ini"));
    EXPECT_EQ(fs::status(Ini()).type(), fs::file_type::fifo);
}

// Root reads any file, so as root the checks run in a child that has given
// up its privileges.  Returns the checks' own result: 0 when all held.
template <typename Checks>
int RunUnprivileged(Checks checks) {
    // When not running as root, the checks simply run here. As root, a child drops its group
    // before its user, because after setuid it could no longer change its group. Exit 100 means
    // the drop failed, and 101 means the child did not exit normally.
    if (geteuid() != 0) return checks();
    pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
        _exit(checks());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST_F(ProfileTest, UnreadableFile) {
    WriteWholeFile(Ini(), "[s]\na=1\n");
    // The folder stays searchable so the child can reach the file, while the file itself grants no
    // access to anyone.
    fs::permissions(Windir().Path(), fs::perms(0755));
    fs::permissions(Ini(), fs::perms::none);
    int failed = RunUnprivileged([] {
        char buffer[32];
        GetPrivateProfileStringA("s", "a", "(default)", buffer, sizeof buffer, "test.ini");
        if (std::strcmp(buffer, "(default)") != 0) return 1;
        if (WritePrivateProfileStringA("s", "a", "2", "test.ini")) return 2;
        if (GetLastError() != ERROR_ACCESS_DENIED) return 3;
        return 0;
    });
    EXPECT_EQ(failed, 0) << "1: read something, 2: wrote, 3: wrong error";
    // Gives the owner read access again so the parent can confirm that the content is unchanged.
    fs::permissions(Ini(), fs::perms::owner_read);
    EXPECT_EQ(ReadWholeFile(Ini()), "[s]\na=1\n");
}

// Bad bytes on disk: a write changes its own line and nothing else.
TEST_F(ProfileTest, BadBytesSurviveAWrite) {
    using namespace std::string_literals;
    const std::string megabyte(1 << 20, 'm');
    // Stray bytes come before the first section, a key holds a NUL and a high byte, a one-megabyte
    // line is followed by a lone CR, and the last line has no line end. The first [s] has no key
    // a, and the second [s] is never reached, so the read gives the default.
    const std::string original = "\xff\xfe\x01junk\r\n[s]\r\nbin\0ary=\x80\n"s + megabyte + "\r[s]\na=2\r\na=1";
    WriteWholeFile(Ini(), original);
    EXPECT_EQ(Get("s", "a"), "(default)") << "the second [s] is not read";
    ASSERT_TRUE(WritePrivateProfileStringA("s", "a", "9", "test.ini"));
    // The section has no key yet, so the new one goes right after its header
    // (the file's first line end is CR LF).  EXPECT_TRUE: a megabyte diff
    // helps nobody.
    EXPECT_TRUE(ReadWholeFile(Ini()) ==
                "\xff\xfe\x01junk\r\n[s]\r\na=9\r\nbin\0ary=\x80\n"s + megabyte + "\r[s]\na=2\r\na=1");
    EXPECT_EQ(Get("s", "a"), "9");
}

TEST_F(ProfileTest, OversizedFileIsLeftAlone) {
    // A file this large is treated as unreadable: reads give the default, the write fails and not
    // a byte changes.
    const std::string huge = "[s]\na=1\n" + std::string(5 << 20, '\n');
    WriteWholeFile(Ini(), huge);
    EXPECT_EQ(Get("s", "a"), "(default)");
    EXPECT_FALSE(WritePrivateProfileStringA("s", "a", "2", "test.ini"));
    EXPECT_TRUE(ReadWholeFile(Ini()) == huge);
}

// When a part of the folder path is a regular file, the write fails with ERROR_PATH_NOT_FOUND and
// that file is untouched.
TEST_F(ProfileTest, FileInThePlaceOfTheFolder) {
    WriteWholeFile(InWindir("notafolder"), "x");
    std::string path = InWindir("notafolder/test.ini");
    EXPECT_FALSE(WritePrivateProfileStringA("s", "a", "1", path.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(ReadWholeFile(InWindir("notafolder")), "x");
}

// These tests set KV_WINDIR, XDG_CONFIG_HOME and HOME for the whole process. So SetUp saves them,
// and TearDown restores each value or unsets the ones that were absent.
class WindowsDirectoryChoice : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char *name : {"KV_WINDIR", "XDG_CONFIG_HOME", "HOME"}) {
            const char *value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto &[name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    static std::string WindowsDirectory() {
        char buffer[4096];
        UINT n = GetWindowsDirectoryA(buffer, sizeof buffer);
        EXPECT_EQ(n, std::strlen(buffer));
        return buffer;
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    TempFolder root_;
};

TEST_F(WindowsDirectoryChoice, KvWindirComesFirst) {
    // KV_WINDIR wins over XDG_CONFIG_HOME, and its trailing slash is dropped.
    setenv("KV_WINDIR", (root_ / "win/").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "xdg").c_str(), 1);
    EXPECT_EQ(WindowsDirectory(), root_ / "win");
}

// Without KV_WINDIR the folder is korvan16 under XDG_CONFIG_HOME. A relative XDG_CONFIG_HOME is
// ignored in favour of HOME/.config, and an empty KV_WINDIR counts as unset.
TEST_F(WindowsDirectoryChoice, ThenXdgConfigHomeThenHome) {
    unsetenv("KV_WINDIR");
    setenv("XDG_CONFIG_HOME", (root_ / "xdg").c_str(), 1);
    EXPECT_EQ(WindowsDirectory(), root_ / "xdg/korvan16");
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    setenv("HOME", root_.Path().c_str(), 1);
    EXPECT_EQ(WindowsDirectory(), root_ / ".config/korvan16");
    unsetenv("XDG_CONFIG_HOME");
    setenv("KV_WINDIR", "", 1);
    EXPECT_EQ(WindowsDirectory(), root_ / ".config/korvan16");
}

// Missing folders on the way are created with owner-only access, 0700.
TEST_F(WindowsDirectoryChoice, MissingFoldersAreCreatedPrivate) {
    unsetenv("KV_WINDIR");
    setenv("XDG_CONFIG_HOME", (root_ / "xdg").c_str(), 1);
    ASSERT_TRUE(WritePrivateProfileStringA("s", "a", "1", "system.ini"));
    EXPECT_EQ(ReadWholeFile(root_ / "xdg/korvan16/system.ini"), "[s]\na=1\n");
    EXPECT_EQ(fs::status(root_ / "xdg").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(root_ / "xdg/korvan16").permissions(), fs::perms::owner_all);
}

// "/opt/kv" has 7 characters. Size 7 cannot hold it with its NUL, so the call returns 8, the size
// needed, and leaves the buffer alone. Size 8 fits it and returns 7.
TEST_F(WindowsDirectoryChoice, BufferTooSmallGivesTheSizeNeeded) {
    setenv("KV_WINDIR", "/opt/kv", 1);
    char buffer[16];
    std::strcpy(buffer, "unchanged");
    EXPECT_EQ(GetWindowsDirectoryA(buffer, 7), 8u);
    EXPECT_STREQ(buffer, "unchanged");
    EXPECT_EQ(GetWindowsDirectoryA(buffer, 8), 7u);
    EXPECT_STREQ(buffer, "/opt/kv");
}

}  // namespace
