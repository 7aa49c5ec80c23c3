// The driver's answers, message by message, over a card image in memory.
#include "card/card_devices.h"
#include "card/card_image.h"
#include "card/card_log.h"
#include "card/card_messages.h"
#include "card/card_registers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace korvn;

// Sends messages straight to AnswerAuxMessage against a CardImage held in memory and reset to
// power-on before each test. The tests check return codes, bytes written into caller buffers,
// register contents and the message log. Devices are numbered voice 0, MIDI 1, CD 2, line-in 3,
// microphone 4, master 5 and speaker 6. Volume messages and the private register messages share
// the same register bytes, and every message, answered or refused, is appended to the log. The
// fixture-less tests cover AnswerWithoutCard, the answer given when there is no card state.
class CardMessages : public ::testing::Test {
protected:
    void SetUp() override { InitialiseCard(*card_); }

    // Defaults both parameters to 0 for messages that take none.
    DWORD Send(UINT device, UINT msg, DWORD_PTR param1 = 0, DWORD_PTR param2 = 0)
    {
        return AnswerAuxMessage(*card_, device, msg, param1, param2);
    }
    MMRESULT GetVolume(UINT device, DWORD& word)
    {
        return Send(device, AUXDM_GETVOLUME, reinterpret_cast<DWORD_PTR>(&word));
    }
    // The register messages use the slots differently: reading puts the output buffer in param1
    // and the register in param2, while writing puts the register in param1 and the value in
    // param2.
    MMRESULT ReadRegister(DWORD reg, DWORD& value)
    {
        return Send(0, kMsgReadRegister, reinterpret_cast<DWORD_PTR>(&value), reg);
    }
    // Collects, oldest first, the formatted entries whose sequence number is greater than since.
    std::vector<std::string> Log(std::uint64_t since = 0)
    {
        std::vector<std::string> lines;
        for (const LogEntry& entry : LogEntriesSince(*card_, since))
            lines.push_back(FormatLogEntry(entry));
        return lines;
    }

    std::unique_ptr<CardImage> card_ = std::make_unique<CardImage>();
};

TEST_F(CardMessages, SevenDevicesWithTheirCapabilities)
{
    EXPECT_EQ(Send(0, AUXDM_GETNUMDEVS), 7u);
    struct Case {
        UINT device;
        WORD technology;
        DWORD support;
        const char* name;
    };
    // Only the microphone and speaker lack AUXCAPS_LRVOLUME, since each has a single level.
    const DWORD stereo = AUXCAPS_VOLUME | AUXCAPS_LRVOLUME;
    const Case cases[] = {
        {0, 32, stereo, "Korvan 16 Voice"},       {1, 64, stereo, "Korvan 16 MIDI"},
        {2, 1, stereo, "Korvan 16 CD"},           {3, 2, stereo, "Korvan 16 Line-In"},
        {4, 4, AUXCAPS_VOLUME, "Korvan 16 Microphone"}, {5, 8, stereo, "Korvan 16 Master"},
        {6, 16, AUXCAPS_VOLUME, "Korvan 16 PC Speaker"},
    };
    for (const Case& c : cases) {
        AUXCAPSA caps{};
        ASSERT_EQ(Send(c.device, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&caps), sizeof caps),
                  MMSYSERR_NOERROR);
        EXPECT_EQ(caps.wMid, 2);
        EXPECT_EQ(caps.wPid, kCardProduct);
        EXPECT_EQ(caps.vDriverVersion, kCardDriverVersion);
        EXPECT_EQ(caps.wTechnology, c.technology) << c.device;
        EXPECT_EQ(caps.dwSupport, c.support) << c.device;
        EXPECT_STREQ(caps.szPname, c.name);
    }
}

TEST_F(CardMessages, SourceNotInstalledKeepsItsNumberButNamesNoSource)
{
    // With master's bit cleared, master reports technology 0 but keeps its number, so the speaker
    // stays device 6 and the count stays 7.
    card_->installedSources = kAllSources & ~(1u << kDeviceMaster);
    AUXCAPSA master{}, speaker{};
    Send(kDeviceMaster, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&master), sizeof master);
    Send(kDeviceSpeaker, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&speaker), sizeof speaker);
    EXPECT_EQ(master.wMid, 2);
    EXPECT_EQ(master.wTechnology, 0);
    EXPECT_EQ(speaker.wTechnology, 16);
    EXPECT_EQ(Send(0, AUXDM_GETNUMDEVS), 7u);
}

