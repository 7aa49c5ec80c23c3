// Pure conversions between levels, register bytes and auxiliary volume words.
//
// A register keeps its level in the top bits of the byte (a 5-bit level in
// bits 7-3, a 4-bit tone step in bits 7-4, a 2-bit level in bits 7-6) with
// the bits below at 0: the chip's attenuators decode from the top, so a level
// written this way is the whole byte and needs no read-modify-write.
//
// A volume word carries the left channel in its low 16 bits and the right
// channel in the high 16 bits, each as a fraction of 0xFFFF.  A 5-bit level
// therefore sits in bits 15-11 of its half; a non-zero level reads back with
// the 11 bits below filled (0x7FF), so full scale is 0xFFFF as applications
// expect, while 0 stays 0x0000 (silence).  The mono microphone and PC speaker
// words use the left half only and are answered without the fill, exactly as
// applications write them: bits 15-11 for the microphone, 15-14 for the
// two-step speaker.
#ifndef KV_DRIVER_CARD_ENCODING_H
#define KV_DRIVER_CARD_ENCODING_H

#include <cstdint>

namespace korvn {

// 5-bit level <-> register bits 7-3.
constexpr std::uint8_t Level5ToRegister(unsigned level) { return static_cast<std::uint8_t>((level & 31u) << 3); }
constexpr unsigned RegisterToLevel5(std::uint8_t reg) { return reg >> 3; }

// 4-bit tone step <-> register bits 7-4.
constexpr unsigned RegisterToLevel4(std::uint8_t reg) { return reg >> 4; }

// 2-bit level <-> register bits 7-6.
constexpr std::uint8_t Level2ToRegister(unsigned level) { return static_cast<std::uint8_t>((level & 3u) << 6); }
constexpr unsigned RegisterToLevel2(std::uint8_t reg) { return reg >> 6; }

// One 16-bit half of a stereo volume word <-> a 5-bit level.
constexpr std::uint16_t Level5ToVolumeHalf(unsigned level)
{
    level &= 31u;
    return static_cast<std::uint16_t>(level == 0 ? 0u : (level << 11) | 0x7FFu);
}
constexpr unsigned VolumeHalfToLevel5(std::uint16_t half) { return half >> 11; }

// Stereo word <-> both levels.
constexpr std::uint32_t StereoLevelsToWord(unsigned left, unsigned right)
{
    return static_cast<std::uint32_t>(Level5ToVolumeHalf(left)) | (static_cast<std::uint32_t>(Level5ToVolumeHalf(right)) << 16);
}
constexpr unsigned WordToLeftLevel5(std::uint32_t word) { return (word >> 11) & 31u; }
constexpr unsigned WordToRightLevel5(std::uint32_t word) { return word >> 27; }

// Microphone (device 4): register 0x3A bits 7-3 <-> word bits 15-11.
constexpr std::uint32_t MicRegisterToWord(std::uint8_t reg) { return static_cast<std::uint32_t>(reg & 0xF8u) << 8; }
constexpr std::uint8_t MicWordToRegister(std::uint32_t word) { return static_cast<std::uint8_t>((word >> 8) & 0xF8u); }

// PC speaker (device 6): register 0x3B bits 7-6 <-> word bits 15-14.
constexpr std::uint32_t SpeakerRegisterToWord(std::uint8_t reg) { return static_cast<std::uint32_t>(reg & 0xC0u) << 8; }
constexpr std::uint8_t SpeakerWordToRegister(std::uint32_t word) { return static_cast<std::uint8_t>((word >> 8) & 0xC0u); }

}  // namespace korvn

#endif
