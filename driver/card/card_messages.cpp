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

// Every answer below takes the card as a pointer: null when its state cannot
// be used.  The driver still knows what it is then (its devices and their
// capabilities), but it cannot reach the card, and it has no log to write.
void Log(CardImage* card, LogOp op, std::uint32_t target, std::uint32_t value, MMRESULT result)
{
    if (card != nullptr)
        AppendLog(*card, op, target, value, result);
}

// The card is present but may be told to stay silent: these faults hit the
// volume and register exchanges only.  Without a usable state every such
// exchange fails, until the state is recreated.
MMRESULT TakeFault(CardImage* card)
{
    if (card == nullptr || card->unplugged)
        return MMSYSERR_ERROR;
    if (card->failNext > 0) {
        --card->failNext;
        return MMSYSERR_ERROR;
    }
    return MMSYSERR_NOERROR;
}

MMRESULT CheckDevice(UINT device) { return device < kDeviceCount ? MMSYSERR_NOERROR : MMSYSERR_BADDEVICEID; }

MMRESULT AnswerCaps(CardImage* card, UINT device, DWORD_PTR caps, DWORD_PTR size)
{
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR && caps == 0)
        result = MMSYSERR_INVALPARAM;
    if (result == MMSYSERR_NOERROR) {
        // A state that cannot be read holds no configuration: every source
        // is reported, so that no source looks uninstalled for that reason.
        const std::uint32_t installed = card != nullptr ? card->installedSources : kAllSources;
        const AUXCAPSA answer = CapsForDevice(device, installed);
        std::memcpy(reinterpret_cast<void*>(caps), &answer, std::min<DWORD_PTR>(size, sizeof answer));
    }
    Log(card, LogOp::Caps, Clamp32(device), 0, result);
    return result;
}

MMRESULT AnswerGetVolume(CardImage* card, UINT device, DWORD_PTR volume)
{
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR && volume == 0)
        result = MMSYSERR_INVALPARAM;
    if (result == MMSYSERR_NOERROR)
        result = TakeFault(card);
    DWORD word = 0;
    if (result == MMSYSERR_NOERROR) {
        word = ReadVolumeWord(card->registers, device);
        StoreDword(volume, word);
    }
    Log(card, LogOp::GetVolume, Clamp32(device), word, result);
    return result;
}

MMRESULT AnswerSetVolume(CardImage* card, UINT device, DWORD_PTR volume)
{
    const auto word = static_cast<DWORD>(volume);
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR)
        result = TakeFault(card);
    if (result == MMSYSERR_NOERROR)
        WriteVolumeWord(card->registers, device, word);
    Log(card, LogOp::SetVolume, Clamp32(device), word, result);
    return result;
}

MMRESULT AnswerReadRegister(CardImage* card, UINT device, DWORD_PTR buffer, DWORD_PTR reg)
{
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR && (reg >= kRegisterCount || buffer == 0))
        result = MMSYSERR_INVALPARAM;
    if (result == MMSYSERR_NOERROR)
        result = TakeFault(card);
    DWORD value = 0;
    if (result == MMSYSERR_NOERROR) {
        value = card->registers[reg];
        StoreDword(buffer, value);
    }
    Log(card, LogOp::ReadRegister, Clamp32(reg), value, result);
    return result;
}

MMRESULT AnswerWriteRegister(CardImage* card, UINT device, DWORD_PTR reg, DWORD_PTR value)
{
    const auto byte = static_cast<std::uint8_t>(value & 0xFF);
    MMRESULT result = CheckDevice(device);
    if (result == MMSYSERR_NOERROR && reg >= kRegisterCount)
        result = MMSYSERR_INVALPARAM;
    if (result == MMSYSERR_NOERROR)
        result = TakeFault(card);
    if (result == MMSYSERR_NOERROR)
        card->registers[reg] = byte;
    Log(card, LogOp::WriteRegister, Clamp32(reg), byte, result);
    return result;
}

DWORD Answer(CardImage* card, UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2)
{
    switch (msg) {
    case AUXDM_GETNUMDEVS:
        // The devices are the driver's, not the card state's: the count
        // never changes, so a program that loaded the driver while the
        // state was broken finds the card once the state is mended.
        Log(card, LogOp::NumDevs, 0, kDeviceCount, MMSYSERR_NOERROR);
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
        Log(card, LogOp::Other, Clamp32(device), msg, MMSYSERR_NOTSUPPORTED);
        return MMSYSERR_NOTSUPPORTED;
    }
}

}  // namespace

DWORD AnswerAuxMessage(CardImage& card, UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2)
{
    return Answer(&card, device, msg, param1, param2);
}

DWORD AnswerWithoutCard(UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2)
{
    return Answer(nullptr, device, msg, param1, param2);
}

}  // namespace korvn
