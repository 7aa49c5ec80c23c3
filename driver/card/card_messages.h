// The driver's answer to each auxiliary-audio message, over a card image
// that the caller holds locked.  Every message is logged.
#ifndef KV_DRIVER_CARD_MESSAGES_H
#define KV_DRIVER_CARD_MESSAGES_H

#include "card/card_image.h"
#include "mmsystem.h"

namespace korvn {

DWORD AnswerAuxMessage(CardImage& card, UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2);

// The answer when the card's state cannot be used (missing and not
// creatable, corrupt, foreign).  The driver still describes itself: seven
// devices, every source installed, arguments checked as usual; but every
// volume and register exchange fails, and nothing is logged.
DWORD AnswerWithoutCard(UINT device, UINT msg, DWORD_PTR param1, DWORD_PTR param2);

}  // namespace korvn

#endif
