// The system icons (IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK,
// IDI_APPLICATION) drawn as simple shapes of our own, 32 x 32 pixels.
// Internal to the platform library.
#pragma once

#include "windows.h"

namespace kv::user {

constexpr int kIconSize = 32;

// Draws `icon` with its top-left corner at (x, y); false for an icon that
// is not a system icon (nothing is drawn).
bool DrawSystemIcon(HDC dc, int x, int y, HICON icon);

}  // namespace kv::user
