/*
 * Carries mixer register reads and writes, register pairs, switch registers and automatic gain
 * control to the card's driver. Register access goes through auxOutMessage on device 0 with the
 * read and write messages, and each such call sets deviceOk to 1 on success or runs
 * ReportDeviceError on failure, so the pair, switch and gain helpers chain on that flag. Mic and
 * Speaker levels instead travel as mono volume words of fixed devices, converted to and from the
 * byte their register would hold.
 */
#include "core/mixer_device.h"

#include "core/volume_encoding.h"

#include <mmsystem.h>

namespace {

UINT MonoDevice(MixerItem item)
{
    return item == Speaker ? kSpeakerDevice : kMicDevice;
}

bool IsMonoItem(MixerItem item)
{
    return item == Mic || item == Speaker;
}

} // namespace

WORD MixerReadRegister(BYTE reg)
{
    // The driver fills this DWORD through the pointer passed as the first message parameter; only
    // its low word is returned.
    DWORD buffer = 0;
    if (auxOutMessage(kRegisterDevice, AUX_MSG_READ_REGISTER, reinterpret_cast<DWORD_PTR>(&buffer), reg) !=
        MMSYSERR_NOERROR) {
        ReportDeviceError();
        return 0;
    }
    deviceOk = 1;
    return LOWORD(buffer);
}

void MixerWriteRegister(BYTE reg, BYTE value)
{
    if (auxOutMessage(kRegisterDevice, AUX_MSG_WRITE_REGISTER, reg, value) != MMSYSERR_NOERROR) {
        ReportDeviceError();
        return;
    }
    deviceOk = 1;
}

BOOL MixerReadPair(MixerItem item, BYTE *left, BYTE *right)
{
    *left = 0;
    *right = 0;
    if (IsMonoItem(item)) {
        // The mono devices are read without touching deviceOk: a silent
        // microphone or speaker device must not mark the whole card as lost.
        DWORD word = 0;
        if (auxGetVolume(MonoDevice(item), &word) != MMSYSERR_NOERROR)
            return FALSE;
        *left = RegisterImageFromMonoVolume(item, word);
        return TRUE;
    }
    // When the first read fails, the function returns before the second register is read, and both
    // outputs stay 0.
    const BYTE first = static_cast<BYTE>(MixerReadRegister(FirstRegister(item)));
    if (!deviceOk)
        return FALSE;
    const BYTE second = static_cast<BYTE>(MixerReadRegister(SecondRegister(item)));
    if (!deviceOk)
        return FALSE;
    *left = first;
    *right = second;
    return TRUE;
}

void MixerWritePair(MixerItem item, BYTE left, BYTE right)
{
    if (IsMonoItem(item)) {
        auxSetVolume(MonoDevice(item), MonoVolumeFromRegisterImage(left));
        return;
    }
    MixerWriteRegister(FirstRegister(item), left);
    MixerWriteRegister(SecondRegister(item), right);
}

WORD MixerReadSwitches(int n)
{
    // The register is 0x3C + n, so n 0, 1 and 2 address 0x3C, 0x3D and 0x3E.
    return MixerReadRegister(static_cast<BYTE>(kOutputSwitchRegister + n));
}

void MixerWriteSwitches(int n, WORD mask)
{
    // Only the low byte of the mask reaches the register.
    MixerWriteRegister(static_cast<BYTE>(kOutputSwitchRegister + n), LOBYTE(mask));
}

int MixerReadAgc()
{
    return AgcFromRegister(MixerReadRegister(kAgcRegister));
}

void MixerWriteAgc(int on)
{
    MixerWriteRegister(kAgcRegister, AgcRegisterValue(on));
}

void MixerSetMicOutput(int on)
{
    const WORD switches = MixerReadRegister(kOutputSwitchRegister);
    // Without the card's current switches a write would clear every other
    // output switch, so a failed read leaves the register alone.
    if (!deviceOk)
        return;
    MixerWriteRegister(kOutputSwitchRegister, WithMicOutput(switches, on));
}
