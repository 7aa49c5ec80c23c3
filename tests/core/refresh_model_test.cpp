// Reading the card back into the model and the controls, and what a lost
// card leaves behind.
#include "model_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Each;
using testing::IsEmpty;

// Runs the refresh paths on the scripted driver, with the card contents chosen by each test.
class RefreshModelTest : public ModelTest {
protected:
    // A card whose every level differs: voice 31/30, MIDI 29/28, CD 27/26,
    // line 25/24, master 23/22, treble 9/8, bass 7/6, microphone 21,
    // speaker 2.
    void FillTheCard()
    {
        driver_->setVolume(0, EncodeStereo(31, 30));
        driver_->setVolume(1, EncodeStereo(29, 28));
        driver_->setVolume(2, EncodeStereo(27, 26));
        driver_->setVolume(3, EncodeStereo(25, 24));
        driver_->setVolume(5, EncodeStereo(23, 22));
        // Tone levels sit in the top four bits of registers 0x44 to 0x47, so 9 << 4 reads back as
        // 9.
        driver_->setRegister(0x44, 9 << 4);
        driver_->setRegister(0x45, 8 << 4);
        driver_->setRegister(0x46, 7 << 4);
        driver_->setRegister(0x47, 6 << 4);
        // The microphone level sits in bits 15 to 11 of its mono volume and the speaker level in
        // bits 15 to 14, so 21 and 2 read back unchanged.
        driver_->setVolume(4, 21u << 11);
        driver_->setVolume(6, 2u << 14);
    }
    // Puts the right level in bits 31 to 27 and the left in bits 15 to 11, with every bit below
    // each field set. For example, left 29 and right 28 give 0xE7FFEFFF.
    static DWORD EncodeStereo(int left, int right)
    {
        return (static_cast<DWORD>(right) << 27 | 0x07FF0000u) | (static_cast<DWORD>(left) << 11 | 0x7FFu);
    }
    // Expected levels in slider order: five stereo pairs, then treble and bass left and right,
    // then microphone and speaker.
    const std::vector<int> kCardLevels = {31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 9, 8, 7, 6, 21, 2};
    // Eleven reads fill sixteen levels, because each stereo volume call returns both channels
    // while each tone register gives one level. Master's device 5 is read before the tone
    // registers, and the microphone's device 4 after them.
    const std::vector<std::string> kLevelReads = {"getvol 0",  "getvol 1",  "getvol 2",  "getvol 3",
                                                  "getvol 5",  Read(0x44), Read(0x45), Read(0x46),
                                                  Read(0x47), "getvol 4", "getvol 6"};
};

TEST_F(RefreshModelTest, LevelsComeFromEveryItemInOrder)
{
    FillTheCard();
    RefreshLevels();
    EXPECT_THAT(Calls(), ElementsAreArray(kLevelReads));
    EXPECT_THAT(levels, ElementsAreArray(kCardLevels));
    EXPECT_THAT(ModelPanels::SliderPositions(), ElementsAreArray(kCardLevels));
    EXPECT_EQ(deviceOk, 1);
}

