// The seven auxiliary devices the card's driver installs, one per source,
// and what each answers to a capabilities query.
#ifndef KV_DRIVER_CARD_DEVICES_H
#define KV_DRIVER_CARD_DEVICES_H

#include "mmsystem.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvn {

enum Device : unsigned {
    kDeviceVoice = 0,
    kDeviceMidi = 1,
    kDeviceCd = 2,
    kDeviceLine = 3,
    kDeviceMic = 4,
    kDeviceMaster = 5,
    kDeviceSpeaker = 6,
};

struct DeviceInfo {
    const char* sourceName;   // as kvcard names it
    const char* productName;  // szPname
    WORD technology;          // wTechnology when the source is installed
    std::uint8_t firstRegister;
    bool stereo;  // stereo devices use the register pair firstRegister, +1
    unsigned maxLevel;
};

inline constexpr WORD kCardManufacturer = 2;
inline constexpr WORD kCardProduct = 0x16;
inline constexpr MMVERSION kCardDriverVersion = 0x0100;  // 1.0

// device < kDeviceCount.
const DeviceInfo& DeviceAt(unsigned device);
std::optional<unsigned> DeviceForSource(std::string_view sourceName);
AUXCAPSA CapsForDevice(unsigned device, std::uint32_t installedSources);

}  // namespace korvn

#endif
