#include "alsa/alsa_card.h"

#include "card/card_devices.h"
#include "card/card_image.h"
#include "card/card_volume.h"

#include <cstdlib>

namespace kvalsa {

std::string ConfiguredDevice()
{
    const char* device = std::getenv("KV_ALSA_DEVICE");
    return device != nullptr && *device != '\0' ? device : "default";
}

bool AlsaCard::EnsureOpen()
{
    const std::string device = ConfiguredDevice();
    if (mixer_.IsOpen() && device != device_)
        Drop();
    if (!mixer_.IsOpen()) {
        if (mixer_.Open(device, LoadElementChoices()) < 0)
            return false;
        device_ = device;
        registers_ = std::make_unique<AlsaRegisters>(mixer_);
    }
    const std::string shadowPath = ShadowFilePath(device_);
    if (!shadow_.IsOpen() || shadow_.Path() != shadowPath)
        return shadow_.Open(shadowPath);
    return true;
}

void AlsaCard::Drop()
{
    registers_.reset();
    mixer_.Close();
    shadow_.Close();
}

template <class Fn>
bool AlsaCard::Exchange(Fn&& fn)
{
    std::lock_guard guard(mutex_);
    // A device unplugged since the last exchange fails its events; the
    // device may already be back, so it is opened once more.
    if (!EnsureOpen() || !mixer_.TakeEvents()) {
        Drop();
        if (!EnsureOpen() || !mixer_.TakeEvents()) {
            Drop();
            return false;
        }
    }
    if (!shadow_.Lock()) {
        shadow_.Close();
        if (!EnsureOpen() || !shadow_.Lock())
            return false;
    }
    const bool done = fn(*registers_);
    shadow_.Unlock();
    if (!done)
        Drop();
    return done;
}

bool AlsaCard::GetVolume(unsigned device, std::uint32_t& word)
{
    const korvn::DeviceInfo& info = korvn::DeviceAt(device);
    return Exchange([&](AlsaRegisters& registers) {
        std::uint8_t image[korvn::kRegisterCount] = {};
        if (!registers.Read(shadow_, info.firstRegister, image[info.firstRegister]))
            return false;
        if (info.stereo && !registers.Read(shadow_, info.firstRegister + 1, image[info.firstRegister + 1]))
            return false;
        word = korvn::ReadVolumeWord(image, device);
        return true;
    });
}

bool AlsaCard::SetVolume(unsigned device, std::uint32_t word)
{
    const korvn::DeviceInfo& info = korvn::DeviceAt(device);
    std::uint8_t image[korvn::kRegisterCount] = {};
    korvn::WriteVolumeWord(image, device, word);
    return Exchange([&](AlsaRegisters& registers) {
        return registers.Write(shadow_, info.firstRegister, image[info.firstRegister]) &&
               (!info.stereo || registers.Write(shadow_, info.firstRegister + 1, image[info.firstRegister + 1]));
    });
}

bool AlsaCard::ReadRegister(std::uint8_t reg, std::uint8_t& value)
{
    return Exchange([&](AlsaRegisters& registers) { return registers.Read(shadow_, reg, value); });
}

bool AlsaCard::WriteRegister(std::uint8_t reg, std::uint8_t value)
{
    return Exchange([&](AlsaRegisters& registers) { return registers.Write(shadow_, reg, value); });
}

std::uint32_t AlsaCard::InstalledSources()
{
    std::lock_guard guard(mutex_);
    if (!EnsureOpen()) {
        Drop();
        return korvn::kAllSources;
    }
    return mixer_.InstalledSources();
}

}  // namespace kvalsa
