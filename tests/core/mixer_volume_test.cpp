/*
 * Checks how the mixer reads and writes one source's stereo level through the auxiliary volume
 * calls of the scripted driver. SourceDeviceTable decides which device each source uses. A write
 * sends a single setvol that carries both channels, and a read decodes a single getvol. A source
 * mapped to -1 sends nothing.
 */
#include "scripted_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MixerVolumeTest : public ScriptedDeviceTest {
protected:
    void SetUp() override
    {
        ScriptedDeviceTest::SetUp();
        // Master on device 2 and CD on device 5, to show the source table
        // decides where each item goes.
        UseDevices({{2, 32}, {2, 64}, {2, 8}, {2, 2}, {2, 4}, {2, 1}, {2, 16}});
        CheckDriverSources();
        deviceOk = 1;
        StartRecording();
    }
};

TEST_F(MixerVolumeTest, WriteGoesToTheSourceDeviceInOneCall)
{
    // Left 20 and right 5 give 0xA7FF in the low half and 0x2FFF in the high half. In the next
    // call, a right level of zero leaves the high half all zero.
    MixerWriteVolume(Master, 20, 5);
    MixerWriteVolume(Cd, 31, 0);
    EXPECT_THAT(Calls(), ElementsAre("setvol 2 0x2fffa7ff", "setvol 5 0x0000ffff"));
}

TEST_F(MixerVolumeTest, ReadDecodesBothChannels)
{
    // 0xC7FF87FF decodes as 0x87FF >> 11 = 16 for the left channel and 0xC7FF >> 11 = 24 for the
    // right.
    driver_->setVolume(1, 0xC7FF87FF);
    int left = -1, right = -1;
    EXPECT_TRUE(MixerReadVolume(Midi, &left, &right));
    EXPECT_EQ(left, 16);
    EXPECT_EQ(right, 24);
    EXPECT_THAT(Calls(), ElementsAre("getvol 1"));
}

TEST_F(MixerVolumeTest, FailedReadDeliversNoLevels)
{
    driver_->failWhen(AUXDM_GETVOLUME, 3, kScriptedAny, 1, MMSYSERR_ERROR);
    int left = -1, right = -1;
    EXPECT_FALSE(MixerReadVolume(Line, &left, &right));
    EXPECT_EQ(left, -1);
    EXPECT_EQ(right, -1);
    EXPECT_EQ(deviceOk, 0);
}

TEST_F(MixerVolumeTest, SourceWithoutDeviceIsNeitherReadNorWritten)
{
    // With -1 in the table, the read fails and the write is dropped without any device call, box
    // or change to deviceOk.
    SourceDeviceTable[Voice] = -1;
    int left = -1, right = -1;
    EXPECT_FALSE(MixerReadVolume(Voice, &left, &right));
    MixerWriteVolume(Voice, 10, 10);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(left, -1);
    EXPECT_EQ(deviceOk, 1);
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

} // namespace
