/*
 * Checks and fills the CardImage block that every process maps. CheckImageHeader looks only at
 * magic, version and size, and CheckImage adds range checks on the other fields. InitialiseCard
 * zeroes the block, writes the header and calls ResetCardToPowerOn, which uses SetPowerOnRegisters
 * for the registers.
 */
#include "card/card_image.h"

#include "card/card_encoding.h"
#include "card/card_registers.h"

#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace korvn {

static_assert(std::is_standard_layout_v<CardImage>);
static_assert(std::is_trivially_copyable_v<CardImage>);
// Fixed offsets stop a layout change from compiling, since every process that maps the file reads
// the same bytes.
static_assert(offsetof(CardImage, formerLock) == 16);
static_assert(offsetof(CardImage, registers) == 80);

ImageFault CheckImageHeader(const CardImage& card)
{
    if (card.magic != kCardMagic)
        return ImageFault::BadMagic;
    if (card.version != kCardVersion)
        return ImageFault::BadVersion;
    if (card.size != sizeof(CardImage))
        return ImageFault::BadSize;
    return ImageFault::None;
}

ImageFault CheckImage(const CardImage& card)
{
    const ImageFault header = CheckImageHeader(card);
    if (header != ImageFault::None)
        return header;
    // A nextSeq of 0 is refused because sequence numbers start at 1.
    if (card.unplugged > 1 || (card.installedSources & ~kAllSources) != 0 || card.nextSeq == 0)
        return ImageFault::BadFields;
    return ImageFault::None;
}

void SetPowerOnRegisters(std::uint8_t (&registers)[kRegisterCount])
{
    std::memset(registers, 0, sizeof registers);
    for (std::uint8_t first : {kRegMaster, kRegVoice, kRegMidi, kRegCd, kRegLine}) {
        // Level5ToRegister(24) is 24 << 3 = 0xC0, set on both registers of each stereo pair.
        registers[first] = Level5ToRegister(24);
        registers[first + 1] = Level5ToRegister(24);
    }
    registers[kRegMic] = Level5ToRegister(0);
    // Level2ToRegister(2) is 2 << 6 = 0x80.
    registers[kRegSpeaker] = Level2ToRegister(2);
    for (std::uint8_t first : {kRegTreble, kRegBass}) {
        // 8 << 4 = 0x80 is tone step 8 of 0 to 15, on both registers of the treble and bass pairs.
        registers[first] = 8 << 4;
        registers[first + 1] = 8 << 4;
    }
    registers[kRegOutputSwitches] = 0x1f;
    registers[kRegLeftInputSwitches] = 0x55;
    registers[kRegRightInputSwitches] = 0x2b;
    registers[kRegAgc] = 0x00;  // AGC on
}

void ResetCardToPowerOn(CardImage& card)
{
    SetPowerOnRegisters(card.registers);
    card.unplugged = 0;
    card.failNext = 0;
    card.installedSources = kAllSources;
    card.reserved1 = 0;
    card.nextSeq = 1;
    std::memset(card.log, 0, sizeof card.log);
}

void InitialiseCard(CardImage& card)
{
    // The memset also clears reserved0 and formerLock, which ResetCardToPowerOn does not touch.
    std::memset(&card, 0, sizeof card);
    card.magic = kCardMagic;
    card.version = kCardVersion;
    card.size = sizeof(CardImage);
    ResetCardToPowerOn(card);
}

}  // namespace korvn