TEST_F(CardMessages, CapsQueryCopiesNoMoreThanAsked)
{
    unsigned char buffer[sizeof(AUXCAPSA) + 4];
    std::memset(buffer, 0xEE, sizeof buffer);
    // A size of 2 lets only wMid's two bytes through, 2 then 0 in little-endian order.
    ASSERT_EQ(Send(0, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(buffer), 2), MMSYSERR_NOERROR);
    EXPECT_EQ(buffer[0], 2);  // wMid
    EXPECT_EQ(buffer[1], 0);
    EXPECT_EQ(buffer[2], 0xEE);
    std::memset(buffer, 0xEE, sizeof buffer);
    // A buffer larger than AUXCAPSA still receives only sizeof(AUXCAPSA) bytes.
    ASSERT_EQ(Send(0, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(buffer), sizeof buffer), MMSYSERR_NOERROR);
    EXPECT_EQ(buffer[sizeof(AUXCAPSA)], 0xEE);
}

TEST_F(CardMessages, BadArgumentsAreRefused)
{
    AUXCAPSA caps{};
    DWORD word = 0;
    // Devices from 7 up, null output pointers, registers past 0xFF and unknown messages each get
    // their own refusal code. Register 0x00 staying 0 shows that no refused write reached the
    // card.
    EXPECT_EQ(Send(7, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&caps), sizeof caps), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(Send(0, AUXDM_GETDEVCAPS, 0, sizeof caps), MMSYSERR_INVALPARAM);
    EXPECT_EQ(GetVolume(7, word), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(Send(0, AUXDM_GETVOLUME, 0), MMSYSERR_INVALPARAM);
    EXPECT_EQ(Send(9, AUXDM_SETVOLUME, 0), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(ReadRegister(256, word), MMSYSERR_INVALPARAM);
    EXPECT_EQ(Send(0, kMsgReadRegister, 0, 0x30), MMSYSERR_INVALPARAM);
    EXPECT_EQ(Send(0, kMsgWriteRegister, 0x100, 0x12), MMSYSERR_INVALPARAM);
    // A register number with only bit 32 set must be refused rather than treated as register 0.
    EXPECT_EQ(Send(0, kMsgWriteRegister, DWORD_PTR{1} << 32, 0x12), MMSYSERR_INVALPARAM);
    EXPECT_EQ(Send(0, 0x4002), MMSYSERR_NOTSUPPORTED);
    EXPECT_EQ(Send(0, 7), MMSYSERR_NOTSUPPORTED);
    EXPECT_EQ(card_->registers[0x00], 0);
}

TEST_F(CardMessages, PowerOnVolumes)
{
    struct Case {
        UINT device;
        DWORD word;
    };
    // Stereo halves start at 0xC7FF, level 24 with fill. The microphone starts at 0, and the
    // speaker at 0x8000, level 2 in bits 15-14.
    for (const Case& c : {Case{kDeviceVoice, 0xC7FFC7FF}, Case{kDeviceMidi, 0xC7FFC7FF}, Case{kDeviceCd, 0xC7FFC7FF},
                          Case{kDeviceLine, 0xC7FFC7FF}, Case{kDeviceMic, 0}, Case{kDeviceMaster, 0xC7FFC7FF},
                          Case{kDeviceSpeaker, 0x8000}}) {
        // The sentinel shows that success overwrites the whole word.
        DWORD word = 0xDEADBEEF;
        ASSERT_EQ(GetVolume(c.device, word), MMSYSERR_NOERROR);
        EXPECT_EQ(word, c.word) << c.device;
    }
}

TEST_F(CardMessages, VolumeAndRegisterPathsShareTheRegisters)
{
    // 0x0FFF is left level 1 and 0x17FF is right level 2, stored in master's 0x30 and 0x31 as 1 <<
    // 3 and 2 << 3.
    ASSERT_EQ(Send(kDeviceMaster, AUXDM_SETVOLUME, 0x17FF0FFF), MMSYSERR_NOERROR);
    DWORD value = 0xFFFFFFFF;
    ASSERT_EQ(ReadRegister(0x30, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0x08u);  // zero-extended over the whole buffer
    ASSERT_EQ(ReadRegister(0x31, value), MMSYSERR_NOERROR);
    EXPECT_EQ(value, 0x10u);

    ASSERT_EQ(Send(0, kMsgWriteRegister, kRegMic, 0x1A0), MMSYSERR_NOERROR);  // the low byte only
    EXPECT_EQ(card_->registers[kRegMic], 0xA0);
    DWORD word = 0;
    ASSERT_EQ(GetVolume(kDeviceMic, word), MMSYSERR_NOERROR);
    EXPECT_EQ(word, 0xA000u);
}

TEST_F(CardMessages, RegisterReadFillsAnUnalignedBuffer)
{
    // Offset 1 gives the DWORD an unaligned address; its four bytes land there little-endian, and
    // both neighbours keep 0xFF.
    alignas(4) unsigned char buffer[8] = {};
    std::memset(buffer, 0xFF, sizeof buffer);
    ASSERT_EQ(Send(0, kMsgReadRegister, reinterpret_cast<DWORD_PTR>(buffer + 1), kRegOutputSwitches),
              MMSYSERR_NOERROR);
    const unsigned char expected[8] = {0xFF, 0x1F, 0, 0, 0, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(buffer, expected, sizeof buffer), 0);
}

TEST_F(CardMessages, UnpluggedCardFailsExchangesButStillListsDevices)
{
    // Unplugged, every exchange returns MMSYSERR_ERROR and leaves the caller's word and the
    // registers as they were: the SETVOLUME of 0 would otherwise clear voice's 0xC0. The device
    // count and caps still answer.
    card_->unplugged = 1;
    DWORD word = 0x1234;
    EXPECT_EQ(GetVolume(kDeviceMaster, word), MMSYSERR_ERROR);
    EXPECT_EQ(word, 0x1234u);
    EXPECT_EQ(Send(0, AUXDM_SETVOLUME, 0), MMSYSERR_ERROR);
    EXPECT_EQ(ReadRegister(0x30, word), MMSYSERR_ERROR);
    EXPECT_EQ(Send(0, kMsgWriteRegister, 0x30, 0), MMSYSERR_ERROR);
    EXPECT_EQ(card_->registers[0x30], 0xC0);
    EXPECT_EQ(card_->registers[kRegVoice], 0xC0);
    EXPECT_EQ(Send(0, AUXDM_GETNUMDEVS), 7u);
    AUXCAPSA caps{};
    EXPECT_EQ(Send(0, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&caps), sizeof caps), MMSYSERR_NOERROR);
}

TEST_F(CardMessages, FailNextCountsDownOverExchangesOnly)
{
    // Only exchanges that reach the card use up failNext. The count and caps queries and a refused
    // register leave it at 2. The next two exchanges fail without writing, so 0x44 keeps its
    // power-on 0x80, and the third succeeds.
    card_->failNext = 2;
    DWORD word = 0;
    AUXCAPSA caps{};
    EXPECT_EQ(Send(0, AUXDM_GETNUMDEVS), 7u);
    EXPECT_EQ(Send(0, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&caps), sizeof caps), MMSYSERR_NOERROR);
    EXPECT_EQ(ReadRegister(300, word), MMSYSERR_INVALPARAM);  // refused before reaching the card
    EXPECT_EQ(card_->failNext, 2u);
    EXPECT_EQ(Send(0, kMsgWriteRegister, 0x44, 0xD0), MMSYSERR_ERROR);
    EXPECT_EQ(GetVolume(0, word), MMSYSERR_ERROR);
    EXPECT_EQ(card_->failNext, 0u);
    EXPECT_EQ(card_->registers[0x44], 0x80);
    EXPECT_EQ(Send(0, kMsgWriteRegister, 0x44, 0xD0), MMSYSERR_NOERROR);
    EXPECT_EQ(card_->registers[0x44], 0xD0);
}

TEST_F(CardMessages, EveryMessageIsLogged)
{
    AUXCAPSA caps{};
    DWORD word = 0;
    Send(0, AUXDM_GETNUMDEVS);
    Send(0, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&caps), sizeof caps);
    Send(0, AUXDM_SETVOLUME, 0xA7FFA7FF);
    Send(0, kMsgWriteRegister, 0x44, 0xD0);
    ReadRegister(0x44, word);
    GetVolume(9, word);
    Send(5, AUXDM_GETVOLUME, reinterpret_cast<DWORD_PTR>(&word));
    Send(0, 0x4002, 1, 2);
    card_->unplugged = 1;
    ReadRegister(0x3C, word);
    // Sequence numbers start at 1 and every message gets one, refused and unsupported ones
    // included. A refused volume query logs a word of zero, and the unplugged read logs 0x00.
    const std::vector<std::string> expected = {
        "1 numdevs ok",          "2 caps 0 ok",         "3 setvol 0 0xa7ffa7ff ok", "4 write 0x44 0xd0 ok",
        "5 read 0x44 0xd0 ok",   "6 getvol 9 0x00000000 fail", "7 getvol 5 0xc7ffc7ff ok",
        "8 other 0 0x4002 fail", "9 read 0x3c 0x00 fail",
    };
    EXPECT_EQ(Log(), expected);
    // Log(7) skips entries numbered 7 and below, leaving the last two.
    EXPECT_EQ(Log(7), std::vector<std::string>(expected.begin() + 7, expected.end()));
}

