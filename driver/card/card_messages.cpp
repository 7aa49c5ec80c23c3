#include "card/card_messages.h"

#include "card/card_devices.h"
#include "card/card_log.h"
#include "card/card_registers.h"
#include "card/card_volume.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace korvn {

namespace {

std::uint32_t Clamp32(DWORD_PTR value)
{
    return static_cast<std::uint32_t>(std::min<DWORD_PTR>(value, std::numeric_limits<std::uint32_t>::max()));
}

// The caller's buffer may sit at any address.
void StoreDword(DWORD_PTR address, DWORD value) { std::memcpy(reinterpret_cast<void*>(address), &value, sizeof value); }

// The card is present but may be told to stay silent: these faults hit the
// volume and register exchanges only.
MMRESULT TakeFault(CardImage& card)
{
    if (card.unplugged)
        return MMSYSERR_ERROR;
    if (card.failNext > 0) {
        --card.failNext;
        return MMSYSERR_ERROR;
    }
    return MMSYSERR_NOERROR;
}

MMRESULT CheckDevice(UINT device) { return device < kDeviceCount ? MMSYSERR_NOERROR : MMSYSERR_BADDEVICEID; }

MMRESULT AnswerCaps(CardImage& card, UINT device, DWORD_PTR caps, DWORD_PTR size)
{
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR && caps == 0)
        result = MMSYSERR_INVALPARAM;
    if (result == MMSYSERR_NOERROR) {
        const AUXCAPSA answer = CapsForDevice(device, card.installedSources);
        std::memcpy(reinterpret_cast<void*>(caps), &answer, std::min<DWORD_PTR>(size, sizeof answer));
    }
    AppendLog(card, LogOp::Caps, Clamp32(device), 0, result);
    return result;
}

MMRESULT AnswerGetVolume(CardImage& card, UINT device, DWORD_PTR volume)
{
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR && volume == 0)
        result = MMSYSERR_INVALPARAM;
    if (result == MMSYSERR_NOERROR)
        result = TakeFault(card);
    DWORD word = 0;
    if (result == MMSYSERR_NOERROR) {
        word = ReadVolumeWord(card.registers, device);
        StoreDword(volume, word);
    }
    AppendLog(card, LogOp::GetVolume, Clamp32(device), word, result);
    return result;
}

MMRESULT AnswerSetVolume(CardImage& card, UINT device, DWORD_PTR volume)
{
    const auto word = static_cast<DWORD>(volume);
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR)
        result = TakeFault(card);
    if (result == MMSYSERR_NOERROR)
        WriteVolumeWord(card.registers, device, word);
    AppendLog(card, LogOp::SetVolume, Clamp32(device), word, result);
    return result;
}

MMRESULT AnswerReadRegister(CardImage& card, UINT device, DWORD_PTR buffer, DWORD_PTR reg)
{
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR && (reg >= kRegisterCount || buffer == 0))
        result = MMSYSERR_INVALPARAM;
    if (result == MMSYSERR_NOERROR)
        result = TakeFault(card);
    DWORD value = 0;
    if (result == MMSYSERR_NOERROR) {
        value = card.registers[reg];
        StoreDword(buffer, value);
    }
    AppendLog(card, LogOp::ReadRegister, Clamp32(reg), value, result);
    return result;
}

MMRESULT AnswerWriteRegister(CardImage& card, UINT device, DWORD_PTR reg, DWORD_PTR value)
{
    const auto byte = static_cast<std::uint8_t>(value & 0xFF);
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR && reg >= kRegisterCount)
        result = MMSYSERR_INVALPARAM;
    if (result == MMSYSERR_NOERROR)
        result = TakeFault(card);
    if (result == MMSYSERR_NOERROR)
        card.registers[reg] = byte;
    AppendLog(card, LogOp::WriteRegister, Clamp32(reg), byte, result);
    return result;
}

}  // namespace

DWORD AnswerAuxMessage(CardImage& card, UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2)
{
    switch (msg) {
    case AUXDM_GETNUMDEVS:
        AppendLog(card, LogOp::NumDevs, 0, kDeviceCount, MMSYSERR_NOERROR);
        return kDeviceCount;
    case AUXDM_GETDEVCAPS:
        return AnswerCaps(card, device, param1, param2);
    case AUXDM_GETVOLUME:
        return AnswerGetVolume(card, device, param1);
    case AUXDM_SETVOLUME:
        return AnswerSetVolume(card, device, param1);
    case kMsgReadRegister:
        return AnswerReadRegister(card, device, param1, param2);
    case kMsgWriteRegister:
        return AnswerWriteRegister(card, device, param1, param2);
    default:
        AppendLog(card, LogOp::Other, Clamp32(device), msg, MMSYSERR_NOTSUPPORTED);
        return MMSYSERR_NOTSUPPORTED;
    }
}

DWORD AnswerWithoutCard(UINT msg)
{
    switch (msg) {
    case AUXDM_GETNUMDEVS:
        return 0;
    case AUXDM_GETDEVCAPS:
    case AUXDM_GETVOLUME:
    case AUXDM_SETVOLUME:
    case kMsgReadRegister:
    case kMsgWriteRegister:
        return MMSYSERR_ERROR;
    default:
        return MMSYSERR_NOTSUPPORTED;
    }
}

}  // namespace korvn
