// kvcard run as a process, as scripts run it.
#include "card_test_support.h"
#include "kvcard/kvcard_args.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using cardtest::ReadFile;
using cardtest::RunKvcard;
using cardtest::WriteFile;

using Kvcard = cardtest::CardTest;

// Runs the kvcard tool as a separate process against the fixture's card state file, and checks
// exit code, stdout and stderr. One run changes the card and later runs observe the change, so
// each command's effect must persist in the file between processes. kPowerOnShow is the complete
// show output of a fresh or reset card, which lets several tests prove that reset restores every
// field. Across these tests, exit 0 is success, 1 is a card or file problem, and 2 is a refused
// command line.
constexpr const char kPowerOnShow[] =
    "voice.left 24\nvoice.right 24\nmidi.left 24\nmidi.right 24\ncd.left 24\ncd.right 24\n"
    "line.left 24\nline.right 24\nmic 0\nmaster.left 24\nmaster.right 24\nspeaker 2\n"
    "treble.left 8\ntreble.right 8\nbass.left 8\nbass.right 8\n"
    "input-gain.left 0\ninput-gain.right 0\noutput-gain.left 0\noutput-gain.right 0\n"
    "output-switches 0x1f\nleft-input-switches 0x55\nright-input-switches 0x2b\nagc on\n"
    "unplugged no\nfail-next 0\nsources voice,midi,cd,line,mic,master,speaker\n";

