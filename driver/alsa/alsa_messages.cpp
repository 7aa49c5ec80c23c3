/*
 * Dispatches each auxiliary-audio message to the ALSA card. The device count is answered first,
 * without any check. Any other message not on the known list is refused before the device number
 * is looked at. Each known message then goes to a small helper that checks its pointer or register
 * argument, asks the card, and turns the card's success into an MMRESULT.
 */
#include "alsa/alsa_messages.h"

#include "card/card_devices.h"
#include "card/card_image.h"
#include "card/card_registers.h"

#include <algorithm>
#include <cstring>

namespace kvalsa {

namespace {

// The caller's buffer may sit at any address.
void StoreDword(DWORD_PTR address, DWORD value) { std::memcpy(reinterpret_cast<void*>(address), &value, sizeof value); }

// Gives the set-volume and write-register messages their two possible results: no error when the
// card did it, a general error otherwise.
MMRESULT Reached(bool reached) { return reached ? MMSYSERR_NOERROR : MMSYSERR_ERROR; }

MMRESULT AnswerCaps(AlsaCard& card, UINT device, DWORD_PTR caps, DWORD_PTR size)
{
    if (caps == 0)
        return MMSYSERR_INVALPARAM;
    const AUXCAPSA answer = korvn::CapsForDevice(device, card.InstalledSources());
    // At most the caller's stated size is copied, so a shorter caps structure gets a truncated
    // answer and a size of 0 copies nothing.
    std::memcpy(reinterpret_cast<void*>(caps), &answer, std::min<DWORD_PTR>(size, sizeof answer));
    return MMSYSERR_NOERROR;
}

MMRESULT AnswerGetVolume(AlsaCard& card, UINT device, DWORD_PTR volume)
{
    if (volume == 0)
        return MMSYSERR_INVALPARAM;
    std::uint32_t word = 0;
    if (!card.GetVolume(device, word))
        return MMSYSERR_ERROR;
    StoreDword(volume, word);
    return MMSYSERR_NOERROR;
}

MMRESULT AnswerReadRegister(AlsaCard& card, DWORD_PTR buffer, DWORD_PTR reg)
{
    // A register number from kRegisterCount up is refused before the card is asked, and the byte
    // read is widened to a DWORD when stored.
    if (reg >= korvn::kRegisterCount || buffer == 0)
        return MMSYSERR_INVALPARAM;
    std::uint8_t value = 0;
    if (!card.ReadRegister(static_cast<std::uint8_t>(reg), value))
        return MMSYSERR_ERROR;
    StoreDword(buffer, value);
    return MMSYSERR_NOERROR;
}

MMRESULT AnswerWriteRegister(AlsaCard& card, DWORD_PTR reg, DWORD_PTR value)
{
    if (reg >= korvn::kRegisterCount)
        return MMSYSERR_INVALPARAM;
    // Only the low byte of param2 is written, so a value of 0x1FF writes 0xFF.
    return Reached(card.WriteRegister(static_cast<std::uint8_t>(reg), static_cast<std::uint8_t>(value & 0xFF)));
}

}  // namespace

DWORD AnswerAuxMessage(AlsaCard& card, UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2)
{
    // The devices are the driver's, not the sound card's: the count never
    // changes, so a program that started while the card was away finds it
    // once it is back.
    if (msg == AUXDM_GETNUMDEVS)
        return korvn::kDeviceCount;
    // This check comes before the device check, so an unknown message answers not-supported even
    // with a bad device number.
    if (msg != AUXDM_GETDEVCAPS && msg != AUXDM_GETVOLUME && msg != AUXDM_SETVOLUME &&
        msg != korvn::kMsgReadRegister && msg != korvn::kMsgWriteRegister)
        return MMSYSERR_NOTSUPPORTED;
    if (device >= korvn::kDeviceCount)
        return MMSYSERR_BADDEVICEID;
    switch (msg) {
    case AUXDM_GETDEVCAPS: return AnswerCaps(card, device, param1, param2);
    case AUXDM_GETVOLUME: return AnswerGetVolume(card, device, param1);
    case AUXDM_SETVOLUME: return Reached(card.SetVolume(device, static_cast<std::uint32_t>(param1)));
    case korvn::kMsgReadRegister: return AnswerReadRegister(card, param1, param2);
    // Only the write-register message can land here, since every other message was turned away
    // above.
    default: return AnswerWriteRegister(card, param1, param2);
    }
}

}  // namespace kvalsa
