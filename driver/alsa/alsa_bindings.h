// Which bits of the card's mixer registers have a counterpart on an ALSA
// mixer: a field of a register stands for one capability of the element of
// a role, on one channel or on all of them.  Bits without a field are kept in
// the shadow register file only.
#ifndef KV_DRIVER_ALSA_BINDINGS_H
#define KV_DRIVER_ALSA_BINDINGS_H

#include "alsa/alsa_elements.h"

#include <cstdint>
#include <span>

namespace kvalsa {

enum class Capability { PlaybackVolume, CaptureVolume, PlaybackSwitch, CaptureSwitch };
enum class Channel { Left, Right, All };

struct Binding {
    std::uint8_t reg;
    std::uint8_t shift;  // lowest bit of the field
    std::uint8_t bits;   // width of the field: a level of 0 to 2^bits - 1
    Role role;
    Capability capability;
    Channel channel;

    std::uint8_t Mask() const { return static_cast<std::uint8_t>(((1u << bits) - 1u) << shift); }
    unsigned MaxValue() const { return (1u << bits) - 1u; }
    unsigned FieldOf(std::uint8_t value) const { return (value >> shift) & MaxValue(); }
};

// Every field of the card's registers that ALSA can serve.
std::span<const Binding> AllBindings();

}  // namespace kvalsa

#endif
