// The program's device protocol (core) on kvalsa.drv: what the user sees at
// start and while the panel runs, on the test cards.
#include "core/device_test_support.h"
#include "test_card.h"

#include <gmock/gmock.h>

namespace kvtest_alsa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds to the card fixture a reset of the program's state before each test. After each test it
// removes the message box hook, and only then does the card fixture tear down.
class AlsaProgramTest : public AlsaDriverTest {
protected:
    void SetUp() override
    {
        AlsaDriverTest::SetUp();
        ResetProgramState();
    }
    void TearDown() override
    {
        KvTestSetMessageBoxHook(nullptr, nullptr);
        AlsaDriverTest::TearDown();
    }
};

// The sources the card lacks are named in one warning, parented to the focused window. Master
// alone still keeps both of its levels.
TEST_F(AlsaProgramTest, MasterOnlyCardNamesEverySourceItLacks)
{
    UseCard("kvmaster");
    ASSERT_TRUE(MixerOpenDevice());
    CheckDriverSources();
    EXPECT_EQ(SourceDevices(), (std::vector<SHORT>{-1, -1, -1, -1, 5, 0, 0, -1, -1}));
    // The missing PC speaker has an empty name: an empty last line.
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(GetFocus(), kInitializationError,
                                                        kSourcesMissing + "\nVoice\nMIDI\nCD\nLine-In\nMicrophone\n")));
    // What it has works.
    MixerWriteVolume(Master, 17, 9);
    int left = -1, right = -1;
    ASSERT_TRUE(MixerReadVolume(Master, &left, &right));
    EXPECT_EQ(left, 17);
    EXPECT_EQ(right, 9);
}

TEST_F(AlsaProgramTest, TypicalCodecRunsThePanelWithoutWarnings)
{
    ASSERT_TRUE(MixerOpenDevice());
    CheckDriverSources();
    EXPECT_EQ(SourceDevices(), kCardSourceDevices);
    EXPECT_THAT(RecordedBoxes(), IsEmpty());

    MixerWriteVolume(Cd, 21, 7);
    int left = -1, right = -1;
    ASSERT_TRUE(MixerReadVolume(Cd, &left, &right));
    EXPECT_EQ(left, 21);
    EXPECT_EQ(right, 7);
    const struct {
        MixerItem item;
        BYTE left, right;
    } pairs[] = {{Treble, 0xF0, 0x10}, {Bass, 0x30, 0x80}, {InputGain, 0x40, 0xC0},
                 {OutputGain, 0xC0, 0x00}, {Mic, 0xA8, 0}, {Speaker, 0x40, 0}};
    // Each pair of bytes is written and must read back exactly; mono items are given a right byte
    // of 0.
    for (const auto& c : pairs) {
        MixerWritePair(c.item, c.left, c.right);
        BYTE readLeft = 0, readRight = 0;
        ASSERT_TRUE(MixerReadPair(c.item, &readLeft, &readRight));
        EXPECT_EQ(readLeft, c.left) << "item " << c.item;
        EXPECT_EQ(readRight, c.right) << "item " << c.item;
    }
    MixerWriteAgc(0);
    EXPECT_EQ(MixerReadAgc(), 0);
    // Switch word 0x1E leaves bit 0 clear. Turning the mic output on sets that bit, and Mic
    // Playback Switch follows.
    MixerWriteSwitches(0, 0x1E);
    MixerSetMicOutput(1);
    EXPECT_EQ(MixerReadSwitches(0), 0x1F);
    EXPECT_EQ(codec_->Value("Mic Playback Switch"), 1);
    // After all of this the device is still marked good and no warning was shown.
    EXPECT_EQ(deviceOk, 1);
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

TEST_F(AlsaProgramTest, CardAbsentAtStartIsNotAccessible)
{
    codec_->Unplug();
    // With no card at start the open fails, and one box with no parent window reports it.
    EXPECT_FALSE(MixerOpenDevice());
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kInitializationError, kNotAccessible)));
    EXPECT_EQ(deviceOk, 0);
}

TEST_F(AlsaProgramTest, CardUnpluggedWhileRunningShowsOneBoxAndComesBack)
{
    ASSERT_TRUE(MixerOpenDevice());
    CheckDriverSources();
    MixerWriteRegister(0x41, 0x80);
    codec_->Unplug();
    // The first failing exchange reads 0, clears deviceOk and shows exactly one box. Once the card
    // is back, the register kept in the shadow file returns and deviceOk is set again.
    EXPECT_EQ(MixerReadRegister(0x41), 0);
    EXPECT_EQ(deviceOk, 0);
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kExecutionError, kNotAccessible)));
    codec_->Plug();
    EXPECT_EQ(MixerReadRegister(0x41), 0x80);
    EXPECT_EQ(deviceOk, 1);
}

}  // namespace
}  // namespace kvtest_alsa
