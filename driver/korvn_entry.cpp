// korvn.drv: the Korvan 16's auxiliary-audio driver.  The card itself is the
// shared state file; this module answers each message against it.
#include "card/card_file.h"
#include "card/card_path.h"
#include "card/card_messages.h"
#include "mmsystem.h"

#include <mutex>
#include <string>

namespace {

// The open state file of this process.  The path is looked up again at
// every exchange, so a change of $KV_CARD, or a file recreated by
// `kvcard reset`, is followed without reloading the driver.
class DriverCard {
public:
    // Runs fn on the locked card; false, without running it, when the
    // state cannot be used.
    template <class Fn>
    bool Exchange(Fn&& fn)
    {
        std::lock_guard guard(mutex_);
        korvn::ResolveCardStatePath(wanted_);
        if ((!file_.IsOpen() || file_.Path() != wanted_) && !file_.Open(wanted_).Ok())
            return false;
        korvn::CardStatus status = file_.Exchange(fn);
        if (status.fault == korvn::CardFault::Replaced && file_.Open(wanted_).Ok())
            status = file_.Exchange(fn);
        // A broken file is dropped, so that the next exchange finds the one
        // that mends it.
        if (!status.Ok())
            file_.Close();
        return status.Ok();
    }

private:
    std::mutex mutex_;
    std::string wanted_;
    korvn::CardFile file_;
};

DriverCard& Card()
{
    static DriverCard card;
    return card;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) DWORD APIENTRY auxMessage(UINT device, UINT msg, DWORD_PTR user,
                                                                          DWORD_PTR param1, DWORD_PTR param2)
{
    (void)user;  // the card keeps no per-client state
    DWORD answer = 0;
    const bool reached = Card().Exchange(
        [&](korvn::CardImage& card) { answer = korvn::AnswerAuxMessage(card, device, msg, param1, param2); });
    if (!reached)
        answer = korvn::AnswerWithoutCard(device, msg, param1, param2);
    return answer;
}
