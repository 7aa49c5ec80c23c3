// kvalsa.drv: the Korvan 16's auxiliary-audio driver over a real sound card,
// through the ALSA mixer of $KV_ALSA_DEVICE.
#include "alsa/alsa_card.h"
#include "alsa/alsa_messages.h"
#include "mmsystem.h"

namespace {

kvalsa::AlsaCard& Card()
{
    static kvalsa::AlsaCard card;
    return card;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) DWORD APIENTRY auxMessage(UINT device, UINT msg, DWORD_PTR user,
                                                                          DWORD_PTR param1, DWORD_PTR param2)
{
    (void)user;  // the driver keeps no per-client state
    return kvalsa::AnswerAuxMessage(Card(), device, msg, param1, param2);
}