TEST_F(RefreshModelTest, StopsAtTheFailingItemAndMovesNoSlider)
{
    FillTheCard();
    driver_->failWhen(AUXDM_GETVOLUME, 2, kScriptedAny, 1, MMSYSERR_ERROR);
    RefreshLevels();
    EXPECT_THAT(Calls(), ElementsAre("getvol 0", "getvol 1", "getvol 2"));
    // Items read before the failure reach the model only.
    EXPECT_THAT(levels, ElementsAre(31, 30, 29, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // Sliders are moved only after every item has been read, so a failure part way through leaves
    // all of them at 0.
    EXPECT_THAT(ModelPanels::SliderPositions(), Each(0));
    EXPECT_EQ(deviceOk, 0);
    EXPECT_EQ(RecordedBoxes(), OneLostCardBox());
}

TEST_F(RefreshModelTest, AFailingToneRegisterStopsBeforeTheSecondRegister)
{
    FillTheCard();
    // Only reads of register 0x46 fail, so the treble values read from 0x44 stay in the model.
    driver_->failWhen(0x4000, kScriptedAny, 0x46, 1, MMSYSERR_ERROR);
    RefreshLevels();
    // The refresh stops at the failed read, so register 0x47 is never asked for.
    EXPECT_EQ(Calls().back(), Read(0x46));
    EXPECT_EQ(levels[12], 0);
    EXPECT_EQ(levels[10], 9);
    EXPECT_THAT(ModelPanels::SliderPositions(), Each(0));
}

TEST_F(RefreshModelTest, ASourceWithoutDeviceIsSkippedAndKeepsItsLevel)
{
    FillTheCard();
    // Mapping a source to -1 drops its volume call from the sequence, here getvol 2 and getvol 4,
    // and leaves its levels as they were.
    SourceDeviceTable[Cd] = -1;
    SourceDeviceTable[Mic] = -1;
    levels[4] = 3;
    levels[14] = 4;
    RefreshLevels();
    EXPECT_THAT(Calls(), ElementsAre("getvol 0", "getvol 1", "getvol 3", "getvol 5", Read(0x44), Read(0x45),
                                     Read(0x46), Read(0x47), "getvol 6"));
    EXPECT_EQ(levels[4], 3);
    EXPECT_EQ(levels[14], 4);
    // Slider 104 still shows the kept level 3, so sliders are set from the model even for skipped
    // sources.
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(104)), 3);
}

TEST_F(RefreshModelTest, ACardBackAfterALossIsReadAgainWhenTheFirstSourceIsMissing)
{
    // The flag still says "lost" from an earlier failure; voice has no
    // device, so the refresh starts without a device call.
    FillTheCard();
    SourceDeviceTable[Voice] = -1;
    // The earlier loss is not sticky: once the remaining items read successfully, deviceOk is 1
    // again.
    deviceOk = 0;
    RefreshLevels();
    EXPECT_EQ(deviceOk, 1);
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(102)), 29);
}

TEST_F(RefreshModelTest, ASilentMonoDeviceLeavesItsLevelAndTheRefreshGoesOn)
{
    FillTheCard();
    levels[15] = 1;
    // Only reads of the speaker's device 6 fail. That failure neither clears deviceOk nor raises a
    // box, and the microphone slider is still set.
    driver_->failWhen(AUXDM_GETVOLUME, 6, kScriptedAny, 1, MMSYSERR_ERROR);
    RefreshLevels();
    EXPECT_EQ(levels[15], 1);
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(114)), 21);
    EXPECT_EQ(deviceOk, 1);
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

TEST_F(RefreshModelTest, MainWindowRefreshReadsLevelsSwitchesAndOutputGain)
{
    FillTheCard();
    // 0xF5 is stored whole as the mask, but the five boxes show only bits 0 to 4, which are
    // 1,0,1,0,1.
    driver_->setRegister(0x3C, 0xF5);
    // Gain steps are the top two bits of the register, so 0xC0 is step 3 (x8) and 0x40 is step 1
    // (x2).
    driver_->setRegister(0x41, 0xC0);
    driver_->setRegister(0x42, 0x40);
    RefreshMainWindowValues();
    std::vector<std::string> expected = kLevelReads;
    expected.insert(expected.end(), {Read(0x3C), Read(0x41), Read(0x42)});
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    EXPECT_EQ(outputSwitchMask, 0xF5);
    EXPECT_THAT(ModelPanels::Checks(139, 143), ElementsAre(1, 0, 1, 0, 1));
    EXPECT_THAT(gains, ElementsAre(0, 0, 3, 1));
    EXPECT_EQ(ModelPanels::Text(137), "x8");
    EXPECT_EQ(ModelPanels::Text(138), "x2");
    EXPECT_EQ(IncDecGetValue(ModelPanels::Control(133)), 3);
    EXPECT_EQ(IncDecGetValue(ModelPanels::Control(134)), 1);
}

