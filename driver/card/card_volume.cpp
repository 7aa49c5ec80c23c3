/*
 * Converts between the register file and volume words, device by device. Mic and speaker are mono
 * and use one register each. Every other device is a stereo pair: left at firstRegister, right at
 * firstRegister + 1. The level conversions never touch the registers; the mono devices go through
 * the same register encoders, so a level and its word agree with what the registers would give.
 */
#include "card/card_volume.h"

#include "card/card_devices.h"
#include "card/card_encoding.h"

namespace korvn {

std::uint32_t ReadVolumeWord(const std::uint8_t (&registers)[kRegisterCount], unsigned device)
{
    const DeviceInfo& info = DeviceAt(device);
    const std::uint8_t first = registers[info.firstRegister];
    switch (device) {
    case kDeviceMic:
        return MicRegisterToWord(first);
    case kDeviceSpeaker:
        return SpeakerRegisterToWord(first);
    default:
        // The right channel's register is the one just above the left's.
        return StereoLevelsToWord(RegisterToLevel5(first), RegisterToLevel5(registers[info.firstRegister + 1]));
    }
}

void WriteVolumeWord(std::uint8_t (&registers)[kRegisterCount], unsigned device, std::uint32_t word)
{
    const DeviceInfo& info = DeviceAt(device);
    switch (device) {
    case kDeviceMic:
        registers[info.firstRegister] = MicWordToRegister(word);
        break;
    case kDeviceSpeaker:
        registers[info.firstRegister] = SpeakerWordToRegister(word);
        break;
    default:
        registers[info.firstRegister] = Level5ToRegister(WordToLeftLevel5(word));
        registers[info.firstRegister + 1] = Level5ToRegister(WordToRightLevel5(word));
        break;
    }
}

std::uint32_t VolumeWordForLevels(unsigned device, Levels levels)
{
    switch (device) {
    case kDeviceMic:
        // The resulting word equals what ReadVolumeWord returns once the mic register holds
        // Level5ToRegister(levels.left).
        return MicRegisterToWord(Level5ToRegister(levels.left));
    case kDeviceSpeaker:
        // The speaker goes through the Level2 encoders; every other device goes through Level5.
        return SpeakerRegisterToWord(Level2ToRegister(levels.left));
    default:
        return StereoLevelsToWord(levels.left, levels.right);
    }
}

Levels LevelsFromVolumeWord(unsigned device, std::uint32_t word)
{
    switch (device) {
    case kDeviceMic:
        // The mono devices report right as 0.
        return {RegisterToLevel5(MicWordToRegister(word)), 0};
    case kDeviceSpeaker:
        return {RegisterToLevel2(SpeakerWordToRegister(word)), 0};
    default:
        return {WordToLeftLevel5(word), WordToRightLevel5(word)};
    }
}

}  // namespace korvn
