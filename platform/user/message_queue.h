// Retrieval from the thread's queue, shared by the message functions and
// the test pump.
#pragma once

#include <cstdint>
#include <optional>

#include "windows.h"

namespace kv::user {

// Finds the next message in Windows' order (see message_queue.cpp); with
// `remove` it is taken off the queue.  WM_QUIT only when `withQuit`.
bool Retrieve(MSG *msg, HWND filter, UINT min, UINT max, bool remove, bool withQuit);
// When the next timer falls due or the caret blinks, in host time.
// The next timer or caret blink a retrieval with these filters waits for.
std::optional<uint64_t> NextDeadline(HWND filter = nullptr, UINT min = 0, UINT max = 0);

}  // namespace kv::user
