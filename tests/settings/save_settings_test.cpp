// What saving writes to "system.ini", byte for byte.
#include "settings_test_support.h"

namespace {

class SaveSettingsTest : public SettingsTest {
protected:
    void FillModel()
    {
        // The levels go in pairs to the two-value keys in kMixerKeys. For example, [0..1] gives
        // VoiceVolume=24, 24 and [2..3] gives FMVolume=31, 0, up to [12..13] for BassTone. The
        // single values [14] and [15] give MicVolume and SpeakerVolume.
        const int moved[kSliderCount] = {24, 24, 31, 0, 1, 30, 16, 15, 8, 9, 15, 0, 1, 14, 18, 2};
        std::copy(std::begin(moved), std::end(moved), levels);
        // gains[0..1] are saved as RecordGain and gains[2..3] as OutputGain.
        gains[0] = 3;
        gains[1] = 0;
        gains[2] = 1;
        gains[3] = 2;
        // Masks are written as lowercase hex with no prefix and no padding: 0x1F becomes "1f" and
        // 0x0A becomes "a".
        outputSwitchMask = 0x1F;
        leftInputMask = 0x40;
        rightInputMask = 0x0A;
        agcOn = 1;
        SliderLock = 1;
        AlwaysOnTop = 0;
    }
};

// SaveOnExit is absent here because SaveAllSettings leaves it out. Only SaveSettingsOnExit writes
// it.
const char kMixerKeys[] = "SliderLock=1\n"
                          "AlwaysOnTop=0\n"
                          "VoiceVolume=24, 24\n"
                          "FMVolume=31, 0\n"
                          "CDVolume=1, 30\n"
                          "LineVolume=16, 15\n"
                          "MasterVolume=8, 9\n"
                          "TrebleTone=15, 0\n"
                          "BassTone=1, 14\n"
                          "MicVolume=18\n"
                          "SpeakerVolume=2\n"
                          "OutputGain=1, 2\n"
                          "OutputMixerSwitch=1f\n";

TEST_F(SaveSettingsTest, WritesEveryMixerKeyInOrderAndFormat)
{
    FillModel();
    SaveAllSettings();
    EXPECT_EQ(ReadFile(kSystemIni), std::string("[korvn.drv]\n") + kMixerKeys);
}

// With recordSettingsUsed set, the four recording keys are added after the mixer keys, in this
// order.
TEST_F(SaveSettingsTest, RecordingKeysFollowOnceTheDialogWasOpened)
{
    FillModel();
    recordSettingsUsed = 1;
    SaveAllSettings();
    EXPECT_EQ(ReadFile(kSystemIni), std::string("[korvn.drv]\n") + kMixerKeys +
                                        "RecordGain=3, 0\n"
                                        "LeftRecordMixerSwitch=40\n"
                                        "RightRecordMixerSwitch=a\n"
                                        "AGC=1\n");
}

// The recording keys already in the file keep their values and order. VoiceVolume is overwritten
// in place, and the unrelated section before it stays first.
TEST_F(SaveSettingsTest, RecordingKeysStayAsTheyWereUntilTheDialogIsOpened)
{
    const std::string before = "[386Enh]\n"
                               "device=*vpicd\n"
                               "[korvn.drv]\n"
                               "RecordGain=2, 2\n"
                               "AGC=0\n"
                               "LeftRecordMixerSwitch=7f\n"
                               "RightRecordMixerSwitch=1\n"
                               "VoiceVolume=1, 1\n";
    WriteFile(kSystemIni, before);
    FillModel();
    SaveAllSettings();
    const std::string after = ReadFile(kSystemIni);
    EXPECT_NE(after.find("RecordGain=2, 2\nAGC=0\nLeftRecordMixerSwitch=7f\nRightRecordMixerSwitch=1\n"),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("VoiceVolume=24, 24\n"), std::string::npos) << after;
    EXPECT_EQ(after.rfind("[386Enh]\ndevice=*vpicd\n[korvn.drv]\n", 0), 0u) << after;
}

// Version 3.9 is below 3.10, so the file starts with the older section name.
TEST_F(SaveSettingsTest, SectionBeforeVersion310IsTheMakersName)
{
    KvTestSetVersion(3, 9);
    ChooseSettingsSection();
    SaveAllSettings();
    EXPECT_EQ(ReadFile(kSystemIni).rfind("[Korvan]\n", 0), 0u);
}

TEST_F(SaveSettingsTest, TheWaitCursorGoesBackToThePreviousOne)
{
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    // If the two cursors were the same handle, the check below could pass without restoring
    // anything.
    ASSERT_NE(arrow, LoadCursorA(nullptr, IDC_WAIT));
    SetCursor(arrow);
    SaveAllSettings();
    EXPECT_EQ(KvTestGetCursor(), arrow);
}

TEST_F(SaveSettingsTest, CloseWritesOnlySaveOnExitWhenItIsNotOne)
{
    FillModel();
    // On the second pass the file still holds a single SaveOnExit key, so the key is replaced and
    // not added again.
    for (WORD flag : {0, 2}) {
        SaveOnExit = flag;
        SaveSettingsOnExit();
        EXPECT_EQ(ReadFile(kSystemIni), "[korvn.drv]\nSaveOnExit=" + std::to_string(flag) + "\n");
    }
}

// A flag of exactly 1 writes SaveOnExit first and then every mixer key, with no recording keys.
TEST_F(SaveSettingsTest, CloseSavesEverythingWhenSaveOnExitIsOne)
{
    FillModel();
    SaveOnExit = 1;
    SaveSettingsOnExit();
    EXPECT_EQ(ReadFile(kSystemIni), std::string("[korvn.drv]\nSaveOnExit=1\n") + kMixerKeys);
}

// Levels are written in full decimal, with no clamping to a slider range.
TEST_F(SaveSettingsTest, OutOfRangeModelValuesAreWrittenWhole)
{
    levels[0] = -123456;
    levels[1] = 2000000000;
    SaveAllSettings();
    EXPECT_NE(ReadFile(kSystemIni).find("VoiceVolume=-123456, 2000000000\n"), std::string::npos);
}

} // namespace
