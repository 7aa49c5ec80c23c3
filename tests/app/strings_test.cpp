// The program's string table, text by text: every text a user sees and every
// settings key is loaded by number, so a changed text or a shifted number
// shows here.
#include "app/resources/strings.h"
#include "app/shell_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

struct ExpectedString {
    UINT id;
    const char *text;  // null: a text of our own choosing, only required not to be empty
};

const ExpectedString kExpected[] = {
    {100, "Korvan 16 drivers are not completely loaded. The volume for the following source(s)\n"
          "cannot be controlled:"},
    {101, "Voice"},
    {102, "MIDI"},
    {103, "CD"},
    {104, "Line-In"},
    {105, ""},
    {106, ""},
    {107, ""},
    {108, "Microphone"},
    {109, ""},
    {111, "Initialization Error"},
    {114, "Korvan 16 auxiliary driver is not installed."},
    {115, "ZU16 VI Zadov"},
    {116, "Korvan 16 NT Mixer Control"},
    {118, "Korvan 16 is not accessible."},
    {119, "Korvan"},
    {120, "korvn.drv"},
    {121, "Execution Error"},
    {140, "VoiceVolume"},
    {141, "FMVolume"},
    {142, "CDVolume"},
    {143, "LineVolume"},
    {144, "MasterVolume"},
    {145, "TrebleTone"},
    {146, "BassTone"},
    {147, "MicVolume"},
    {148, "SpeakerVolume"},
    {149, "RecordGain"},
    {150, "OutputGain"},
    {161, "OutputMixerSwitch"},
    {162, "LeftRecordMixerSwitch"},
    {163, "RightRecordMixerSwitch"},
    {164, "AGC"},
    {170, "SliderLock"},
    {171, "AlwaysOnTop"},
    {172, "SaveOnExit"},
    // The about box's texts: the family title, the program name, the
    // credit line, the maker and the year; 205 to 207 stay empty.
    {200, nullptr},
    {201, "DE16VUda"},
    {202, nullptr},
    {203, nullptr},
    {204, "1993"},
    {205, ""},
    {206, ""},
    {207, ""},
};

class ProgramStrings : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(RegisterStringTable(appInstance)); }
};

TEST_F(ProgramStrings, EveryTextLoadsExactlyUnderItsNumber)
{
    for (const ExpectedString &expected : kExpected) {
        char text[512];
        std::memset(text, 'x', sizeof text);
        const int length = LoadStringA(appInstance, expected.id, text, sizeof text);
        if (expected.text == nullptr) {
            EXPECT_GT(length, 0) << "id " << expected.id;
            continue;
        }
        EXPECT_STREQ(text, expected.text) << "id " << expected.id;
        EXPECT_EQ(length, static_cast<int>(std::strlen(expected.text))) << "id " << expected.id;
    }
}

// An entry that is empty on purpose is still an entry; and no number holds
// a text nobody expects.
TEST_F(ProgramStrings, TheTableHoldsExactlyTheseNumbers)
{
    std::set<UINT> expectedIds;
    for (const ExpectedString &expected : kExpected)
        expectedIds.insert(expected.id);
    std::set<UINT> tableIds;
    for (UINT i = 0; i < StringTableSize; ++i)
        tableIds.insert(StringTable[i].id);
    EXPECT_EQ(tableIds, expectedIds);
}

} // namespace
