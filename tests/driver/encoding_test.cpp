// The card's level, register and volume-word conversions, as tables.
#include "card/card_devices.h"
#include "card/card_encoding.h"
#include "card/card_image.h"
#include "card/card_volume.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace korvn;

// Checks, as tables of cases, how 5-bit levels and the card's register bytes map to 32-bit volume
// words and back. The first tests check the pure conversions, and the later ones check the
// register-file paths and the per-device level API. A stereo word holds the left level in its low
// 16 bits and the right level in its high 16. Each level sits in bits 15-11 of its half, and a
// non-zero level fills bits 10-0 with ones, so level 20 gives 0xA000 | 0x07FF = 0xA7FF. Decoding
// ignores that fill.
TEST(CardEncoding, StereoHalfFillsLowBitsOnlyForNonZeroLevels)
{
    struct Case {
        unsigned level;
        std::uint16_t half;
    };
    // Level 1 is the smallest filled case: 1 << 11 = 0x0800, plus the fill 0x07FF, makes 0x0FFF.
    // Level 0 stays 0x0000 with no fill.
    for (const Case& c : {Case{0, 0x0000}, Case{1, 0x0FFF}, Case{20, 0xA7FF}, Case{24, 0xC7FF}, Case{31, 0xFFFF}}) {
        EXPECT_EQ(Level5ToVolumeHalf(c.level), c.half) << c.level;
        EXPECT_EQ(VolumeHalfToLevel5(c.half), c.level) << c.level;
    }
}

TEST(CardEncoding, StereoWordCarriesLeftLowAndRightHigh)
{
    struct Case {
        unsigned left, right;
        std::uint32_t word;
    };
    // In Case{1, 2}, right level 2 gives 0x17FF in the high half and left level 1 gives 0x0FFF in
    // the low half.
    for (const Case& c : {Case{0, 0, 0x00000000}, Case{31, 0, 0x0000FFFF}, Case{0, 31, 0xFFFF0000},
                          Case{20, 20, 0xA7FFA7FF}, Case{1, 2, 0x17FF0FFF}}) {
        EXPECT_EQ(StereoLevelsToWord(c.left, c.right), c.word);
        EXPECT_EQ(WordToLeftLevel5(c.word), c.left);
        EXPECT_EQ(WordToRightLevel5(c.word), c.right);
    }
    // An application's word without the fill decodes to the same levels.
    EXPECT_EQ(WordToLeftLevel5(0x0000A000), 20u);
    EXPECT_EQ(WordToRightLevel5(0xA0000000), 20u);
}

TEST(CardEncoding, MonoWordsMoveOnlyTheirBitsOfTheLeftHalf)
{
    struct Case {
        std::uint8_t reg;
        std::uint32_t word;
    };
    // The microphone register keeps its level in bits 7-3, which move to bits 15-11 of the word's
    // low half with no fill, so 0xA0 becomes 0xA000.
    for (const Case& c : {Case{0x00, 0x0000}, Case{0x08, 0x0800}, Case{0xA0, 0xA000}, Case{0xF8, 0xF800}}) {
        EXPECT_EQ(MicRegisterToWord(c.reg), c.word);
        EXPECT_EQ(MicWordToRegister(c.word), c.reg);
    }
    EXPECT_EQ(MicRegisterToWord(0x07), 0u);            // bits 2-0 are not part of the level
    EXPECT_EQ(MicWordToRegister(0xFFFF07FF), 0x00u);  // neither are the fill and the right half
    // The speaker keeps only register bits 7-6, moved to word bits 15-14, so 0xC0 becomes 0xC000
    // and 0x3F carries nothing.
    for (const Case& c : {Case{0x00, 0x0000}, Case{0x40, 0x4000}, Case{0x80, 0x8000}, Case{0xC0, 0xC000}}) {
        EXPECT_EQ(SpeakerRegisterToWord(c.reg), c.word);
        EXPECT_EQ(SpeakerWordToRegister(c.word), c.reg);
    }
    EXPECT_EQ(SpeakerRegisterToWord(0x3F), 0u);
    EXPECT_EQ(SpeakerWordToRegister(0xFFFF3FFF), 0x00u);
}

