// Slider moves, the left/right lock, the microphone's output switch and the
// digit keys, checked through the driver's record of device messages.
#include "model_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Each test reports a slider move through LevelChanged and then checks levels, the partner
// slider's position and the driver's call record.
class LevelModelTest : public ModelTest {};

TEST_F(LevelModelTest, LockOnMovesThePartnerAndWritesBothInOneVolumeCall)
{
    SliderLock = 1;
    SliderSetPos(ModelPanels::Slider(100), 20, TRUE);
    LevelChanged(ModelPanels::Slider(100), SB_THUMBTRACK, 20);
    EXPECT_EQ(levels[0], 20);
    EXPECT_EQ(levels[1], 20);
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(101)), 20);
    // 20 << 3 = 0xA0 lands in bits 15-8 with the low 0x7FF set, giving 0xA7FF, and both halves
    // carry it in a single call to device 0.
    EXPECT_THAT(Calls(), ElementsAre(SetVolume(0, 0xA7FFA7FF)));
}

TEST_F(LevelModelTest, LockOnFollowsFromTheRightChannelToo)
{
    SliderLock = 1;
    LevelChanged(ModelPanels::Slider(109), SB_THUMBTRACK, 1);
    EXPECT_EQ(levels[8], 1);
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(108)), 1);
    // Level 1 gives 1 << 3 = 0x08, so each half is 0x0FFF.
    EXPECT_THAT(Calls(), ElementsAre(SetVolume(5, 0x0FFF0FFF)));
}

TEST_F(LevelModelTest, LockOffChangesOneChannelButWritesThePair)
{
    levels[1] = 5;
    SliderSetPos(ModelPanels::Slider(101), 5, TRUE);
    LevelChanged(ModelPanels::Slider(100), SB_THUMBTRACK, 20);
    EXPECT_EQ(levels[0], 20);
    EXPECT_EQ(levels[1], 5);
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(101)), 5);
    // Left 20 (0xA7FF) sits in the low half and the untouched right 5 (0x2FFF) in the high half,
    // so the whole pair is rewritten.
    EXPECT_THAT(Calls(), ElementsAre(SetVolume(0, 0x2FFFA7FF)));
}

TEST_F(LevelModelTest, ToneWritesBothRegistersOfThePair)
{
    SliderLock = 1;
    LevelChanged(ModelPanels::Slider(113), SB_THUMBTRACK, 10);
    EXPECT_EQ(levels[12], 10);
    // Tone levels shift by four: 10 << 4 = 0xA0 goes to both registers, though only one slider
    // moved.
    EXPECT_THAT(Calls(), ElementsAre(Write(0x46, 0xA0), Write(0x47, 0xA0)));
}

TEST_F(LevelModelTest, MicrophoneAndSpeakerIgnoreTheLock)
{
    SliderLock = 1;
    levels[15] = 1;
    SliderSetPos(ModelPanels::Slider(115), 1, TRUE);
    driver_->setRegister(0x3C, 0x14);
    // The microphone move first reads 0x3C and sets bit 0, turning 0x14 into 0x15, before its
    // volume call to device 4.
    LevelChanged(ModelPanels::Slider(114), SB_THUMBTRACK, 18);
    EXPECT_EQ(levels[15], 1);
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(115)), 1);
    // 18 << 3 is the register image 0x90, carried in bits 15-8.
    EXPECT_THAT(Calls(), ElementsAre(Read(0x3C), Write(0x3C, 0x15), SetVolume(4, 0x9000)));

    driver_->clearCalls();
    LevelChanged(ModelPanels::Slider(115), SB_THUMBTRACK, 2);
    EXPECT_EQ(levels[14], 18);
    EXPECT_EQ(levels[15], 2);
    // levels[14] keeps 18 and slider 114 stays at 0: the speaker move copied nothing onto the
    // microphone.
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(114)), 0);
    EXPECT_THAT(Calls(), ElementsAre(SetVolume(6, 0x8000)));
}

TEST_F(LevelModelTest, MicrophoneAtZeroClearsOnlyItsOutputBit)
{
    driver_->setRegister(0x3C, 0xFF);
    // Box 139 follows bit 0 of 0x3C, as the refresh below shows.
    outputSwitchMask = 0x1F;
    ShowSwitchMask(139, outputSwitchMask);
    LevelChanged(ModelPanels::Slider(114), SB_THUMBTRACK, 0);
    EXPECT_EQ(driver_->reg(0x3C), 0xFE);
    // Level 0 clears bit 0 alone: 0xFF becomes 0xFE and the volume word is 0.
    EXPECT_THAT(Calls(), ElementsAre(Read(0x3C), Write(0x3C, 0xFE), SetVolume(4, 0)));
    // The check box shows the change at the next refresh only.
    EXPECT_THAT(ModelPanels::Checks(139, 143), ElementsAre(1, 1, 1, 1, 1));
    RefreshOutputSwitches();
    EXPECT_THAT(ModelPanels::Checks(139, 143), ElementsAre(0, 1, 1, 1, 1));
}

TEST_F(LevelModelTest, AnOutputSwitchAfterTheMicrophoneMoveKeepsTheBitTheMoveSet)
{
    // Mic off at the output, then the slider raised: the card connects it.
    driver_->setRegister(0x3C, 0x00);
    outputSwitchMask = 0x00;
    // The move from 0 to 12 sets bit 0 although outputSwitchMask still has it clear.
    LevelChanged(ModelPanels::Slider(114), SB_THUMBTRACK, 12);
    ASSERT_EQ(driver_->reg(0x3C), 0x01);
    SetOutputSwitch(141, 1);
    // Box 141 adds bit 2, and the bit the slider set survives: 0x05, not 0x04.
    EXPECT_EQ(driver_->reg(0x3C), 0x05);

    LevelChanged(ModelPanels::Slider(114), SB_THUMBTRACK, 0);
    SetOutputSwitch(141, 0);
    // Back at 0 the slider clears bit 0 and the box clears bit 2, leaving 0x00.
    EXPECT_EQ(driver_->reg(0x3C), 0x00);
}

