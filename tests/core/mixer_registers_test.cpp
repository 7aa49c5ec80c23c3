/*
 * Tests the register-level mixer calls against a scripted driver that logs every device message as
 * a text line. The fixture marks the device as present, starts the log and builds the expected
 * read and write lines, so each test compares the exact order of messages. Stereo items use two
 * neighbouring registers, while Mic and Speaker go through the volume of fixed devices. Failures
 * are scripted with failWhen and show up in deviceOk and the box record.
 */
#include "scripted_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MixerRegisterTest : public ScriptedDeviceTest {
protected:
    void SetUp() override
    {
        ScriptedDeviceTest::SetUp();
        // Starting at 1 lets the failure tests see a failed call drop it to 0.
        deviceOk = 1;
        StartRecording();
    }
    std::string Read(int reg) const
    {
        char line[32];
        // Lines name device 0 and use lowercase hex: register 0x3D gives "read 0 0x3d".
        snprintf(line, sizeof line, "read 0 0x%02x", reg);
        return line;
    }
    std::string Write(int reg, int value) const
    {
        char line[32];
        snprintf(line, sizeof line, "write 0 0x%02x 0x%02x", reg, value);
        return line;
    }
};

TEST_F(MixerRegisterTest, RegisterMessagesGoToDeviceZero)
{
    driver_->setRegister(0x3D, 0x55);
    EXPECT_EQ(MixerReadRegister(0x3D), 0x55);
    MixerWriteRegister(0x44, 0xD0);
    EXPECT_THAT(Calls(), ElementsAre(Read(0x3D), Write(0x44, 0xD0)));
    EXPECT_EQ(driver_->reg(0x44), 0xD0);
    EXPECT_EQ(deviceOk, 1);
}

TEST_F(MixerRegisterTest, ReadKeepsTheLowSixteenBitsOfTheDriversBuffer)
{
    const struct {
        DWORD stored;
        WORD value;
    } cases[] = {{0x00012345, 0x2345}, {0xFFFF00AB, 0x00AB}, {0x0000FFFF, 0xFFFF}, {0x80000000, 0x0000}};
    for (const auto &c : cases) {
        driver_->setRegisterWord(0x3D, c.stored);
        EXPECT_EQ(MixerReadRegister(0x3D), c.value) << std::hex << c.stored;
    }
    EXPECT_EQ(deviceOk, 1);
}

TEST_F(MixerRegisterTest, FailedReadYieldsZero)
{
    driver_->setRegister(0x3D, 0x55);
    driver_->failWhen(0x4000, kScriptedAny, 0x3D, 1, MMSYSERR_ERROR);
    // A failed read returns 0, not the stored 0x55, and marks the device as lost.
    EXPECT_EQ(MixerReadRegister(0x3D), 0);
    EXPECT_EQ(deviceOk, 0);
}

struct PairCase {
    MixerItem item;
    int first;
};

void PrintTo(const PairCase &c, std::ostream *out)
{
    *out << "item " << c.item;
}

class RegisterPairTest : public MixerRegisterTest, public testing::WithParamInterface<PairCase> {};

TEST_P(RegisterPairTest, ReadsBothRegistersInOrder)
{
    // first holds the left byte and first + 1 the right.
    const int first = GetParam().first;
    driver_->setRegister(first, 0xA0);
    driver_->setRegister(first + 1, 0x50);
    BYTE left = 0, right = 0;
    EXPECT_TRUE(MixerReadPair(GetParam().item, &left, &right));
    EXPECT_EQ(left, 0xA0);
    EXPECT_EQ(right, 0x50);
    EXPECT_THAT(Calls(), ElementsAre(Read(first), Read(first + 1)));
}

TEST_P(RegisterPairTest, WritesLeftThenRight)
{
    const int first = GetParam().first;
    MixerWritePair(GetParam().item, 0xC0, 0x40);
    EXPECT_THAT(Calls(), ElementsAre(Write(first, 0xC0), Write(first + 1, 0x40)));
}

