/*
 * Holds the fixed table of the seven auxiliary devices, indexed by device number, and answers
 * lookups on it. DeviceAt finds a row by number and DeviceForSource by source name. CapsForDevice
 * builds the AUXCAPSA answer from a row and the installed-sources mask.
 */
#include "card/card_devices.h"

#include "card/card_image.h"
#include "card/card_registers.h"

#include <array>
#include <cstring>

namespace korvn {

namespace {

constexpr std::array<DeviceInfo, kDeviceCount> kDevices{{
    {"voice", "Korvan 16 Voice", 32, kRegVoice, true, 31},
    {"midi", "Korvan 16 MIDI", 64, kRegMidi, true, 31},
    {"cd", "Korvan 16 CD", AUXCAPS_CDAUDIO, kRegCd, true, 31},
    {"line", "Korvan 16 Line-In", AUXCAPS_AUXIN, kRegLine, true, 31},
    {"mic", "Korvan 16 Microphone", 4, kRegMic, false, 31},
    {"master", "Korvan 16 Master", 8, kRegMaster, true, 31},
    {"speaker", "Korvan 16 PC Speaker", 16, kRegSpeaker, false, 3},
}};

}  // namespace

// at() throws std::out_of_range for a device of kDeviceCount or more.
const DeviceInfo& DeviceAt(unsigned device) { return kDevices.at(device); }

std::optional<unsigned> DeviceForSource(std::string_view sourceName)
{
    for (unsigned device = 0; device < kDeviceCount; ++device) {
        // The search is linear; an unknown name gives nullopt.
        if (sourceName == kDevices[device].sourceName)
            return device;
    }
    return std::nullopt;
}

AUXCAPSA CapsForDevice(unsigned device, std::uint32_t installedSources)
{
    const DeviceInfo& info = DeviceAt(device);
    AUXCAPSA caps{};
    caps.wMid = kCardManufacturer;
    caps.wPid = kCardProduct;
    caps.vDriverVersion = kCardDriverVersion;
    // caps was zeroed and the copy stops one byte short, so szPname always ends in a zero byte.
    std::strncpy(caps.szPname, info.productName, sizeof caps.szPname - 1);
    // A source that is not installed keeps its device number, so the other
    // devices keep theirs, but names no source.
    caps.wTechnology = (installedSources >> device) & 1u ? info.technology : 0;
    // For example, the mono microphone and PC speaker get only AUXCAPS_VOLUME.
    caps.dwSupport = info.stereo ? AUXCAPS_VOLUME | AUXCAPS_LRVOLUME : AUXCAPS_VOLUME;
    return caps;
}

}  // namespace korvn
