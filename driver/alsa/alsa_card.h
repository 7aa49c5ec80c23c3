// The ALSA device this process drives: its mixer, kept open for the life
// of the process, and its shadow register file.  Every exchange first takes
// the events the card queued, so changes made by other programs show; a
// device that fails is closed, and the next exchange opens it again.
#ifndef KV_DRIVER_ALSA_CARD_H
#define KV_DRIVER_ALSA_CARD_H

#include "alsa/alsa_mixer.h"
#include "alsa/alsa_registers.h"
#include "alsa/alsa_shadow.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace kvalsa {

// $KV_ALSA_DEVICE, else "default".
std::string ConfiguredDevice();

class AlsaCard {
public:
    // device < korvn::kDeviceCount.  False when the card cannot be reached.
    bool GetVolume(unsigned device, std::uint32_t& word);
    bool SetVolume(unsigned device, std::uint32_t word);
    bool ReadRegister(std::uint8_t reg, std::uint8_t& value);
    bool WriteRegister(std::uint8_t reg, std::uint8_t value);

    // Bit n set: device n has an element for its source.  Every source when
    // the card cannot be reached, so that none looks missing for that reason.
    std::uint32_t InstalledSources();

private:
    template <class Fn>
    bool Exchange(Fn&& fn);
    bool EnsureOpen();
    void Drop();

    std::mutex mutex_;
    std::string device_;
    AlsaMixer mixer_;
    std::unique_ptr<AlsaRegisters> registers_;
    ShadowFile shadow_;
};

}  // namespace kvalsa

#endif
