// kvalsa.drv driven through the platform's auxiliary-audio calls, against
// the test cards.
#include "alsa/alsa_shadow.h"
#include "card/card_volume.h"
#include "test_card.h"

#include <kvtest.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <vector>

namespace kvtest_alsa {
namespace {

// Driver-specific auxOutMessage codes on device 0. A read passes the address of a DWORD to fill as
// the first parameter and the register number as the second. A write passes the register and then
// the byte to store. Register numbers are bytes, so 256 is refused, as BadArgumentsAreRefused
// checks.
constexpr UINT kReadRegister = 0x4000;
constexpr UINT kWriteRegister = 0x4001;

// Auxiliary device numbers, one per source. Each card in these tests shows all seven devices, so a
// source's number never depends on which elements the card has.
enum : UINT { kVoice = 0, kMidi = 1, kCd = 2, kLine = 3, kMic = 4, kMaster = 5, kSpeaker = 6 };

// Collects wTechnology of each device in device order. On the way it checks that every capability
// query succeeds and reports manufacturer id 2. The tests expect 0 for a source whose element was
// not found.
std::vector<WORD> Technologies()
{
    std::vector<WORD> technologies;
    for (UINT device = 0; device < auxGetNumDevs(); ++device) {
        AUXCAPSA caps{};
        EXPECT_EQ(auxGetDevCapsA(device, &caps, sizeof caps), MMSYSERR_NOERROR);
        EXPECT_EQ(caps.wMid, 2) << "device " << device;
        technologies.push_back(caps.wTechnology);
    }
    return technologies;
}

MMRESULT ReadRegister(BYTE reg, DWORD& value)
{
    // No stored byte can equal this marker, so a call that succeeds without filling the value
    // still fails the comparisons.
    value = 0xDEAD;
    return auxOutMessage(0, kReadRegister, reinterpret_cast<DWORD_PTR>(&value), reg);
}

DWORD RegisterValue(BYTE reg)
{
    DWORD value = 0;
    // On failure the failure is recorded, and whatever the call left comes back (0xDEAD if the
    // driver did not touch it).
    EXPECT_EQ(ReadRegister(reg, value), MMSYSERR_NOERROR) << "register " << int(reg);
    return value;
}

void WriteRegister(BYTE reg, BYTE value)
{
    // ASSERT_EQ in a void helper returns from the helper only; the calling test records the
    // failure and goes on.
    ASSERT_EQ(auxOutMessage(0, kWriteRegister, reg, value), MMSYSERR_NOERROR) << "register " << int(reg);
}

korvn::Levels VolumeLevels(UINT device)
{
    DWORD word = 0;
    EXPECT_EQ(auxGetVolume(device, &word), MMSYSERR_NOERROR) << "device " << device;
    // The word is decoded per device with korvn's conversion, the counterpart of
    // VolumeWordForLevels in SetLevels, so tests compare levels rather than raw words.
    return korvn::LevelsFromVolumeWord(device, word);
}

void SetLevels(UINT device, korvn::Levels levels)
{
    ASSERT_EQ(auxSetVolume(device, korvn::VolumeWordForLevels(device, levels)), MMSYSERR_NOERROR)
        << "device " << device;
}

using AlsaDeviceTest = AlsaDriverTest;

TEST_F(AlsaDeviceTest, TypicalCodecServesEverySourceOnTheCardsDevices)
{
    EXPECT_EQ(auxGetNumDevs(), 7u);
    // One distinct technology bit per source, in device order from voice to speaker.
    EXPECT_EQ(Technologies(), (std::vector<WORD>{32, 64, 1, 2, 4, 8, 16}));
    AUXCAPSA caps{};
    ASSERT_EQ(auxGetDevCapsA(kMic, &caps, sizeof caps), MMSYSERR_NOERROR);
    // Mic is mono: it has a volume without separate left and right, while Master has both.
    EXPECT_EQ(caps.dwSupport, DWORD{AUXCAPS_VOLUME});
    ASSERT_EQ(auxGetDevCapsA(kMaster, &caps, sizeof caps), MMSYSERR_NOERROR);
    EXPECT_EQ(caps.dwSupport, DWORD{AUXCAPS_VOLUME | AUXCAPS_LRVOLUME});
}

TEST_F(AlsaDeviceTest, SourcesWithoutAnElementKeepTheirDeviceButNameNoSource)
{
    // This card has only a Master element. The other six devices stay and report technology 0.
    UseCard("kvmaster");
    EXPECT_EQ(auxGetNumDevs(), 7u);
    EXPECT_EQ(Technologies(), (std::vector<WORD>{0, 0, 0, 0, 0, 8, 0}));
}

TEST_F(AlsaDeviceTest, ElementFileChoosesOrRemovesElements)
{
    // "master = PCM" points the Master role at the PCM element. The empty voice value leaves Voice
    // without an element. "Beep,1" names an element this card lacks, so Speaker reports 0 as well.
    WriteElementFile("# this card's PCM is its main volume\nmaster = PCM\nvoice =\nspeaker = Beep,1\n");
    EXPECT_EQ(Technologies(), (std::vector<WORD>{0, 64, 1, 2, 4, 8, 0}));
    // With Master mapped to PCM, level 31 lands on PCM's top raw value, 31.
    SetLevels(kMaster, {31, 0});
    EXPECT_EQ(codec_->Value("PCM Playback Volume", 0), 31);
    EXPECT_EQ(codec_->Value("PCM Playback Volume", 1), 0);
}

TEST_F(AlsaDeviceTest, EveryLevelOfEverySourceReadsBackAsWritten)
{
    const struct {
        UINT device;
        unsigned maxLevel;
        bool stereo;
    } sources[] = {{kVoice, 31, true}, {kMidi, 31, true},  {kCd, 31, true},       {kLine, 31, true},
                   {kMic, 31, false},  {kMaster, 31, true}, {kSpeaker, 3, false}};
    for (const auto& source : sources) {
        for (unsigned level = 0; level <= source.maxLevel; ++level) {
            // Stereo sources get mirrored channels so left and right are told apart: level 10 of
            // 31 sets {10, 21}. Mono sources keep the right channel at 0.
            const korvn::Levels levels{level, source.stereo ? source.maxLevel - level : 0};
            SetLevels(source.device, levels);
            EXPECT_EQ(VolumeLevels(source.device), levels) << "device " << source.device << " level " << level;
        }
    }
}

// Levels are placed by loudness, not by raw step. Master's scale starts at -94.5 dB in 1.5 dB
// steps, so level 16 of 31 lands on raw 52, which is -16.5 dB, rather than the linear raw 33.
TEST_F(AlsaDeviceTest, LevelsLandOnTheElementsRange)
{
    const struct {
        UINT device;
        korvn::Levels levels;
        const char* control;
        long left, right;
    } cases[] = {
        {kVoice, {31, 0}, "PCM Playback Volume", 31, 0},
        {kMaster, {31, 0}, "Master Playback Volume", 63, 0},
        // Half the slider on a 94.5 dB scale is about -17 dB, not -47 dB.
        {kMaster, {16, 16}, "Master Playback Volume", 52, 52},
        // Synth has no dB scale: a linear spread over 0-100.
        {kMidi, {16, 31}, "Synth Playback Volume", 52, 100},
        {kSpeaker, {3, 0}, "Beep Playback Volume", 15, -1},
        {kSpeaker, {2, 0}, "Beep Playback Volume", 12, -1},  // -8.3 dB
        {kMic, {31, 0}, "Mic Playback Volume", 31, -1},
    };
    for (const auto& c : cases) {
        SetLevels(c.device, c.levels);
        EXPECT_EQ(codec_->Value(c.control, 0), c.left) << c.control;
        if (c.right >= 0) {  // -1: a mono control
            EXPECT_EQ(codec_->Value(c.control, 1), c.right) << c.control;
        }
    }
}

TEST_F(AlsaDeviceTest, ChangeMadeByAnotherProgramReadsAsTheNearestLevel)
{
    SetLevels(kVoice, {30, 30});
    EXPECT_EQ(VolumeLevels(kVoice), (korvn::Levels{30, 30}));
    // PCM raw 20 is -4.5 dB, 44 % along the slider's curve: level 14.
    ChangeFromAnotherProcess("kvcodec", "PCM", 20);
    EXPECT_EQ(VolumeLevels(kVoice), (korvn::Levels{14, 14}));
    ChangeFromAnotherProcess("kvcodec", "PCM", 5);
    // Raw 5 on PCM's scale (-34.5 dB at 0, 1.5 dB steps) is -27 dB and reads as level 2.
    EXPECT_EQ(VolumeLevels(kVoice), (korvn::Levels{2, 2}));
    // Register 0x32 follows the same outside change and holds the level in its top five bits, so
    // level 2 reads 0x10.
    EXPECT_EQ(RegisterValue(0x32), 2u << 3);
}

// Line is mono: it follows the louder channel, and each channel of the
// panel keeps its own level until the element is changed elsewhere.
TEST_F(AlsaDeviceTest, MonoElementServesBothChannelsOfASource)
{
    SetLevels(kLine, {21, 7});
    EXPECT_EQ(VolumeLevels(kLine), (korvn::Levels{21, 7}));
    // The shared element's raw value after the louder channel, 21, was set.
    const long louder = codec_->Value("Line Playback Volume");
    // Swapping the channels keeps the louder level at 21, so the element is not touched and the
    // driver keeps both panel levels.
    SetLevels(kLine, {7, 21});
    EXPECT_EQ(codec_->Value("Line Playback Volume"), louder);
    EXPECT_EQ(VolumeLevels(kLine), (korvn::Levels{7, 21}));
    WriteRegister(0x38, 0);  // the left register alone
    EXPECT_EQ(codec_->Value("Line Playback Volume"), louder);
    // The right channel is still 21, so the element stays as it was, while the left now reads 0.
    EXPECT_EQ(VolumeLevels(kLine), (korvn::Levels{0, 21}));
    ChangeFromAnotherProcess("kvcodec", "Line", 20);
    // Once the element changes elsewhere, both channels take its level: raw 20 reads as 14, as on
    // PCM's identical scale.
    EXPECT_EQ(VolumeLevels(kLine), (korvn::Levels{14, 14}));
}

// The bit layout of 0x3C follows from these cases and the power-on value 0x1F. Bit 0 is mic, bits
// 1 and 2 are CD right and left, and bits 3 and 4 are line right and left. So 0x0A turns on CD
// right and line right only.
TEST_F(AlsaDeviceTest, RegistersWithACounterpartReachTheMixer)
{
    const struct {
        BYTE reg;
        BYTE value;
        const char* control;
        unsigned channel;
        long raw;
    } cases[] = {
        {0x3C, 0x0A, "CD Playback Switch", 0, 0},      // CD left off
        {0x3C, 0x0A, "CD Playback Switch", 1, 1},      // CD right on
        {0x3C, 0x0A, "Line Playback Switch", 0, 1},    // one switch: on while either side is
        {0x3C, 0x0A, "Mic Playback Switch", 0, 0},
        {0x3C, 0x01, "Mic Playback Switch", 0, 1},
        {0x3C, 0x01, "Line Playback Switch", 0, 0},
        {0x3D, 0x10, "Capture Source", 0, 4},          // line left into the left input
        {0x3E, 0x02, "Capture Source", 1, 1},          // CD right into the right input
        {0x3D, 0x40, "Synth Capture Switch", 0, 1},    // MIDI left
        {0x3E, 0x00, "Synth Capture Switch", 1, 0},
        {0x3F, 0xC0, "Capture Volume", 0, 15},         // input gain 3 of 3
        {0x40, 0x40, "Capture Volume", 1, 5},          // 1 of 3 on a 22.5 dB scale
        {0x44, 0xF0, "Tone Control - Treble", 0, 15},
        {0x45, 0x80, "Tone Control - Treble", 1, 8},
        {0x46, 0x00, "Tone Control - Bass", 0, 0},
        {0x3A, 0xA8, "Mic Playback Volume", 0, 26},  // level 21 is -3.9 dB
        {0x30, 0xF8, "Master Playback Volume", 0, 63},
    };
    // Each register is written, its counterpart is checked, and the whole byte is read back.
    // Capture Source values are item indexes into the card's list, where 4 is Line and 1 is CD.
    // The gain registers 0x3F and 0x40 are read by their top two bits.
    for (const auto& c : cases) {
        WriteRegister(c.reg, c.value);
        EXPECT_EQ(codec_->Value(c.control, c.channel), c.raw) << "register " << int(c.reg) << " " << c.control;
        EXPECT_EQ(RegisterValue(c.reg), c.value) << "register " << int(c.reg);
    }
}

// The cases include bytes of 0x3C and 0x3D whose bits reach beyond the card's switches and
// sources. The whole byte still reads back.
TEST_F(AlsaDeviceTest, RegistersWithoutACounterpartAreKeptInTheShadowFile)
{
    const struct {
        BYTE reg;
        BYTE value;
    } cases[] = {{0x41, 0xC0}, {0x42, 0x40}, {0x43, 0x01}, {0x00, 0x5A}, {0xFF, 0x80}, {0x3C, 0xFF}, {0x3D, 0xAF}};
    for (const auto& c : cases) {
        WriteRegister(c.reg, c.value);
        EXPECT_EQ(RegisterValue(c.reg), c.value) << "register " << int(c.reg);
    }
    // Another process (here the test itself) finds them in the card's file.
    kvalsa::ShadowFile shadow;
    // The card's file is named after the device kvcodec in the fixture's folder, and it is locked
    // around the read.
    ASSERT_TRUE(shadow.Open(folder_ + "/korvan16-alsa-kvcodec"));
    ASSERT_TRUE(shadow.Lock());
    kvalsa::ShadowRecord record{};
    ASSERT_TRUE(shadow.Read(0x43, record));
    shadow.Unlock();
    EXPECT_EQ(record.value, 0x01);
    EXPECT_EQ(record.written, 1);
    // And the driver loaded afresh reads them back.
    KvTestReloadAuxDrivers();
    // After the reload the registers read back as they were stored in the file.
    EXPECT_EQ(RegisterValue(0x41), 0xC0u);
    EXPECT_EQ(RegisterValue(0x00), 0x5Au);
}

TEST_F(AlsaDeviceTest, SwitchChangedElsewhereOverridesWhatWasWritten)
{
    // Line has one switch for both channels: on while either side is.
    WriteRegister(0x3C, 0xE8);  // line right on, line left off; bits 5-7 shadowed
    EXPECT_EQ(codec_->Value("Line Playback Switch"), 1);
    ChangeFromAnotherProcess("kvcodec", "Line", 0, true);
    // Turning Line off elsewhere clears both line bits, 3 and 4, and leaves the shadowed top bits
    // in place.
    EXPECT_EQ(RegisterValue(0x3C), 0xE0u);
    WriteRegister(0x3C, 0x20);
    EXPECT_EQ(codec_->Value("Line Playback Switch"), 0);
    ChangeFromAnotherProcess("kvcodec", "Line", 1, true);
    // Turning it on elsewhere sets both line bits, 0x18, beside the shadowed 0x20.
    EXPECT_EQ(RegisterValue(0x3C), 0x38u);
}

TEST_F(AlsaDeviceTest, UnpluggedCardFailsEveryExchangeUntilItReturns)
{
    SetLevels(kCd, {12, 19});
    WriteRegister(0x43, 0x01);
    // The CD levels and register 0x43 are set before the unplug so the test can check they survive
    // it.
    codec_->Unplug();
    DWORD word = 0;
    DWORD value = 0;
    EXPECT_EQ(auxGetVolume(kCd, &word), MMSYSERR_ERROR);
    EXPECT_EQ(auxSetVolume(kCd, 0), MMSYSERR_ERROR);
    EXPECT_EQ(ReadRegister(0x43, value), MMSYSERR_ERROR);
    EXPECT_EQ(auxOutMessage(0, kWriteRegister, 0x43, 0), MMSYSERR_ERROR);
    // The device count does not depend on the card being there.
    EXPECT_EQ(auxGetNumDevs(), 7u);
    // Still there after a second look: nothing was reopened behind its back.
    EXPECT_EQ(auxGetVolume(kMaster, &word), MMSYSERR_ERROR);
    codec_->Plug();
    // Once the card is plugged back, the earlier levels and register read back without being set
    // again.
    EXPECT_EQ(VolumeLevels(kCd), (korvn::Levels{12, 19}));
    EXPECT_EQ(RegisterValue(0x43), 0x01u);
}

TEST_F(AlsaDeviceTest, FailingElementFailsTheExchangeUntilItRecovers)
{
    codec_->FailControl("PCM Playback Volume");
    // 0xFFFFFFFF is full volume on both channels. The write fails because the element does.
    EXPECT_EQ(auxSetVolume(kVoice, 0xFFFFFFFF), MMSYSERR_ERROR);
    DWORD word = 0;
    EXPECT_EQ(auxGetVolume(kVoice, &word), MMSYSERR_ERROR);
    codec_->StopFailing();
    // Once the element stops failing, writes and reads succeed without any reload.
    SetLevels(kVoice, {31, 31});
    EXPECT_EQ(VolumeLevels(kVoice), (korvn::Levels{31, 31}));
}

// A driver may take controls away and bring them back (firmware loaded, a
// codec powered down): the driver finds its elements again.
TEST_F(AlsaDeviceTest, ElementsThatGoAndComeBackAreFoundAgain)
{
    SetLevels(kVoice, {20, 11});
    const long pcm = codec_->Value("PCM Playback Volume", 0);
    codec_->Remove("PCM Playback Volume");
    // The voice level is now the driver's alone; the other sources work on.
    SetLevels(kVoice, {5, 6});
    EXPECT_EQ(VolumeLevels(kVoice), (korvn::Levels{5, 6}));
    // The removed element keeps the raw value it had before removal.
    EXPECT_EQ(codec_->Value("PCM Playback Volume", 0), pcm);
    SetLevels(kCd, {31, 31});
    EXPECT_EQ(codec_->Value("CD Playback Volume", 0), 31);
    // A source whose element is gone reports technology 0 until the element comes back.
    EXPECT_EQ(Technologies()[kVoice], 0);
    codec_->Restore("PCM Playback Volume");
    SetLevels(kVoice, {31, 0});
    EXPECT_EQ(codec_->Value("PCM Playback Volume", 0), 31);
    EXPECT_EQ(Technologies()[kVoice], 32);
}

TEST_F(AlsaDeviceTest, WithoutTheAlsaDeviceTheDriverStillDescribesItself)
{
    // A card name with no ALSA device behind it.
    UseCard("kvnosuchcard");
    testing::internal::CaptureStderr();
    EXPECT_EQ(auxGetNumDevs(), 7u);
    // The capabilities match the typical codec's even though no card could be opened.
    EXPECT_EQ(Technologies(), (std::vector<WORD>{32, 64, 1, 2, 4, 8, 16}));
    DWORD word = 0;
    EXPECT_EQ(auxGetVolume(kMaster, &word), MMSYSERR_ERROR);
    DWORD value = 0;
    EXPECT_EQ(ReadRegister(0x3C, value), MMSYSERR_ERROR);
    // The failures are the program's to report: alsa-lib prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AlsaDeviceTest, BadArgumentsAreRefused)
{
    DWORD word = 0;
    EXPECT_EQ(auxGetVolume(kMaster, nullptr), MMSYSERR_INVALPARAM);
    // A read with no destination address.
    EXPECT_EQ(auxOutMessage(0, kReadRegister, 0, 0x3C), MMSYSERR_INVALPARAM);
    // Register 256 is beyond the byte range.
    EXPECT_EQ(auxOutMessage(0, kReadRegister, reinterpret_cast<DWORD_PTR>(&word), 256), MMSYSERR_INVALPARAM);
    EXPECT_EQ(auxOutMessage(0, kWriteRegister, 256, 0), MMSYSERR_INVALPARAM);
    // An unknown message code gets NOTSUPPORTED rather than INVALPARAM.
    EXPECT_EQ(auxOutMessage(0, 0x4002, 0, 0), MMSYSERR_NOTSUPPORTED);
}

}  // namespace
}  // namespace kvtest_alsa
