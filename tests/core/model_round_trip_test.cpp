// The control model against the emulated card: what the controls write is
// what a refresh reads back, and changes made by another program show up.
#include "model_panels.h"
#include "emulated_card_fixture.h"

#include <gmock/gmock.h>


namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Runs the model against the emulated card instead of the scripted driver. Setup fails the test if
// opening the device or checking the sources raises any box.
class ModelRoundTripTest : public EmulatedCardFixture {
protected:
    void SetUp() override
    {
        EmulatedCardFixture::SetUp();
        panels_.Build();
        ASSERT_TRUE(MixerOpenDevice());
        CheckDriverSources();
        ASSERT_THAT(RecordedBoxes(), IsEmpty());
    }
    void TearDown() override
    {
        EmulatedCardFixture::TearDown();
        KvTestResetHost(0, 0);
        ResetModel();
    }

    // Forgets the model and the controls, as a fresh start would.
    void Forget()
    {
        // Only the model and the slider positions are cleared, and the card keeps its registers. A
        // later refresh therefore has to bring back every value from the card itself.
        std::fill(std::begin(levels), std::end(levels), 0);
        std::fill(std::begin(gains), std::end(gains), 0);
        outputSwitchMask = leftInputMask = rightInputMask = agcOn = 0;
        for (HWND slider : sliderWindows)
            SliderSetPos(slider, 0, FALSE);
    }

    ModelPanels panels_;
};

TEST_F(ModelRoundTripTest, WhatTheControlsWriteARefreshReadsBack)
{
    // One target per slider, in sliderWindows order, each within that slider's range.
    const std::vector<int> moved = {24, 3, 31, 0, 1, 30, 16, 15, 8, 9, 15, 0, 1, 14, 18, 2};
    for (int i = 0; i < kSliderCount; ++i)
        LevelChanged(sliderWindows[i], SB_THUMBTRACK, moved[i]);
    panels_.OpenRecording();
    for (int g = 0; g < kGainControlCount; ++g)
        GainChanged(incDecWindows[g], SB_THUMBTRACK, g);
    // Output switch ids 139 to 143 map to mask bits 0 to 4, so id 141 sets bit 2.
    SetOutputSwitch(141, 1);
    SetLeftInputSwitch(6, 1);
    SetRightInputSwitch(0, 1);
    SetAgc(1);
    ASSERT_EQ(deviceOk, 1);

    Forget();
    RefreshMainWindowValues();
    RefreshRecordingValues();
    EXPECT_THAT(levels, ElementsAreArray(moved));
    EXPECT_THAT(ModelPanels::SliderPositions(), ElementsAreArray(moved));
    EXPECT_THAT(gains, ElementsAre(0, 1, 2, 3));
    // Microphone at 18 connected it to the output; CD left was switched on.
    EXPECT_EQ(outputSwitchMask & 0x1F, 0x05);
    EXPECT_EQ(leftInputMask, 0x40);
    EXPECT_EQ(rightInputMask, 0x01);
    EXPECT_EQ(agcOn, 1);
    // Output gain right was moved to step 3, which the read-out shows as x8.
    EXPECT_EQ(ModelPanels::Text(138), "x8");
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

TEST_F(ModelRoundTripTest, ARefreshShowsWhatAnotherProgramChanged)
{
    RefreshMainWindowValues();
    // 0xd0 in treble register 0x44 shifted down four bits is level 13. 0x1e sets output bits 1 to
    // 4 and clears bit 0.
    Kvcard("set 0x44 0xd0");
    Kvcard("set 0x3c 0x1e");
    RefreshMainWindowValues();
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(110)), 13);
    EXPECT_THAT(ModelPanels::Checks(139, 143), ElementsAre(0, 1, 1, 1, 1));
}

TEST_F(ModelRoundTripTest, AnUnpluggedCardShowsOneBoxAndIsReadAgainWhenBack)
{
    LevelChanged(sliderWindows[0], SB_THUMBTRACK, 12);
    Kvcard("unplug");
    LevelChanged(sliderWindows[0], SB_THUMBTRACK, 20);
    RefreshMainWindowValues();
    EXPECT_EQ(RecordedBoxes().size(), 2u);
    // Neither the direct LevelChanged calls nor the failed refresh set the slider, so it is still
    // at 0.
    EXPECT_EQ(SliderGetPos(sliderWindows[0]), 0);
    Kvcard("plug");
    RefreshMainWindowValues();
    EXPECT_EQ(deviceOk, 1);
    // The write of 20 failed, so the card still holds 12, and the refresh after plugging brings
    // that back.
    EXPECT_EQ(SliderGetPos(sliderWindows[0]), 12);
    EXPECT_EQ(levels[0], 12);
}

} // namespace