TEST_F(LevelModelTest, OnlyThumbTrackIsActedOn)
{
    for (int code : {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_THUMBPOSITION, SB_ENDSCROLL})
        LevelChanged(ModelPanels::Slider(100), code, 9);
    EXPECT_EQ(levels[0], 0);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LevelModelTest, AWindowThatIsNoSliderOfTheModelChangesNothing)
{
    LevelChanged(ModelPanels::Control(133), SB_THUMBTRACK, 3);
    LevelChanged(mainWindow, SB_THUMBTRACK, 3);
    EXPECT_THAT(levels, testing::Each(0));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LevelModelTest, FailedWriteKeepsTheNewLevel)
{
    // The write fails, yet levels[4] keeps 7; one lost-card box is recorded and deviceOk drops to
    // 0.
    LoseTheCard();
    LevelChanged(ModelPanels::Slider(104), SB_THUMBTRACK, 7);
    EXPECT_EQ(levels[4], 7);
    EXPECT_EQ(deviceOk, 0);
    EXPECT_EQ(RecordedBoxes(), OneLostCardBox());
}

struct DigitCase {
    int sliderId;
    UINT command;
    int position;
};

void PrintTo(const DigitCase &c, std::ostream *out)
{
    *out << "slider " << c.sliderId << ", command " << c.command << " -> " << c.position;
}

class LevelKeyTest : public ModelTest, public testing::WithParamInterface<DigitCase> {};

TEST_P(LevelKeyTest, SetsTheFocusedSliderToTenthsOfItsRange)
{
    const DigitCase &c = GetParam();
    const int i = c.sliderId - 100;
    // A level the key must move away from, except where it stays.
    levels[i] = c.position == 1 ? 2 : 1;
    SliderSetPos(ModelPanels::Slider(c.sliderId), levels[i], TRUE);
    SetFocus(ModelPanels::Slider(c.sliderId));
    driver_->clearCalls();
    // In the cases 450 gives 0 and 460 the top of the range, and between them the tenths are cut
    // down: 457 on slider 100 (top 31) gives 31 * 7 / 10 = 21.7, so 21.
    LevelKey(c.command);
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(c.sliderId)), c.position);
    EXPECT_EQ(levels[i], c.position);
    EXPECT_FALSE(Calls().empty()) << "the new level was not written";
}

INSTANTIATE_TEST_SUITE_P(Digits, LevelKeyTest,
                         testing::Values(DigitCase{110, 459, 13}, DigitCase{100, 459, 27}, DigitCase{115, 459, 2},
                                         DigitCase{100, 457, 21}, DigitCase{115, 455, 1}, DigitCase{114, 451, 3},
                                         DigitCase{100, 460, 31}, DigitCase{110, 460, 15}, DigitCase{115, 460, 3},
                                         DigitCase{114, 460, 31}, DigitCase{113, 450, 0}, DigitCase{106, 450, 0}));

TEST_F(LevelModelTest, DigitKeyWritesLikeAMouseMove)
{
    SliderLock = 1;
    SetFocus(ModelPanels::Slider(100));
    LevelKey(457);
    EXPECT_EQ(SliderGetPos(ModelPanels::Slider(101)), 21);
    // The lock copies the key's level too: 21 << 3 = 0xA8 makes both halves 0xAFFF.
    EXPECT_THAT(Calls(), ElementsAre(SetVolume(0, 0xAFFFAFFF)));
}

TEST_F(LevelModelTest, DigitKeyOffASliderDoesNothing)
{
    for (HWND focus : {ModelPanels::Control(133), ModelPanels::Control(141), mainWindow}) {
        SetFocus(focus);
        ASSERT_EQ(GetFocus(), focus);
        // None of these windows is a slider, so neither key changes a level, a position or the
        // record.
        LevelKey(455);
        LevelKey(460);
    }
    EXPECT_THAT(levels, testing::Each(0));
    EXPECT_THAT(ModelPanels::SliderPositions(), testing::Each(0));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LevelModelTest, ClassNamesCompareOverTheirFirstCharactersInAnyCase)
{
    const struct {
        const char *name;
        const char *prefix;
        int n;
        int result;
    } cases[] = {
        {"QXSlider", "QXSlider", 8, 0},     {"qxslider", "QXSlider", 8, 0},   {"QXSLIDERS", "QXSlider", 8, 0},
        {"QXSlide", "QXSlider", 8, 1},      {"QXSlidex", "QXSlider", 8, 1},   {"", "QXSlider", 8, 1},
        {"QXCheckBox", "QXSlider", 8, 1},   {"QXCheckBox", "QXCheckBox", 10, 0},
        {"QXCheckBo", "QXCheckBox", 10, 1}, {"QXIncDec", "QXCheckBox", 10, 1},
    };
    // 0 means the first n characters match in any case; a longer name still matches, while a
    // shorter one or any differing character gives 1.
    for (const auto &c : cases)
        EXPECT_EQ(ClassNameStartsWith(c.name, c.prefix, c.n), c.result)
            << c.name << " / " << c.prefix << " over " << c.n;
}

} // namespace