// Matches whole lines only. The leading newline lets the first line match, and the required
// trailing newline stops "mic 0" from matching inside "mic 01"; the last line counts only if it
// ends in a newline.
bool HasLine(const std::string& text, const std::string& line)
{
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST_F(Kvcard, ShowsThePowerOnCard)
{
    const cardtest::ProcessResult result = RunKvcard({"show"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kPowerOnShow);
    EXPECT_EQ(result.err, "");
}

TEST_F(Kvcard, ShowDecodesTheRegisters)
{
    // Each register value set here is checked through the show line at the same position below;
    // for example, 0xf7 at 0x44 shows as treble.left 15 and 0x01 at 0x43 shows as agc off.
    for (const auto& [reg, value] : std::vector<std::pair<const char*, const char*>>{
             {"0x44", "0xf7"}, {"0x47", "0x10"}, {"0x40", "0xc0"}, {"0x41", "0x40"}, {"0x43", "0x01"}, {"0x3d", "0x7f"}})
        ASSERT_EQ(RunKvcard({"set", reg, value}).exitCode, 0);
    const std::string show = RunKvcard({"show"}).out;
    for (const char* line : {"treble.left 15", "bass.right 1", "input-gain.right 3", "output-gain.left 1", "agc off",
                             "left-input-switches 0x7f"})
        EXPECT_TRUE(HasLine(show, line)) << line << "\n" << show;
}

TEST_F(Kvcard, SetsAndGetsRegistersInDecimalOrHex)
{
    // 68 is 0x44 in decimal. Values print as two lower-case hex digits, whichever base they were
    // written in.
    EXPECT_EQ(RunKvcard({"set", "68", "0xD0"}).exitCode, 0);
    EXPECT_EQ(RunKvcard({"set", "0xff", "255"}).exitCode, 0);
    EXPECT_EQ(RunKvcard({"get", "0x44"}).out, "0xd0\n");
    EXPECT_EQ(RunKvcard({"get", "255"}).out, "0xff\n");
    EXPECT_EQ(RunKvcard({"get", "0"}).out, "0x00\n");
}

TEST_F(Kvcard, VolumeGoesToTheSourcesRegisters)
{
    struct Case {
        std::vector<std::string> set;
        const char* levels;
        const char* reg;
        const char* regValue;
    };
    // Register bytes hold the level in bits 7-3. Master 5 sets both sides and writes 5 << 3 = 0x28
    // to its right register 0x31. Mono mic 17 becomes 0x88 and reads back as "17 0", and speaker 3
    // fills bits 7-6 as 0xc0.
    const Case cases[] = {
        {{"volume", "voice", "31", "0"}, "31 0\n", "0x32", "0xf8\n"},
        {{"volume", "master", "5"}, "5 5\n", "0x31", "0x28\n"},
        {{"volume", "line", "0x10", "1"}, "16 1\n", "0x39", "0x08\n"},
        {{"volume", "mic", "17"}, "17 0\n", "0x3a", "0x88\n"},
        {{"volume", "speaker", "3"}, "3 0\n", "0x3b", "0xc0\n"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(RunKvcard(c.set).exitCode, 0) << c.set[1];
        EXPECT_EQ(RunKvcard({"volume", c.set[1]}).out, c.levels);
        EXPECT_EQ(RunKvcard({"get", c.reg}).out, c.regValue);
    }
}

TEST_F(Kvcard, FaultsAndSourcesShowInShow)
{
    ASSERT_EQ(RunKvcard({"unplug"}).exitCode, 0);
    ASSERT_EQ(RunKvcard({"fail", "3"}).exitCode, 0);
    // Sources may be given in any order, but show lists them in the fixed order of kPowerOnShow.
    ASSERT_EQ(RunKvcard({"sources", "speaker,cd,mic"}).exitCode, 0);
    std::string show = RunKvcard({"show"}).out;
    EXPECT_TRUE(HasLine(show, "unplugged yes"));
    EXPECT_TRUE(HasLine(show, "fail-next 3"));
    EXPECT_TRUE(HasLine(show, "sources cd,mic,speaker"));
    ASSERT_EQ(RunKvcard({"plug"}).exitCode, 0);
    ASSERT_EQ(RunKvcard({"sources", "all"}).exitCode, 0);
    show = RunKvcard({"show"}).out;
    EXPECT_TRUE(HasLine(show, "unplugged no"));
    EXPECT_TRUE(HasLine(show, "sources voice,midi,cd,line,mic,master,speaker"));
    // reset must clear the unplug, fail count and sources as well as the registers, back to the
    // exact power-on text.
    ASSERT_EQ(RunKvcard({"reset"}).exitCode, 0);
    EXPECT_EQ(RunKvcard({"show"}).out, kPowerOnShow);
}

TEST_F(Kvcard, BadArgumentsGiveOneLineAndExitTwo)
{
    // Each case is malformed: an unknown or misspelt command, a missing or extra argument, or a
    // number out of range (register 256, level 32, speaker 4, a 33-bit fail count). Others give a
    // right level to the mono mic, an empty or unknown source name, or an unknown or incomplete
    // log option.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"shwo"},
        {"show", "extra"},
        {"get"},
        {"get", "256"},
        {"get", "-1"},
        {"get", "0x"},
        {"set", "0x44"},
        {"set", "0x44", "0x100"},
        {"volume"},
        {"volume", "bass"},
        {"volume", "voice", "32"},
        {"volume", "speaker", "4"},
        {"volume", "mic", "3", "3"},
        {"volume", "voice", "1", "2", "3"},
        {"fail"},
        {"fail", "4294967296"},
        {"sources"},
        {"sources", ""},
        {"sources", "voice,,cd"},
        {"sources", "voice,radio"},
        {"log", "--since"},
        {"log", "--after", "3"},
        {"unplug", "now"},
    };
    for (const std::vector<std::string>& args : cases) {
        const cardtest::ProcessResult result = RunKvcard(args);
        // Labels a failure with the command and its first argument only.
        const std::string shown = args.empty() ? "(none)" : args[0] + (args.size() > 1 ? " " + args[1] : "");
        EXPECT_EQ(result.exitCode, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_EQ(result.err.rfind("kvcard: ", 0), 0u) << shown << ": " << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << shown << ": " << result.err;
    }
    // Every case ran against a path with no card yet, so the file still being absent shows that no
    // refusal created one.
    EXPECT_NE(access(cardPath_.c_str(), F_OK), 0);  // refused before the card was touched
}

TEST_F(Kvcard, HelpDocumentsTheCommandsAndShowLayout)
{
    const cardtest::ProcessResult result = RunKvcard({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* word : {"usage: kvcard", "volume SOURCE L [R]", "sources all|none|LIST", "log [--since SEQ]",
                             "output-switches", "fail-next", "still installs its seven", "exchange fails"})
        EXPECT_NE(result.out.find(word), std::string::npos) << word;
}

TEST_F(Kvcard, CorruptStateSaysWhatIsWrongAndResetMendsIt)
{
    struct Case {
        std::string bytes;
        const char* says;
    };
    // One case is not a state file at all and the other stops after a few bytes. The message must
    // name the path and the specific problem.
    const Case cases[] = {
        {std::string(100, '\x7f'), "is not a card state file"},
        {"KV16\x01", "is truncated"},
    };
    for (const Case& c : cases) {
        WriteFile(cardPath_, c.bytes);
        // plug would change the card, so it too must refuse rather than overwrite the damaged
        // file; the check after this loop compares the file byte for byte.
        for (const char* command : {"show", "log", "plug"}) {
            const cardtest::ProcessResult result = RunKvcard({command});
            EXPECT_EQ(result.exitCode, 1) << command;
            EXPECT_EQ(result.out, "");
            EXPECT_NE(result.err.find(cardPath_), std::string::npos) << result.err;
            EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
            EXPECT_NE(result.err.find("`kvcard reset` recreates the card"), std::string::npos) << result.err;
        }
        EXPECT_EQ(ReadFile(cardPath_), c.bytes);
        EXPECT_EQ(RunKvcard({"reset"}).exitCode, 0);
        EXPECT_EQ(RunKvcard({"show"}).out, kPowerOnShow);
    }
}

TEST_F(Kvcard, CardThatCannotBeCreatedIsReported)
{
    // Points the card into a folder that does not exist, so the first run must create a file it
    // cannot.
    setenv("KV_CARD", (dir_ + "/no-such-folder/card").c_str(), 1);
    const cardtest::ProcessResult result = RunKvcard({"show"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot be created"), std::string::npos) << result.err;
}

// Bytes written into a fresh card where its old versions kept their lock:
// no reader may crash or hang on them, and reset always recreates the card.
TEST_F(Kvcard, NoBytesOfTheFileCrashOrWedgeAReader)
{
    struct Patch {
        std::size_t offset;
        std::string bytes;
    };
    // Each list overwrites bytes at fixed offsets of a real card file, written after a reset and
    // one register write so that the file has its full layout.
    const std::vector<std::vector<Patch>> files = {
        {{0x10, std::string("\x00\x00\xf8\xff", 4)}, {0x20, std::string("\x40\x00\x00\x00", 4)}},
        {{0x10, std::string("\xf0\xff\x3f\x00", 4)}, {0x20, std::string("\xb0\x00\x00\x00", 4)}},
        {{0x10, std::string(64, '\xff')}},
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE("file " + std::to_string(i));
        ASSERT_EQ(RunKvcard({"reset"}).exitCode, 0);
        ASSERT_EQ(RunKvcard({"set", "0x44", "0xd0"}).exitCode, 0);
        std::string bytes = ReadFile(cardPath_);
        for (const Patch& patch : files[i])
            bytes.replace(patch.offset, patch.bytes.size(), patch.bytes);
        WriteFile(cardPath_, bytes);
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {"show"}, {"get", "0x44"}, {"set", "0x44", "0x10"}, {"log"}}) {
            const cardtest::ProcessResult result = RunKvcard(command);
            // Failing with exit 1 is allowed; each command must only end with 0 or 1, never a
            // command-line refusal.
            EXPECT_LT(result.exitCode, 2) << command[0] << ": " << result.err;
        }
        const cardtest::ProcessResult reset = RunKvcard({"reset"});
        EXPECT_EQ(reset.exitCode, 0) << reset.err;
        EXPECT_EQ(RunKvcard({"show"}).out, kPowerOnShow);
    }
}

TEST_F(Kvcard, LogSinceTheLastNumberIsEmpty)
{
    // This run creates the card, so log has a state to read.
    ASSERT_EQ(RunKvcard({"show"}).exitCode, 0);
    // Each value lies past every entry logged so far, the largest 64-bit value included, and must
    // give empty output with exit 0 rather than a range error.
    for (const char* since : {"18446744073709551615", "18446744073709551614", "1", "0x7fffffffffffffff"}) {
        const cardtest::ProcessResult result = RunKvcard({"log", "--since", since});
        EXPECT_EQ(result.exitCode, 0) << since;
        EXPECT_EQ(result.out, "") << since;
    }
}

TEST_F(Kvcard, SourcesNoneRemovesEverySourceAndShowsAsSuch)
{
    const cardtest::ProcessResult result = RunKvcard({"sources", "none"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(HasLine(RunKvcard({"show"}).out, "sources none"));
    // none cannot be combined with names; the refusal uses the command-line exit code 2.
    EXPECT_EQ(RunKvcard({"sources", "none,cd"}).exitCode, 2) << "none stands alone";
}

// A path that cannot hold a card is named as such, by every command and by
// reset, which never offers to recreate what it cannot create.
TEST_F(Kvcard, PathThatCannotHoldACardIsNamedAsSuch)
{
    struct Case {
        std::string path;
        const char* says;
    };
    // Three different ways a path cannot hold a card: a directory, a device that is not a regular
    // file, and a file in a folder where nothing can be created.
    const Case cases[] = {
        {dir_, "is a folder"},
        {"/dev/null", "is not a regular file"},
        {"/proc/version", "no file can be created in its folder"},
    };
    for (const Case& c : cases) {
        setenv("KV_CARD", c.path.c_str(), 1);
        for (const char* command : {"show", "reset"}) {
            const cardtest::ProcessResult result = RunKvcard({command});
            EXPECT_EQ(result.exitCode, 1) << c.path << " " << command;
            EXPECT_NE(result.err.find(c.says), std::string::npos) << c.path << " " << command << ": " << result.err;
            EXPECT_EQ(result.err.find("recreate"), std::string::npos) << c.path << " " << command << ": " << result.err;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        }
    }
}

TEST_F(Kvcard, TwoProcessesChangingTheCardAtOnceBothLand)
{
    // Each round starts without a card, so the two also race to create it.
    for (int round = 0; round < 20; ++round) {
        unlink(cardPath_.c_str());
        const std::string value = std::to_string(round + 1);
        // Both processes start before either is waited for, so their runs can overlap. They change
        // different registers (0x10 and the CD's pair), and both values must be present
        // afterwards, so neither change may be lost.
        const pid_t first = cardtest::StartKvcard({"set", "0x10", value});
        const pid_t second = cardtest::StartKvcard({"volume", "cd", value});
        ASSERT_EQ(cardtest::WaitExit(first), 0);
        ASSERT_EQ(cardtest::WaitExit(second), 0);
        char hex[8];
        // round + 1 reaches 20, printed as "0x14\n": five characters plus the terminator fit in
        // eight.
        std::snprintf(hex, sizeof hex, "0x%02x\n", round + 1);
        EXPECT_EQ(RunKvcard({"get", "0x10"}).out, hex) << round;
        EXPECT_EQ(RunKvcard({"volume", "cd"}).out, value + " " + value + "\n") << round;
    }
}

TEST(KvcardNumbers, DecimalOrHexWithinTheirRange)
{
    struct Case {
        const char* text;
        std::uint64_t max;
        std::optional<std::uint64_t> number;
    };
    const std::uint64_t all = std::numeric_limits<std::uint64_t>::max();
    // Numbers are decimal unless prefixed by 0x or 0X, so 010 is ten, not eight. Signs, spaces,
    // trailing junk, a bare 0x and anything above max are refused; max itself is accepted, up to
    // the full 64-bit range.
    const Case cases[] = {
        {"0", 255, 0},        {"255", 255, 255},         {"0x1f", 255, 31},          {"0XFF", 255, 255},
        {"010", 255, 10},     {"256", 255, std::nullopt}, {"0x100", 255, std::nullopt}, {"", 255, std::nullopt},
        {"0x", 255, std::nullopt}, {"-1", 255, std::nullopt}, {"+1", 255, std::nullopt}, {" 1", 255, std::nullopt},
        {"1 ", 255, std::nullopt}, {"12a", 255, std::nullopt}, {"0x1g", 255, std::nullopt}, {"9", 3, std::nullopt},
        {"18446744073709551615", all, all}, {"18446744073709551616", all, std::nullopt},
        {"0xffffffffffffffff", all, all}, {"0x10000000000000000", all, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvcard::ParseNumber(c.text, c.max), c.number) << '"' << c.text << '"';
}

}  // namespace
