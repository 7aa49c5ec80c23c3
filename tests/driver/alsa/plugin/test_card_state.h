// The test sound cards' state: a small file that every process opening the
// card maps, so a change made by one process is seen by another, and the
// tests can make the card vanish or one of its controls fail.
#pragma once

#include <cstdint>

namespace kvtest_alsa {

inline constexpr std::uint32_t kStateMagic = 0x4B565443;  // "CTVK"
inline constexpr unsigned kMaxControls = 32;
inline constexpr int kNoFailure = -1;

struct TestCardState {
    std::uint32_t magic;
    std::uint32_t present;     // 0: the card is unplugged
    std::int32_t failControl;  // index of a control whose reads and writes fail, or kNoFailure
    std::uint32_t hidden;  // bit n set: control n is gone from the card
    // Bumped at every change of a control's value; each open handle turns
    // the differences into value events.
    std::uint32_t generation[kMaxControls];
    std::int32_t values[kMaxControls][2];
};

}  // namespace kvtest_alsa
