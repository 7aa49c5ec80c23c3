// The card's 256 mixer registers over an ALSA mixer and the shadow file.
//
// A register's bits that have an ALSA counterpart (see alsa_bindings.h)
// are read from the mixer and written to it; the rest live in the shadow
// file.  ALSA elements seldom have the card's steps (a 1.5 dB step is
// coarser than a slider level at the top of the scale; a switch may be one
// for both channels; a capture source takes one input at a time), so a
// register also remembers the value last written to it and the fingerprint
// of its ALSA values right after that write: as long as the mixer still
// holds those values, the register reads back exactly what was written;
// once another program has changed them, it reads what the mixer holds,
// each level the nearest one.
#ifndef KV_DRIVER_ALSA_REGISTERS_H
#define KV_DRIVER_ALSA_REGISTERS_H

#include "alsa/alsa_mixer.h"
#include "alsa/alsa_shadow.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kvalsa {

class AlsaRegisters {
public:
    // Indexes the bindings of an open mixer.
    explicit AlsaRegisters(AlsaMixer& mixer);

    // Under the shadow file's lock; false when the mixer or the file fails.
    bool Read(ShadowFile& shadow, std::uint8_t reg, std::uint8_t& value) const;
    bool Write(ShadowFile& shadow, std::uint8_t reg, std::uint8_t value);

private:
    struct Observation {
        std::uint8_t bits = 0;    // the mapped bits as the mixer holds them
        std::uint8_t mapped = 0;  // which bits have a counterpart
        std::uint32_t fingerprint = 0;
    };
    bool Observe(std::uint8_t reg, Observation& observation) const;
    // The field value to give a shared target: the largest that any field
    // on it asks for, so a switch shared by two channels stays on while
    // either is on, and a mono element follows the louder channel.
    unsigned CombinedField(std::size_t binding, std::uint8_t reg, std::uint8_t value,
                           const std::vector<std::pair<std::uint8_t, std::uint8_t>>& partners) const;

    AlsaMixer& mixer_;
    std::array<std::vector<std::size_t>, kShadowRegisterCount> bindings_;
    std::array<std::vector<std::uint8_t>, kShadowRegisterCount> partners_;
};

}  // namespace kvalsa

#endif
