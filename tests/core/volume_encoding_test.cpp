/*
 * Pins down the conversions between mixer levels and the words and register bytes the device
 * exchanges. A stereo word holds a 5-bit left level in bits 15 to 11 and the right level in bits
 * 31 to 27. Microphone and speaker levels travel as a register byte in bits 15 to 8. Each item
 * maps to a register pair, and AGC and the microphone output switch each live in bit 0.
 */
#include "core/volume_encoding.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Each case is checked both ways, levels to word and word back to levels.
struct StereoCase {
    int left;
    int right;
    DWORD word;
};

// Lets gtest print a failing case as its two levels and the hex word.
void PrintTo(const StereoCase &c, std::ostream *out)
{
    *out << c.left << "," << c.right << " <-> 0x" << std::hex << c.word;
}

class StereoVolumeTest : public testing::TestWithParam<StereoCase> {};

TEST_P(StereoVolumeTest, EncodesBothChannels)
{
    EXPECT_EQ(EncodeStereoVolume(GetParam().left, GetParam().right), GetParam().word);
}

TEST_P(StereoVolumeTest, DecodesBackToTheLevels)
{
    const StereoLevels levels = DecodeStereoVolume(GetParam().word);
    EXPECT_EQ(levels.left, GetParam().left);
    EXPECT_EQ(levels.right, GetParam().right);
}

// A nonzero level n fills its half with (n << 11) | 0x7FF, so left 20 gives 0xA7FF and right 5
// gives 0x2FFF. A zero level leaves its half all zero.
INSTANTIATE_TEST_SUITE_P(Levels, StereoVolumeTest,
    testing::Values(StereoCase{0, 0, 0x00000000}, StereoCase{31, 31, 0xFFFFFFFF}, StereoCase{1, 0, 0x00000FFF},
                    StereoCase{0, 1, 0x0FFF0000}, StereoCase{24, 24, 0xC7FFC7FF}, StereoCase{20, 5, 0x2FFFA7FF},
                    StereoCase{16, 31, 0xFFFF87FF}));

TEST(StereoVolumeEncodingTest, LevelsOutOfRangeNeverReachTheOtherChannel)
{
    // Levels above 31 encode as 31 and negative levels as 0, so neither can spill into the other
    // half.
    EXPECT_EQ(EncodeStereoVolume(40, 0), 0x0000FFFFu);
    EXPECT_EQ(EncodeStereoVolume(0, 99), 0xFFFF0000u);
    EXPECT_EQ(EncodeStereoVolume(-3, 2), 0x17FF0000u);
}

TEST(StereoVolumeEncodingTest, DecodingIgnoresTheLowBits)
{
    // Only the top five bits of each half count: 0x4000 gives left 8 and 0x0800 gives right 1.
    const StereoLevels levels = DecodeStereoVolume(0x08004000);
    EXPECT_EQ(levels.left, 8);
    EXPECT_EQ(levels.right, 1);
}

struct MonoCase {
    MixerItem item;
    BYTE image;
    DWORD word;
};

void PrintTo(const MonoCase &c, std::ostream *out)
{
    *out << "item " << c.item << " 0x" << std::hex << int(c.image) << " <-> 0x" << c.word;
}

class MonoVolumeTest : public testing::TestWithParam<MonoCase> {};

TEST_P(MonoVolumeTest, RegisterImageTravelsInBits15To8)
{
    // The image goes up eight bits into the word, and reading it back for the item returns the
    // same byte.
    EXPECT_EQ(MonoVolumeFromRegisterImage(GetParam().image), GetParam().word);
    EXPECT_EQ(RegisterImageFromMonoVolume(GetParam().item, GetParam().word), GetParam().image);
}

