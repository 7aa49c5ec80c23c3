// The headless presentation of message boxes and beeps: a record that tests
// read back.
#pragma once

namespace kv::user {

// Forgets every recorded box and beep and removes the test hook.
void ResetMessageBoxRecord();

} // namespace kv::user