TEST_P(RegisterPairTest, FailedFirstReadGivesNothingAndSkipsTheSecond)
{
    const int first = GetParam().first;
    driver_->setRegister(first, 0xA0);
    driver_->setRegister(first + 1, 0x50);
    driver_->failWhen(0x4000, kScriptedAny, first, 1, MMSYSERR_ERROR);
    BYTE left = 9, right = 9;
    // Both outputs are set to 0, even the right one that was never read, and the second read is
    // not sent.
    EXPECT_FALSE(MixerReadPair(GetParam().item, &left, &right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
    EXPECT_THAT(Calls(), ElementsAre(Read(first)));
    EXPECT_EQ(deviceOk, 0);
}

TEST_P(RegisterPairTest, FailedFirstWriteStillWritesTheSecond)
{
    const int first = GetParam().first;
    driver_->failWhen(0x4001, kScriptedAny, first, 1, MMSYSERR_ERROR);
    MixerWritePair(GetParam().item, 0xC0, 0x40);
    EXPECT_THAT(Calls(), ElementsAre(Write(first, 0xC0), Write(first + 1, 0x40)));
    EXPECT_EQ(driver_->reg(first + 1), 0x40);
    // The failed write raises one box, yet deviceOk ends at 1 because the later write succeeded.
    EXPECT_EQ(KvTestMessageBoxCount(), 1);
    EXPECT_EQ(deviceOk, 1) << "the second write answered";
}

// Register pairs: Treble 0x44-0x45, Bass 0x46-0x47, InputGain 0x3F-0x40, OutputGain 0x41-0x42.
INSTANTIATE_TEST_SUITE_P(Items, RegisterPairTest,
                         testing::Values(PairCase{Treble, 0x44}, PairCase{Bass, 0x46}, PairCase{InputGain, 0x3F},
                                         PairCase{OutputGain, 0x41}));

TEST_F(MixerRegisterTest, FailedSecondReadGivesNothing)
{
    driver_->setRegister(0x44, 0xA0);
    driver_->failWhen(0x4000, kScriptedAny, 0x45, 1, MMSYSERR_ERROR);
    BYTE left = 9, right = 9;
    // The left read succeeded with 0xA0, but a failure on the second register zeroes both outputs.
    EXPECT_FALSE(MixerReadPair(Treble, &left, &right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

// A mono case: its item, the fixed device number, the volume word that device holds and the
// register image that word stands for.
struct MonoCase {
    MixerItem item;
    UINT device;
    DWORD word;
    BYTE image;
};

void PrintTo(const MonoCase &c, std::ostream *out)
{
    *out << "item " << c.item << " 0x" << std::hex << c.word;
}

class MonoPairTest : public MixerRegisterTest, public testing::WithParamInterface<MonoCase> {};

TEST_P(MonoPairTest, ReadsTheRegisterImageFromTheFixedDevice)
{
    // The filler also sets bits 10-8: 0xA800 becomes 0x07FFAFFF, and the left byte must still come
    // out 0xA8, not 0xAF, with right at 0.
    driver_->setVolume(GetParam().device, GetParam().word | 0x07FF07FF);
    BYTE left = 9, right = 9;
    EXPECT_TRUE(MixerReadPair(GetParam().item, &left, &right));
    EXPECT_EQ(left, GetParam().image);
    EXPECT_EQ(right, 0);
    EXPECT_THAT(Calls(), ElementsAre("getvol " + std::to_string(GetParam().device)));
}

TEST_P(MonoPairTest, WritesTheFixedDeviceFromTheLeftByte)
{
    MixerWritePair(GetParam().item, GetParam().image, 0x77);
    EXPECT_EQ(driver_->volume(GetParam().device), GetParam().word);
    // The right byte 0x77 is dropped; only one volume call goes out.
    EXPECT_EQ(Calls().size(), 1u);
}

// The mono devices are no error-reporting calls: a success does not mark a
// lost card as found again, nor a found card as anything else.
TEST_P(MonoPairTest, SuccessLeavesDeviceOkAsItWas)
{
    driver_->setVolume(GetParam().device, GetParam().word);
    for (int before : {0, 1}) {
        deviceOk = before;
        BYTE left = 9, right = 9;
        EXPECT_TRUE(MixerReadPair(GetParam().item, &left, &right));
        EXPECT_EQ(left, GetParam().image);
        EXPECT_EQ(deviceOk, before) << "after the read";
        MixerWritePair(GetParam().item, GetParam().image, 0);
        EXPECT_EQ(deviceOk, before) << "after the write";
    }
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

TEST_P(MonoPairTest, FailuresAreSilentAndLeaveDeviceOkAlone)
{
    // With the card lost both calls fail, but neither raises a box or a beep, nor lowers deviceOk.
    LoseTheCard();
    BYTE left = 9, right = 9;
    EXPECT_FALSE(MixerReadPair(GetParam().item, &left, &right));
    MixerWritePair(GetParam().item, GetParam().image, 0);
    EXPECT_EQ(deviceOk, 1);
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
    EXPECT_EQ(KvTestBeepCount(), 0);
}

// Mic lives on device 4 and Speaker on device 6, with the image in bits 15-8 of the word.
INSTANTIATE_TEST_SUITE_P(Items, MonoPairTest,
                         testing::Values(MonoCase{Mic, 4, 0xA800, 0xA8}, MonoCase{Mic, 4, 0xF800, 0xF8},
                                         MonoCase{Speaker, 6, 0x8000, 0x80}, MonoCase{Speaker, 6, 0xC000, 0xC0}));

TEST_F(MixerRegisterTest, SwitchRegistersFollowTheOutputRegister)
{
    driver_->setRegister(0x3C, 0x1F);
    driver_->setRegister(0x3D, 0x55);
    driver_->setRegister(0x3E, 0x2B);
    EXPECT_EQ(MixerReadSwitches(0), 0x1F);
    EXPECT_EQ(MixerReadSwitches(1), 0x55);
    EXPECT_EQ(MixerReadSwitches(2), 0x2B);
    // Switch register n is 0x3C + n; writing 0x1AA keeps only the low byte 0xAA.
    MixerWriteSwitches(1, 0x1AA);
    EXPECT_THAT(Calls(), ElementsAre(Read(0x3C), Read(0x3D), Read(0x3E), Write(0x3D, 0xAA)));
}

TEST_F(MixerRegisterTest, AgcIsOnWhenBitZeroIsClear)
{
    driver_->setRegister(0x43, 0xFE);
    EXPECT_EQ(MixerReadAgc(), 1);
    driver_->setRegister(0x43, 0x01);
    EXPECT_EQ(MixerReadAgc(), 0);
    MixerWriteAgc(5);
    // Any nonzero value turns AGC on by clearing bit 0; the writes replace the whole register
    // without reading it first.
    MixerWriteAgc(0);
    EXPECT_THAT(Calls(), ElementsAre(Read(0x43), Read(0x43), Write(0x43, 0x00), Write(0x43, 0x01)));
}

// before is the value of register 0x3C, on is the requested state, and after is the value expected
// to be written back.
struct MicOutputCase {
    BYTE before;
    int on;
    BYTE after;
};

void PrintTo(const MicOutputCase &c, std::ostream *out)
{
    *out << "0x" << std::hex << int(c.before) << (c.on ? " on" : " off");
}

class MicOutputTest : public MixerRegisterTest, public testing::WithParamInterface<MicOutputCase> {};

TEST_P(MicOutputTest, ChangesOnlyTheMicrophoneSwitch)
{
    driver_->setRegister(0x3C, GetParam().before);
    MixerSetMicOutput(GetParam().on);
    EXPECT_THAT(Calls(), ElementsAre(Read(0x3C), Write(0x3C, GetParam().after)));
}

// 0xE0 with on = 31 gives 0xE1: any nonzero value sets bit 0, and bits 7-5 are kept.
INSTANTIATE_TEST_SUITE_P(Switches, MicOutputTest,
                         testing::Values(MicOutputCase{0x1E, 1, 0x1F}, MicOutputCase{0x1F, 0, 0x1E},
                                         MicOutputCase{0xFF, 0, 0xFE}, MicOutputCase{0xE0, 31, 0xE1}));

TEST_F(MixerRegisterTest, MicOutputAfterAFailedReadLeavesTheOtherSwitches)
{
    driver_->setRegister(0x3C, 0x1E);
    driver_->failWhen(0x4000, kScriptedAny, 0x3C, 1, MMSYSERR_ERROR);
    MixerSetMicOutput(1);
    // With the read failed no write follows, so the other switches keep 0x1E; one box and a
    // deviceOk of 0 report the failure.
    EXPECT_THAT(Calls(), ElementsAre(Read(0x3C)));
    EXPECT_EQ(driver_->reg(0x3C), 0x1E);
    EXPECT_EQ(KvTestMessageBoxCount(), 1);
    EXPECT_EQ(deviceOk, 0);
}

} // namespace