// Microphone images keep their top five bits and speaker images their top two, matching the widths
// of their levels.
INSTANTIATE_TEST_SUITE_P(Images, MonoVolumeTest,
    testing::Values(MonoCase{Mic, 0x00, 0x0000}, MonoCase{Mic, 0xF8, 0xF800}, MonoCase{Mic, 0x08, 0x0800},
                    MonoCase{Mic, 0xA8, 0xA800}, MonoCase{Speaker, 0x00, 0x0000}, MonoCase{Speaker, 0xC0, 0xC000},
                    MonoCase{Speaker, 0x80, 0x8000}));

TEST(MonoVolumeEncodingTest, ReadingKeepsOnlyTheItemsField)
{
    // Bits below the field and the right half carry nothing for these items.
    EXPECT_EQ(RegisterImageFromMonoVolume(Mic, 0xFFFFAFFF), 0xA8);
    EXPECT_EQ(RegisterImageFromMonoVolume(Speaker, 0xFFFF7FFF), 0x40);
}

struct RegisterCase {
    MixerItem item;
    BYTE first;
    BYTE second;
};

void PrintTo(const RegisterCase &c, std::ostream *out)
{
    *out << "item " << c.item;
}

class ItemRegisterTest : public testing::TestWithParam<RegisterCase> {};

TEST_P(ItemRegisterTest, PairsAreFirstRegisterAndTheNext)
{
    EXPECT_EQ(FirstRegister(GetParam().item), GetParam().first);
    EXPECT_EQ(SecondRegister(GetParam().item), GetParam().second);
}

// Every second register is the first plus one, so the speaker's pair ends at 0x3C.
INSTANTIATE_TEST_SUITE_P(Items, ItemRegisterTest,
    testing::Values(RegisterCase{Voice, 0x32, 0x33}, RegisterCase{Midi, 0x34, 0x35}, RegisterCase{Cd, 0x36, 0x37},
                    RegisterCase{Line, 0x38, 0x39}, RegisterCase{Master, 0x30, 0x31},
                    RegisterCase{Treble, 0x44, 0x45}, RegisterCase{Bass, 0x46, 0x47}, RegisterCase{Mic, 0x3A, 0x3B},
                    RegisterCase{Speaker, 0x3B, 0x3C}, RegisterCase{InputGain, 0x3F, 0x40},
                    RegisterCase{OutputGain, 0x41, 0x42}));

TEST(AgcEncodingTest, BitZeroSetMeansOff)
{
    // Any nonzero request means on and writes 0x00. Reading looks only at bit 0, with clear
    // meaning on.
    EXPECT_EQ(AgcRegisterValue(1), 0x00);
    EXPECT_EQ(AgcRegisterValue(7), 0x00);
    EXPECT_EQ(AgcRegisterValue(0), 0x01);
    EXPECT_EQ(AgcFromRegister(0x00), 1);
    EXPECT_EQ(AgcFromRegister(0x01), 0);
    EXPECT_EQ(AgcFromRegister(0xFE), 1);
    EXPECT_EQ(AgcFromRegister(0xFF), 0);
}

struct MicOutputCase {
    WORD switches;
    int on;
    BYTE expected;
};

void PrintTo(const MicOutputCase &c, std::ostream *out)
{
    *out << "0x" << std::hex << c.switches << (c.on ? " on" : " off");
}

class MicOutputEncodingTest : public testing::TestWithParam<MicOutputCase> {};

TEST_P(MicOutputEncodingTest, ChangesOnlyBitZero)
{
    EXPECT_EQ(WithMicOutput(GetParam().switches, GetParam().on), GetParam().expected);
}

// Bits 1 to 7 pass through unchanged, and any nonzero on value, such as 5, sets bit 0.
INSTANTIATE_TEST_SUITE_P(Switches, MicOutputEncodingTest,
    testing::Values(MicOutputCase{0x1E, 1, 0x1F}, MicOutputCase{0x1F, 0, 0x1E}, MicOutputCase{0xE0, 1, 0xE1},
                    MicOutputCase{0xFF, 0, 0xFE}, MicOutputCase{0x00, 0, 0x00}, MicOutputCase{0x01, 5, 0x01}));

} // namespace
