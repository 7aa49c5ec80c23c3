// kvalsa.drv's answer to each auxiliary-audio message: the same devices,
// capabilities and register messages as the emulated card's driver, served
// by an ALSA card.
#ifndef KV_DRIVER_ALSA_MESSAGES_H
#define KV_DRIVER_ALSA_MESSAGES_H

#include "alsa/alsa_card.h"
#include "mmsystem.h"

namespace kvalsa {

DWORD AnswerAuxMessage(AlsaCard& card, UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2);

}  // namespace kvalsa

#endif