// Pre-filled with 0x5A, so any byte a write touches outside its device's registers shows up as
// changed.
struct RegisterFile {
    RegisterFile() { std::memset(bytes, 0x5A, sizeof bytes); }
    std::uint8_t bytes[kRegisterCount];
};

TEST(CardVolumePath, EachDeviceWritesItsOwnRegistersAndNothingElse)
{
    struct Case {
        unsigned device;
        std::uint32_t word;
        std::uint8_t reg;
        int left, right;  // expected bytes; right -1 for the mono devices
    };
    // Each register byte holds a level in bits 7-3. Voice's left half 0x0FFF is level 1, stored as
    // 0x08, and its right half 0xA7FF is level 20, stored as 0xA0. The mono devices read only the
    // low half, so their 0xFFFF high halves change nothing.
    const Case cases[] = {
        {kDeviceVoice, 0xA7FF0FFF, 0x32, 0x08, 0xA0},  {kDeviceMidi, 0xFFFF0000, 0x34, 0x00, 0xF8},
        {kDeviceCd, 0x0000FFFF, 0x36, 0xF8, 0x00},     {kDeviceLine, 0xC7FFC7FF, 0x38, 0xC0, 0xC0},
        {kDeviceMaster, 0x17FF0FFF, 0x30, 0x08, 0x10}, {kDeviceMic, 0xFFFFA7FF, 0x3A, 0xA0, -1},
        {kDeviceSpeaker, 0xFFFF8000, 0x3B, 0x80, -1},
    };
    for (const Case& c : cases) {
        RegisterFile registers;
        WriteVolumeWord(registers.bytes, c.device, c.word);
        for (unsigned reg = 0; reg < kRegisterCount; ++reg) {
            int expected = 0x5A;
            // A stereo device owns two consecutive registers, left then right; a mono device owns
            // only the first.
            if (reg == c.reg)
                expected = c.left;
            else if (reg == c.reg + 1u && c.right >= 0)
                expected = c.right;
            EXPECT_EQ(registers.bytes[reg], expected) << "device " << c.device << " register " << reg;
        }
    }
}

TEST(CardVolumePath, EachDeviceReadsItsRegistersBack)
{
    struct Case {
        unsigned device;
        std::uint8_t left, right;
        std::uint32_t word;
    };
    // Reading drops bits 2-0 of each byte, so the CD's 0xFF and 0x07 read as levels 31 and 0.
    // Stereo halves get the fill back (master's 0x08 reads as 0x0FFF), mono words do not (the
    // microphone's 0xA7 reads as 0xA000), and a mono device ignores the byte after its register.
    const Case cases[] = {
        {kDeviceVoice, 0xC0, 0xC0, 0xC7FFC7FF}, {kDeviceMaster, 0x08, 0x00, 0x00000FFF},
        {kDeviceCd, 0xFF, 0x07, 0x0000FFFF},    {kDeviceMic, 0xA7, 0xFF, 0x0000A000},
        {kDeviceSpeaker, 0xBF, 0xFF, 0x00008000},
    };
    for (const Case& c : cases) {
        RegisterFile registers;
        const std::uint8_t first = DeviceAt(c.device).firstRegister;
        registers.bytes[first] = c.left;
        registers.bytes[first + 1] = c.right;
        EXPECT_EQ(ReadVolumeWord(registers.bytes, c.device), c.word) << "device " << c.device;
    }
}

TEST(CardVolumeLevels, ApplicationWordsForLevelsAndBack)
{
    struct Case {
        unsigned device;
        Levels levels;
        std::uint32_t word;
    };
    // Levels use each device's own scale: the speaker's top level is 3, giving 0xC000. Mono levels
    // sit in the first member, with the second left at 0.
    const Case cases[] = {
        {kDeviceVoice, {20, 20}, 0xA7FFA7FF}, {kDeviceMaster, {0, 31}, 0xFFFF0000},
        {kDeviceMic, {31, 0}, 0x0000F800},    {kDeviceMic, {1, 0}, 0x00000800},
        {kDeviceSpeaker, {3, 0}, 0x0000C000}, {kDeviceSpeaker, {1, 0}, 0x00004000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VolumeWordForLevels(c.device, c.levels), c.word) << "device " << c.device;
        EXPECT_EQ(LevelsFromVolumeWord(c.device, c.word), c.levels) << "device " << c.device;
    }
}

}  // namespace
