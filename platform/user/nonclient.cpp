// The non-client area of top-level windows.

#include "user/nonclient.h"

namespace kv::user {

HMENU MenuOf(const Window *w) {
    if (w == nullptr || !w->IsTopLevel() || (w->style & WS_CHILD)) return nullptr;
    return reinterpret_cast<HMENU>(w->id);
}

void FrameChanged(Window *w) {
    if (w == nullptr) return;
    InvalidateWhole(w, true);
}

}  // namespace kv::user