TEST_F(CardMessages, LogKeepsTheLastEntriesAndSkipsATornOne)
{
    // 300 writes overflow the log's kLogCapacity slots, so only the newest entries survive.
    for (unsigned i = 0; i < 300; ++i)
        Send(0, kMsgWriteRegister, 0x10, i & 0xFF);
    std::vector<LogEntry> entries = LogEntriesSince(*card_, 0);
    ASSERT_EQ(entries.size(), kLogCapacity);
    EXPECT_EQ(entries.front().seq, 300u - kLogCapacity + 1);
    EXPECT_EQ(entries.back().seq, 300u);
    EXPECT_EQ(LogEntriesSince(*card_, 298).size(), 2u);
    EXPECT_TRUE(LogEntriesSince(*card_, 300).empty());

    // Entry 299 lives in slot 299 % kLogCapacity, and zeroing its sequence number marks it
    // unfilled. Reading must skip it and go on to 300 rather than stop.
    card_->log[299 % kLogCapacity].seq = 0;  // a writer died while filling it
    entries = LogEntriesSince(*card_, 297);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].seq, 298u);
    EXPECT_EQ(entries[1].seq, 300u);
}

// Without a usable state the driver still describes itself, so that the
// platform keeps it loaded and the card answers again once the state is
// recreated; only the exchanges with the card fail.
TEST(CardWithoutState, DescribesItsDevicesButEveryExchangeFails)
{
    // Device count and capabilities answer without a card, with every source's technology present.
    EXPECT_EQ(AnswerWithoutCard(0, AUXDM_GETNUMDEVS, 0, 0), 7u);
    const WORD technologies[] = {32, 64, 1, 2, 4, 8, 16};
    for (UINT device = 0; device < 7; ++device) {
        AUXCAPSA caps{};
        ASSERT_EQ(AnswerWithoutCard(device, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&caps), sizeof caps),
                  MMSYSERR_NOERROR);
        EXPECT_EQ(caps.wMid, 2);
        EXPECT_EQ(caps.wTechnology, technologies[device]) << "every source reported, device " << device;
    }

    DWORD word = 0x5555;
    struct Exchange {
        UINT msg;
        DWORD_PTR param1;
        DWORD_PTR param2;
    };
    const Exchange exchanges[] = {
        {AUXDM_GETVOLUME, reinterpret_cast<DWORD_PTR>(&word), 0},
        {AUXDM_SETVOLUME, 0xFFFFFFFF, 0},
        {kMsgReadRegister, reinterpret_cast<DWORD_PTR>(&word), 0x30},
        {kMsgWriteRegister, 0x30, 0x12},
    };
    // Each exchange fails with MMSYSERR_ERROR whatever its arguments, including the all-ones
    // volume.
    for (const Exchange& e : exchanges)
        EXPECT_EQ(AnswerWithoutCard(kDeviceMaster, e.msg, e.param1, e.param2), MMSYSERR_ERROR) << e.msg;
    EXPECT_EQ(word, 0x5555u) << "a failed read stores nothing";
}

