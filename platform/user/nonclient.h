// The non-client area of top-level windows: the host's frame insets and the
// menu bar, between a window's outer rectangle and its client area.
// Internal to the platform library.
#pragma once

#include "user/user_internal.h"

namespace kv::user {

// The menu of a top-level window (held in Window::id), or null.
HMENU MenuOf(const Window *w);

// Recomputes the client area after the menu or the frame changed (SetMenu,
// DrawMenuBar), keeping the outer rectangle, and repaints the frame.
void FrameChanged(Window *w);

}  // namespace kv::user
