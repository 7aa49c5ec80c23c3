// The nested message loop shared by boxes, modal dialogs and menus.

#include "user/modal/modal_loop.h"

namespace kv::user {

namespace {
// Nesting count of running RunModalLoop calls; GetMessageA checks it to abort rather than quit.
int depth = 0;
}

int ModalDepth() { return depth; }

bool RunModalLoop(const std::function<bool()> &done, const ModalFilter &filter) {
    struct DepthGuard {
        DepthGuard() { ++depth; }
        ~DepthGuard() { --depth; }
    } guard;
    MSG msg;
    while (!done()) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // GetMessageA already took the WM_QUIT off the queue, so it is posted again with the
            // same code for the enclosing loop to take.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (got < 0) return false;
        if (filter && filter(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

}  // namespace kv::user
