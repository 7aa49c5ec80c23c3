// The device protocol against the emulated card, korvn.drv, each test with a
// card state file of its own.
#include "core/volume_encoding.h"
#include "emulated_card_fixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds two helpers to the fixture: one breaks the card's state file from outside the program, and
// one opens the device and clears whatever opening left in the record.
class EmulatedCardTest : public EmulatedCardFixture {
protected:
    // Spoils the card state file, as a crash of a foreign tool would.
    void CorruptTheCard()
    {
        // Truncating the file and writing text that is no card state makes the driver's next
        // access fail, which the tests below check through deviceOk and the recorded boxes.
        std::ofstream(folder_ + "/card", std::ios::binary | std::ios::trunc) << "not a card";
    }

    void Open()
    {
        // An ASSERT here returns from this helper only, not from the calling test; clearing the
        // boxes afterwards gives each test an empty record to start from.
        ASSERT_TRUE(MixerOpenDevice());
        CheckDriverSources();
        KvTestClearMessageBoxes();
    }
};

TEST_F(EmulatedCardTest, FindsTheCardAndEverySource)
{
    EXPECT_TRUE(MixerOpenDevice());
    EXPECT_EQ(deviceOk, 1);
    CheckDriverSources();
    EXPECT_EQ(SourceDevices(), kCardSourceDevices);
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

TEST_F(EmulatedCardTest, RegistersRoundTrip)
{
    Open();
    // The cases include both ends of the byte range, 0x00 and 0xFF, as register numbers and as
    // values.
    const struct {
        BYTE reg;
        BYTE value;
    } cases[] = {{0x00, 0xFF}, {0x3C, 0x0A}, {0x3D, 0x7F}, {0x43, 0x01}, {0x44, 0xD0}, {0xFF, 0x80}};
    for (const auto &c : cases) {
        MixerWriteRegister(c.reg, c.value);
        EXPECT_EQ(MixerReadRegister(c.reg), c.value) << "register " << int(c.reg);
    }
    EXPECT_EQ(deviceOk, 1);
}

TEST_F(EmulatedCardTest, VolumesRoundTripAndLandInTheItemsRegisters)
{
    Open();
    const struct {
        MixerItem item;
        int left;
        int right;
    } cases[] = {{Voice, 21, 7}, {Midi, 0, 31}, {Cd, 31, 0}, {Line, 1, 2}, {Master, 24, 24}};
    for (const auto &c : cases) {
        MixerWriteVolume(c.item, c.left, c.right);
        int left = -1, right = -1;
        ASSERT_TRUE(MixerReadVolume(c.item, &left, &right));
        EXPECT_EQ(left, c.left) << "item " << c.item;
        EXPECT_EQ(right, c.right) << "item " << c.item;
        // Each register keeps the level shifted left by three: Voice's left 21 reads back as 0xA8
        // and its right 7 as 0x38.
        EXPECT_EQ(MixerReadRegister(FirstRegister(c.item)), c.left << 3) << "item " << c.item;
        EXPECT_EQ(MixerReadRegister(SecondRegister(c.item)), c.right << 3) << "item " << c.item;
    }
}

TEST_F(EmulatedCardTest, PairsRoundTrip)
{
    Open();
    const struct {
        MixerItem item;
        BYTE left;
        BYTE right;
    } cases[] = {{Treble, 0xF0, 0x10}, {Bass, 0x00, 0x80}, {InputGain, 0x40, 0xC0},
                 {OutputGain, 0xC0, 0x00}, {Mic, 0xA8, 0}, {Speaker, 0x40, 0}};
    for (const auto &c : cases) {
        MixerWritePair(c.item, c.left, c.right);
        BYTE left = 0, right = 0;
        ASSERT_TRUE(MixerReadPair(c.item, &left, &right));
        EXPECT_EQ(left, c.left) << "item " << c.item;
        EXPECT_EQ(right, c.right) << "item " << c.item;
    }
    // The mono items reach their registers through the fixed devices.
    EXPECT_EQ(MixerReadRegister(0x3A), 0xA8);
    EXPECT_EQ(MixerReadRegister(0x3B), 0x40);
}

TEST_F(EmulatedCardTest, UninstalledSourcesAreListedInOneWarning)
{
    Kvcard("sources voice,cd,line,mic");
    ASSERT_TRUE(MixerOpenDevice());
    CheckDriverSources();
    // The missing names follow kSourcesMissing in a single box, not in a box each.
    EXPECT_EQ(SourceDevices(), (std::vector<SHORT>{0, -1, 2, 3, -1, 0, 0, 4, -1}));
    EXPECT_THAT(RecordedBoxes(),
                ElementsAre(WarningBox(nullptr, kInitializationError, kSourcesMissing + "\nMIDI\n\n")));
}

TEST_F(EmulatedCardTest, UnpluggedCardIsNotAccessibleAtStart)
{
    Kvcard("unplug");
    // Unplugged before the first open: the open fails, the box carries the initialization caption
    // and deviceOk is 0.
    EXPECT_FALSE(MixerOpenDevice());
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kInitializationError, kNotAccessible)));
    EXPECT_EQ(deviceOk, 0);
}