TEST(CardWithoutState, ChecksArgumentsAsUsual)
{
    AUXCAPSA caps{};
    DWORD word = 0;
    // Arguments are checked before the missing card matters, so bad devices, registers and unknown
    // messages get their usual codes, and a short caps buffer is still honoured.
    EXPECT_EQ(AnswerWithoutCard(7, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(&caps), sizeof caps),
              MMSYSERR_BADDEVICEID);
    EXPECT_EQ(AnswerWithoutCard(0, AUXDM_GETDEVCAPS, 0, sizeof caps), MMSYSERR_INVALPARAM);
    EXPECT_EQ(AnswerWithoutCard(7, AUXDM_GETVOLUME, reinterpret_cast<DWORD_PTR>(&word), 0), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(AnswerWithoutCard(0, kMsgReadRegister, reinterpret_cast<DWORD_PTR>(&word), 256), MMSYSERR_INVALPARAM);
    EXPECT_EQ(AnswerWithoutCard(0, 0x4002, 0, 0), MMSYSERR_NOTSUPPORTED);

    unsigned char buffer[sizeof(AUXCAPSA) + 4];
    std::memset(buffer, 0xEE, sizeof buffer);
    ASSERT_EQ(AnswerWithoutCard(0, AUXDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(buffer), 2), MMSYSERR_NOERROR);
    EXPECT_EQ(buffer[0], 2);
    EXPECT_EQ(buffer[2], 0xEE) << "no more copied than asked";
}

}  // namespace
