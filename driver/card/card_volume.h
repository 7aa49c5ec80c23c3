// The volume path of each device over the register file: the driver's
// get/set volume and kvcard's volume command both go through here, so a
// level set either way lands in the same register bits.
#ifndef KV_DRIVER_CARD_VOLUME_H
#define KV_DRIVER_CARD_VOLUME_H

#include "card/card_image.h"

#include <cstdint>

namespace korvn {

struct Levels {
    unsigned left;
    unsigned right;  // 0 for the mono devices
    friend bool operator==(const Levels&, const Levels&) = default;
};

// device < kDeviceCount throughout.
std::uint32_t ReadVolumeWord(const std::uint8_t (&registers)[kRegisterCount], unsigned device);
void WriteVolumeWord(std::uint8_t (&registers)[kRegisterCount], unsigned device, std::uint32_t word);

// The word an application sends for these levels, and the levels it reads
// from a word.  Levels above the device's range are cut to its bits.
std::uint32_t VolumeWordForLevels(unsigned device, Levels levels);
Levels LevelsFromVolumeWord(unsigned device, std::uint32_t word);

}  // namespace korvn

#endif
