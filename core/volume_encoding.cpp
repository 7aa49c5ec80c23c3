/*
 * Pure bit conversions between the model's levels or register bytes and the driver's volume words
 * and register values, with no device calls and no shared state.
 */
#include "core/volume_encoding.h"

namespace {

constexpr int kMaxStereoLevel = 31;
constexpr DWORD kLevelShift = 11;
constexpr DWORD kLowFill = 0x7FF;

DWORD EncodeChannel(int level)
{
    if (level <= 0)
        return 0;
    if (level > kMaxStereoLevel)
        level = kMaxStereoLevel;
    // Level 31 gives (31 << 11) | 0x7FF = 0xFFFF and level 1 gives 0x0FFF; levels above 31 are
    // clamped, so the result fits in 16 bits.
    return (static_cast<DWORD>(level) << kLevelShift) | kLowFill;
}

} // namespace

BYTE FirstRegister(MixerItem item)
{
    return static_cast<BYTE>(PairRegisterTable[item]);
}

BYTE SecondRegister(MixerItem item)
{
    return static_cast<BYTE>(FirstRegister(item) + 1);
}

DWORD EncodeStereoVolume(int left, int right)
{
    return (EncodeChannel(right) << 16) | EncodeChannel(left);
}

StereoLevels DecodeStereoVolume(DWORD word)
{
    // Left comes from bits 15-11 and right from bits 31-27; the filled low bits are ignored.
    return {static_cast<int>((word >> kLevelShift) & 31), static_cast<int>(word >> 27)};
}

DWORD MonoVolumeFromRegisterImage(BYTE image)
{
    return static_cast<DWORD>(image) << 8;
}

BYTE RegisterImageFromMonoVolume(MixerItem item, DWORD word)
{
    // Keeps the top five bits of the left half for Mic, the top two for Speaker, then shifts them
    // down to a register byte: word 0xFFFF for Speaker gives 0xC0.
    const DWORD field = item == Speaker ? 0xC000 : 0xF800;
    return static_cast<BYTE>((word & field) >> 8);
}

BYTE AgcRegisterValue(int on)
{
    return on ? 0x00 : 0x01;
}

int AgcFromRegister(WORD value)
{
    return (value & 0x01) == 0 ? 1 : 0;
}

BYTE WithMicOutput(WORD switches, int on)
{
    const WORD value = on ? (switches | kMicOutputBit) : (switches & ~kMicOutputBit);
    return static_cast<BYTE>(value & 0xFF);
}