// The driver is loaded at the first device call of the process, here while
// the card's state is broken: it must stay loaded, so that the card can be
// found once the state is recreated, without restarting the program.
TEST_F(EmulatedCardTest, CorruptCardAtStartIsNotAccessibleUntilReset)
{
    CorruptTheCard();
    EXPECT_FALSE(MixerOpenDevice());
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kInitializationError, kNotAccessible)));
    EXPECT_EQ(deviceOk, 0);

    Kvcard("reset");
    // Clearing here lets the last check prove that the second open adds no box of its own.
    KvTestClearMessageBoxes();
    EXPECT_TRUE(MixerOpenDevice());
    EXPECT_EQ(deviceOk, 1);
    CheckDriverSources();
    EXPECT_EQ(SourceDevices(), kCardSourceDevices);
    EXPECT_THAT(RecordedBoxes(), IsEmpty());
}

TEST_F(EmulatedCardTest, CardCorruptedDuringARunAnswersAgainAfterReset)
{
    Open();
    MixerWriteRegister(0x44, 0xD0);
    CorruptTheCard();

    // The read fails and yields 0; unlike a failed open, the box carries kExecutionError.
    EXPECT_EQ(MixerReadRegister(0x44), 0);
    EXPECT_EQ(deviceOk, 0);
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kExecutionError, kNotAccessible)));
    // The driver still lists the whole card: no source goes missing.
    CheckDriverSources();
    EXPECT_EQ(SourceDevices(), kCardSourceDevices);
    // Still only the box from the failed read: listing the sources added none.
    EXPECT_EQ(KvTestMessageBoxCount(), 1);

    Kvcard("reset");
    // After the reset the register reads 0x80, not the 0xD0 written before the corruption, and
    // Master is back at 24 on both sides.
    EXPECT_EQ(MixerReadRegister(0x44), 0x80);
    EXPECT_EQ(deviceOk, 1);
    int left = -1, right = -1;
    ASSERT_TRUE(MixerReadVolume(Master, &left, &right));
    EXPECT_EQ(left, 24);
    EXPECT_EQ(right, 24);
    // Recovery raises no box: the count stays at the one from the failure.
    EXPECT_EQ(KvTestMessageBoxCount(), 1);
}

TEST_F(EmulatedCardTest, LostCardIsReportedOnceAndFoundAgain)
{
    Open();
    Kvcard("unplug");
    // A read while the card is unplugged yields 0 and marks the device as lost with one box.
    EXPECT_EQ(MixerReadRegister(0x3C), 0);
    EXPECT_EQ(deviceOk, 0);
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, kExecutionError, kNotAccessible)));

    Kvcard("plug");
    // Once plugged in again the register answers 0x1F and deviceOk returns to 1, with no further
    // box.
    EXPECT_EQ(MixerReadRegister(0x3C), 0x1F);
    EXPECT_EQ(deviceOk, 1);
    EXPECT_EQ(KvTestMessageBoxCount(), 1);
}

TEST_F(EmulatedCardTest, MicOutputKeepsTheOtherSwitchesWhenTheReadFails)
{
    Open();
    MixerWriteRegister(0x3C, 0x1E);
    Kvcard("fail 1");
    // After kvcard fail 1 the read inside MixerSetMicOutput fails, so no write follows and 0x1E is
    // kept rather than replaced.
    MixerSetMicOutput(1);
    EXPECT_EQ(deviceOk, 0);
    EXPECT_EQ(MixerReadRegister(0x3C), 0x1E);

    // With the card answering again the switch toggles bit 0 alone: 0x1E to 0x1F and back.
    MixerSetMicOutput(1);
    EXPECT_EQ(MixerReadRegister(0x3C), 0x1F);
    MixerSetMicOutput(0);
    EXPECT_EQ(MixerReadRegister(0x3C), 0x1E);
}

} // namespace
