/*
 * Builds the text that `kvcard show` prints from a card image, without changing the card. Every
 * item goes through Item as one line, appended to a single string in a fixed order. Device levels
 * are decoded from each device's volume word: stereo devices give a .left and a .right item, the
 * others one item. Tone and gain pairs are read straight from register bytes by Pair, and switch
 * registers print as 0xNN through Hex. FormatSources turns the installed-sources bit mask into
 * names.
 */
#include "kvcard/kvcard_show.h"

#include "card/card_devices.h"
#include "card/card_registers.h"
#include "card/card_volume.h"

#include <cstdio>

namespace kvcard {

namespace {

void Item(std::string& out, const std::string& name, const std::string& value)
{
    out.append(name).append(" ").append(value).append("\n");
}

std::string Hex(std::uint8_t value)
{
    // Eight bytes hold "0x", two hex digits and the terminator, and a uint8_t never needs more
    // than two digits.
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", value);
    return text;
}

// A register pair whose level sits in the top `bits` bits of each byte.
void Pair(std::string& out, const std::string& name, const korvn::CardImage& card, std::uint8_t first, unsigned bits)
{
    // Shifting right by 8 - bits keeps the top `bits` bits as the level: with bits 4, byte 0xA5
    // gives 10; with bits 2, byte 0xC0 gives 3. The right channel is always the register after
    // `first`.
    Item(out, name + ".left", std::to_string(card.registers[first] >> (8 - bits)));
    Item(out, name + ".right", std::to_string(card.registers[first + 1] >> (8 - bits)));
}

}  // namespace

std::string FormatSources(std::uint32_t installedSources)
{
    std::string list;
    // Bit n of the mask stands for device n, and bits at or above kDeviceCount are ignored; mask
    // 0b101 lists devices 0 and 2, comma-separated, in device order.
    for (unsigned device = 0; device < korvn::kDeviceCount; ++device) {
        if ((installedSources >> device) & 1u)
            list.append(list.empty() ? "" : ",").append(korvn::DeviceAt(device).sourceName);
    }
    // A mask with no device bits set gives an empty list, which prints as "none".
    return list.empty() ? "none" : list;
}

std::string FormatCardShow(const korvn::CardImage& card)
{
    std::string out;
    for (unsigned device = 0; device < korvn::kDeviceCount; ++device) {
        const korvn::DeviceInfo& info = korvn::DeviceAt(device);
        const korvn::Levels levels =
            korvn::LevelsFromVolumeWord(device, korvn::ReadVolumeWord(card.registers, device));
        // A mono device's one level is in levels.left and is printed under the bare source name.
        if (info.stereo) {
            Item(out, std::string(info.sourceName) + ".left", std::to_string(levels.left));
            Item(out, std::string(info.sourceName) + ".right", std::to_string(levels.right));
        } else {
            Item(out, info.sourceName, std::to_string(levels.left));
        }
    }
    Pair(out, "treble", card, korvn::kRegTreble, 4);
    Pair(out, "bass", card, korvn::kRegBass, 4);
    Pair(out, "input-gain", card, korvn::kRegInputGain, 2);
    Pair(out, "output-gain", card, korvn::kRegOutputGain, 2);
    Item(out, "output-switches", Hex(card.registers[korvn::kRegOutputSwitches]));
    Item(out, "left-input-switches", Hex(card.registers[korvn::kRegLeftInputSwitches]));
    Item(out, "right-input-switches", Hex(card.registers[korvn::kRegRightInputSwitches]));
    // A set bit 0 means AGC off, so a clear bit reads as on.
    Item(out, "agc", (card.registers[korvn::kRegAgc] & 1u) ? "off" : "on");
    Item(out, "unplugged", card.unplugged ? "yes" : "no");
    Item(out, "fail-next", std::to_string(card.failNext));
    Item(out, "sources", FormatSources(card.installedSources));
    return out;
}

}  // namespace kvcard