TEST_F(RefreshModelTest, LostCardShowsOneBoxAndLeavesEveryControl)
{
    FillTheCard();
    panels_.OpenRecording();
    // Sets up a known display state so the test can show that a failed refresh leaves it
    // untouched.
    ShowSwitchMask(139, 0x0A);
    ShowSwitchMask(116, 0x41);
    SliderSetPos(ModelPanels::Slider(103), 9, TRUE);
    levels[3] = 9;
    ShowGain(2, 1);
    LoseTheCard();
    RefreshMainWindowValues();
    EXPECT_EQ(RecordedBoxes(), OneLostCardBox());
    // The first volume call fails, so nothing after it is sent and only levels[3], set by hand, is
    // nonzero.
    EXPECT_THAT(Calls(), ElementsAre("getvol 0"));
    EXPECT_THAT(levels, ElementsAre(0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(ModelPanels::SliderPositions(), ElementsAre(0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(ModelPanels::Checks(139, 143), ElementsAre(0, 1, 0, 1, 0));
    EXPECT_EQ(ModelPanels::Text(137), "x2");

    // The recording window's refresh, after the box is closed, shows it once
    // more and changes nothing either.
    RefreshRecordingValues();
    EXPECT_EQ(RecordedBoxes().size(), 2u);
    EXPECT_THAT(ModelPanels::Checks(116, 122), ElementsAre(1, 0, 0, 0, 0, 0, 1));
}

TEST_F(RefreshModelTest, RecordingRefreshReadsBothInputsAgcAndInputGain)
{
    panels_.OpenRecording();
    // 0x55 and 0x2A check alternate boxes. 0x00 in register 0x43 means AGC on because bit 0 is
    // clear. 0x80 is input gain step 2, shown as x4.
    driver_->setRegister(0x3D, 0x55);
    driver_->setRegister(0x3E, 0x2A);
    driver_->setRegister(0x43, 0x00);
    driver_->setRegister(0x3F, 0x80);
    driver_->setRegister(0x40, 0x00);
    RefreshRecordingValues();
    // Order of reads: left switches, right switches, AGC, then both input gain registers.
    EXPECT_THAT(Calls(), ElementsAre(Read(0x3D), Read(0x3E), Read(0x43), Read(0x3F), Read(0x40)));
    EXPECT_EQ(leftInputMask, 0x55);
    EXPECT_EQ(rightInputMask, 0x2A);
    EXPECT_THAT(ModelPanels::Checks(116, 122), ElementsAre(1, 0, 1, 0, 1, 0, 1));
    EXPECT_THAT(ModelPanels::Checks(123, 129), ElementsAre(0, 1, 0, 1, 0, 1, 0));
    EXPECT_EQ(agcOn, 1);
    EXPECT_EQ(CheckBoxGetCheck(ModelPanels::Control(130)), 1);
    EXPECT_THAT(gains, ElementsAre(2, 0, 0, 0));
    EXPECT_EQ(ModelPanels::Text(135), "x4");
    EXPECT_EQ(ModelPanels::Text(136), "x1");
    EXPECT_EQ(IncDecGetValue(ModelPanels::Control(131)), 2);
}

TEST_F(RefreshModelTest, RecordingRefreshStopsAfterAFailedStep)
{
    panels_.OpenRecording();
    // Only reads of register 0x3E fail, so neither the AGC register nor the gain registers are
    // read.
    driver_->failWhen(0x4000, kScriptedAny, 0x3E, 1, MMSYSERR_ERROR);
    RefreshRecordingValues();
    EXPECT_THAT(Calls(), ElementsAre(Read(0x3D), Read(0x3E)));
    EXPECT_EQ(RecordedBoxes(), OneLostCardBox());
}

TEST_F(RefreshModelTest, SwitchesReadWhileTheDialogIsClosedReachOnlyTheModel)
{
    // recordDialog is null because OpenRecording was not called, so only the model is updated.
    // 0x01 in register 0x43 means AGC off.
    driver_->setRegister(0x3D, 0x7F);
    driver_->setRegister(0x43, 0x01);
    RefreshLeftInputSwitches();
    RefreshAgc();
    EXPECT_EQ(leftInputMask, 0x7F);
    EXPECT_EQ(agcOn, 0);
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

} // namespace
