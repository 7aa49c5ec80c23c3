/*
 * Ends any capture or mode by sending WM_CANCELMODE to the capture window, else the active one, if
 * it still exists.
 */
#include "user/modal.h"

#include "user/user_internal.h"

namespace kv::user {

void CancelModesForModalBox() {
    State &s = S();
    HWND target = s.capture != nullptr ? s.capture : s.active;
    if (target != nullptr && Find(target) != nullptr) Send(target, WM_CANCELMODE, 0, 0);
}

}  // namespace kv::user
