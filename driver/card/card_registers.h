// Register numbers of the card's mixer chip.  Every stereo pair is the left
// register at an even number and the right one just above it.
#ifndef KV_DRIVER_CARD_REGISTERS_H
#define KV_DRIVER_CARD_REGISTERS_H

#include <cstdint>

namespace korvn {

inline constexpr std::uint8_t kRegMaster = 0x30;
inline constexpr std::uint8_t kRegVoice = 0x32;
inline constexpr std::uint8_t kRegMidi = 0x34;
inline constexpr std::uint8_t kRegCd = 0x36;
inline constexpr std::uint8_t kRegLine = 0x38;
inline constexpr std::uint8_t kRegMic = 0x3A;
inline constexpr std::uint8_t kRegSpeaker = 0x3B;
inline constexpr std::uint8_t kRegOutputSwitches = 0x3C;
inline constexpr std::uint8_t kRegLeftInputSwitches = 0x3D;
inline constexpr std::uint8_t kRegRightInputSwitches = 0x3E;
inline constexpr std::uint8_t kRegInputGain = 0x3F;
inline constexpr std::uint8_t kRegOutputGain = 0x41;
inline constexpr std::uint8_t kRegAgc = 0x43;  // bit 0 set: AGC off
inline constexpr std::uint8_t kRegTreble = 0x44;
inline constexpr std::uint8_t kRegBass = 0x46;

// The two driver-private messages of device 0.
inline constexpr unsigned kMsgReadRegister = 0x4000;
inline constexpr unsigned kMsgWriteRegister = 0x4001;

}  // namespace korvn

#endif
