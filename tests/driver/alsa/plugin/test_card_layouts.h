// The controls of the two test cards, named as a kernel driver names them.
#pragma once

#include "test_card_state.h"

#include <span>

namespace kvtest_alsa {

enum class ControlType { Integer, Boolean, Enumerated };

struct TestControl {
    const char* name;
    ControlType type;
    unsigned channels;
    long min;
    long max;
    // dB scale in hundredths of a dB: the value at min and the step; no
    // scale when dbStep is 0.
    long dbMin;
    long dbStep;
    long initial;
    const char* const* items;  // enumerated controls
    unsigned itemCount;
};

// "codec": a typical AC'97-like codec.  "master": one Master control only.
std::span<const TestControl> LayoutNamed(const char* name);

// A card just plugged in: present, no failure, every control at its
// initial value.
void InitialiseState(TestCardState& state, std::span<const TestControl> controls);

}  // namespace kvtest_alsa
