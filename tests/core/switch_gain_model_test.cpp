// Switch check boxes, automatic gain control and the gains with their
// read-outs.
#include "model_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SwitchGainModelTest : public ModelTest {};

TEST_F(SwitchGainModelTest, InputSwitchWritesTheWholeRegisterFromTheMask)
{
    panels_.OpenRecording();
    // The card holds something else: the model's mask is what is written.
    driver_->setRegister(0x3D, 0x00);
    driver_->setRegister(0x3E, 0x00);
    // Setting bit 1 of 0x55 gives 0x57, and clearing bit 6 of 0x7F gives 0x3F. Each result is
    // written to the card whole, ignoring what the card held.
    leftInputMask = 0x55;
    rightInputMask = 0x7F;
    SetLeftInputSwitch(1, 1);
    SetRightInputSwitch(6, 0);
    EXPECT_THAT(Calls(), ElementsAre(Write(0x3D, 0x57), Write(0x3E, 0x3F)));
    EXPECT_EQ(leftInputMask, 0x57);
    EXPECT_EQ(rightInputMask, 0x3F);
}

TEST_F(SwitchGainModelTest, OutputSwitchByIdAndBitsAboveTheByteDropped)
{
    // Bit 8 lies above the byte, so the write carries 0xE5 and the model's mask is narrowed to
    // that byte.
    outputSwitchMask = 0x1E5;
    SetOutputSwitch(143, 0); // line left, bit 4
    SetOutputSwitch(140, 1); // CD right, bit 1
    EXPECT_THAT(Calls(), ElementsAre(Write(0x3C, 0xE5), Write(0x3C, 0xE7)));
    EXPECT_EQ(outputSwitchMask, 0xE7);
}

TEST_F(SwitchGainModelTest, FailedSwitchWriteKeepsTheOldMask)
{
    // With every exchange failing, the mask stays at 0x04 and exactly one box is shown.
    outputSwitchMask = 0x04;
    LoseTheCard();
    SetOutputSwitch(139, 1);
    EXPECT_EQ(outputSwitchMask, 0x04);
    EXPECT_EQ(RecordedBoxes(), OneLostCardBox());
}

TEST_F(SwitchGainModelTest, AgcWritesTheWholeRegister)
{
    SetAgc(1);
    EXPECT_EQ(agcOn, 1);
    SetAgc(0);
    EXPECT_EQ(agcOn, 0);
    // The AGC register is inverted: on writes 0x00 and off writes 0x01.
    EXPECT_THAT(Calls(), ElementsAre(Write(0x43, 0x00), Write(0x43, 0x01)));
    LoseTheCard();
    // A failed write leaves agcOn at its previous value.
    SetAgc(1);
    EXPECT_EQ(agcOn, 0);
}

TEST_F(SwitchGainModelTest, GainStepsShowTheirFactorAndFillTheTopBits)
{
    const struct {
        int step;
        const char *text;
        int image;
    } cases[] = {{0, "x1", 0x00}, {1, "x2", 0x40}, {2, "x4", 0x80}, {3, "x8", 0xC0}};
    for (const auto &c : cases) {
        driver_->clearCalls();
        GainChanged(ModelPanels::Control(133), SB_THUMBTRACK, c.step);
        EXPECT_EQ(ModelPanels::Text(137), c.text);
        EXPECT_THAT(Calls(), ElementsAre(Write(0x41, c.image), Write(0x42, 0x00))) << "step " << c.step;
    }
}

TEST_F(SwitchGainModelTest, BothChannelsOfThePairAreWritten)
{
    panels_.OpenRecording();
    gains[0] = 1;
    GainChanged(ModelPanels::Control(132), SB_THUMBTRACK, 3);
    // Gain 0 keeps its step 1 (0x40) while gain 1 goes to step 3 (0xC0), and both registers of the
    // pair are written even though only one changed.
    EXPECT_THAT(Calls(), ElementsAre(Write(0x3F, 0x40), Write(0x40, 0xC0)));
    EXPECT_EQ(ModelPanels::Text(136), "x8");
    // Only the read-out of the changed control is updated.
    EXPECT_EQ(ModelPanels::Text(135), "");
}

TEST_F(SwitchGainModelTest, FailedGainWriteKeepsTheStepButNotTheText)
{
    ShowGain(3, 1);
    LoseTheCard();
    GainChanged(ModelPanels::Control(134), SB_THUMBTRACK, 2);
    // The new step is stored even though the write fails. The read-out keeps the x2 from ShowGain,
    // and deviceOk is cleared.
    EXPECT_EQ(gains[3], 2);
    EXPECT_EQ(ModelPanels::Text(138), "x2");
    EXPECT_EQ(deviceOk, 0);
}

TEST_F(SwitchGainModelTest, OnlyThumbTrackFromAGainControlIsActedOn)
{
    // SB_TOP is not a thumb-track event and a slider is not a gain control, so neither call
    // changes gains or sends anything.
    GainChanged(ModelPanels::Control(133), SB_TOP, 0);
    GainChanged(ModelPanels::Slider(100), SB_THUMBTRACK, 2);
    EXPECT_THAT(gains, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(SwitchGainModelTest, SwitchMaskShowsFiveOutputAndSevenInputBoxes)
{
    panels_.OpenRecording();
    // 0xFF checks only the five output boxes, and 0x7F checks the seven right-input boxes starting
    // at id 123.
    ShowSwitchMask(139, 0xFF);
    ShowSwitchMask(123, 0x7F);
    EXPECT_THAT(ModelPanels::Checks(139, 143), ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(ModelPanels::Checks(123, 129), ElementsAre(1, 1, 1, 1, 1, 1, 1));
    // The AGC box after the right row is not part of it.
    EXPECT_EQ(CheckBoxGetCheck(ModelPanels::Control(130)), 0);
    EXPECT_THAT(ModelPanels::Checks(116, 122), ElementsAre(0, 0, 0, 0, 0, 0, 0));
}

} // namespace
