// The one nested message loop of the window system.  Message boxes, modal
// dialogs and menu tracking all run it: it serves every window of the
// program (painting, timers, posted messages and input to windows the modal
// state leaves enabled keep working), ends when its owner says so, and hands
// a WM_QUIT on to the loop outside it.  Internal to the platform library.
#pragma once

#include <functional>

#include "windows.h"

namespace kv::user {

// What a modal state makes of one message before it is dispatched: true
// when it consumed the message (it is then not dispatched).
using ModalFilter = std::function<bool(MSG &)>;

// Runs until `done()` is true (checked before each retrieval) or a WM_QUIT
// is taken; the quit is posted again for the outer loop, and the result is
// false then.  `filter` sees each message first.
bool RunModalLoop(const std::function<bool()> &done, const ModalFilter &filter = {});

// How many modal loops are running now (0 in the program's own loop).
int ModalDepth();

}  // namespace kv::user
