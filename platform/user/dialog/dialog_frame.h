// The outer size of a dialog for the client size its template gives.
// Internal to the platform library.
#pragma once

#include "windows.h"

namespace kv::user {

// Frames have no insets on this window system yet and dialog menus are not
// loaded, so the outer size is the client size; this is the one place to
// add the frame when windows get one.
inline SIZE OuterSizeForClient(DWORD /*style*/, DWORD /*exStyle*/, bool /*hasMenu*/, SIZE client) {
    return client;
}

}  // namespace kv::user
