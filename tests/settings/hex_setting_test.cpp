// Parsing the hexadecimal keys and reading the option flags at start.
#include "settings_test_support.h"

namespace {

// The second argument is the last index read, so 3 allows at most four characters: "12345" stops
// at 0x1234 and "ffff0" at 0xFFFF. The table pins exact results for every input, including space,
// '@' and the empty string, which do not give -1, so any change to how characters map to digits
// shows up here.
TEST(ParseHexTest, ReadsUpToFourCharactersOfEitherCase)
{
    const struct {
        const char *text;
        int value;
    } cases[] = {
        {"1", 1},         {"0", 0},        {"ff", 255},      {"FF", 255},   {"fF", 255},     {"x", -1},
        {"zz", -1},       {"G", -1},       {"1f", 31},       {"ffff", 0xFFFF}, {"12345", 0x1234},
        {"ffff0", 0xFFFF}, {"", 0},         {" ", -16},       {"1 ", 0x10 - 16}, {"a`", -1},
        {"@", 16},        {"\xe9", -1},    {"10x", -1},      {"9", 9},      {"A", 10},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseHex(c.text, 3), c.value) << '"' << c.text << '"';
}

TEST(ParseHexTest, TheLastIndexBoundsTheCharactersRead)
{
    EXPECT_EQ(ParseHex("1234", 1), 0x12);
    // With a last index of 0 only the '1' is read, so the 'x' after it never makes the result -1.
    EXPECT_EQ(ParseHex("1x", 0), 1);
}

class OptionFlagsTest : public SettingsTest {
protected:
    // The section name matches what SetUp chooses for version 3.51, so the keys are found.
    void ReadWith(const std::string &keys)
    {
        WriteFile(kSystemIni, "[korvn.drv]\n" + keys);
        ReadOptionFlags();
    }
};

// The keys sit under a section that is not the chosen one, so they are ignored. Setting each flag
// to 7 first proves that reading assigns the defaults rather than leaving the old values.
TEST_F(OptionFlagsTest, MissingSectionGivesLockOnAndTheOthersOff)
{
    WriteFile(kSystemIni, "[Korvan]\nSliderLock=0\nAlwaysOnTop=1\nSaveOnExit=1\n");
    SliderLock = 7;
    SaveOnExit = 7;
    AlwaysOnTop = 7;
    ReadOptionFlags();
    EXPECT_EQ(SliderLock, 1);
    EXPECT_EQ(SaveOnExit, 0);
    EXPECT_EQ(AlwaysOnTop, 0);
}

// Reading must not create the file.
TEST_F(OptionFlagsTest, MissingFileGivesTheDefaults)
{
    ReadOptionFlags();
    EXPECT_EQ(SliderLock, 1);
    EXPECT_EQ(SaveOnExit, 0);
    EXPECT_EQ(AlwaysOnTop, 0);
    EXPECT_FALSE(Exists(kSystemIni));
}

// A key that is present with an empty value reads as 0, not as the default of 1.
TEST_F(OptionFlagsTest, PresentButEmptyReadsAsZero)
{
    ReadWith("SliderLock=\n");
    EXPECT_EQ(SliderLock, 0);
    ReadWith("SliderLock=0\n");
    EXPECT_EQ(SliderLock, 0);
}

// "zz" parses to -1, which keeps its low sixteen bits as 0xFFFF.
TEST_F(OptionFlagsTest, ValuesKeepTheirLowSixteenBits)
{
    ReadWith("SliderLock=1\nSaveOnExit=2\nAlwaysOnTop=zz\n");
    EXPECT_EQ(SliderLock, 1);
    EXPECT_EQ(SaveOnExit, 2);
    EXPECT_EQ(AlwaysOnTop, 0xFFFF);
}

// The -1 read from "zz" is saved again as lowercase hex "ffff", not as the original text.
TEST_F(OptionFlagsTest, AnUnparsableFlagIsWrittenBackInItsParsedForm)
{
    ReadWith("AlwaysOnTop=zz\nSaveOnExit=2\n");
    SaveAllSettings();
    SaveSettingsOnExit();
    const std::string file = ReadFile(kSystemIni);
    EXPECT_NE(file.find("AlwaysOnTop=ffff\n"), std::string::npos) << file;
    EXPECT_NE(file.find("SaveOnExit=2\n"), std::string::npos) << file;
}

TEST_F(OptionFlagsTest, KeysCompareWithoutRegardToCase)
{
    ReadWith("sliderlock=0\nALWAYSONTOP=1\n");
    EXPECT_EQ(SliderLock, 0);
    EXPECT_EQ(AlwaysOnTop, 1);
}

// Versions from 3.10 up use "korvn.drv" and older ones use "Korvan". The minor number compares as
// an integer, so 3.9 is below 3.10 and 3.51 is above it.
TEST_F(OptionFlagsTest, SectionFollowsTheSystemVersion)
{
    const struct {
        int major;
        int minor;
        const char *section;
    } cases[] = {{3, 10, "korvn.drv"}, {3, 9, "Korvan"},  {3, 51, "korvn.drv"}, {4, 0, "korvn.drv"},
                 {3, 0, "Korvan"},     {2, 255, "Korvan"}, {10, 0, "korvn.drv"}};
    for (const auto &c : cases) {
        KvTestSetVersion(c.major, c.minor);
        ChooseSettingsSection();
        EXPECT_STREQ(settingsSection, c.section) << c.major << "." << c.minor;
    }
}

} // namespace
