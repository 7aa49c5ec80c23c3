#include "test_card_layouts.h"

#include <cstring>
#include <cstdint>

namespace kvtest_alsa {

namespace {

constexpr const char* kCaptureSources[] = {"Mic", "CD", "Video", "Aux", "Line", "Mix"};

using enum ControlType;

// Every volume has a dB scale but Synth's, which is plain steps; Beep has
// fewer steps than the panel has levels; Line is mono, one volume and one
// switch for both of the card's channels; the recording inputs are an exclusive capture source, except
// Synth's, which has capture switches of its own.
constexpr TestControl kCodec[] = {
    {"Master Playback Volume", Integer, 2, 0, 63, -9450, 150, 50, nullptr, 0},
    {"Master Playback Switch", Boolean, 2, 0, 1, 0, 0, 1, nullptr, 0},
    {"PCM Playback Volume", Integer, 2, 0, 31, -3450, 150, 23, nullptr, 0},
    {"Synth Playback Volume", Integer, 2, 0, 100, 0, 0, 80, nullptr, 0},
    {"Synth Capture Switch", Boolean, 2, 0, 1, 0, 0, 0, nullptr, 0},
    {"CD Playback Volume", Integer, 2, 0, 31, -3450, 150, 23, nullptr, 0},
    {"CD Playback Switch", Boolean, 2, 0, 1, 0, 0, 1, nullptr, 0},
    {"Line Playback Volume", Integer, 1, 0, 31, -3450, 150, 23, nullptr, 0},
    {"Line Playback Switch", Boolean, 1, 0, 1, 0, 0, 1, nullptr, 0},
    {"Mic Playback Volume", Integer, 1, 0, 31, -3450, 150, 0, nullptr, 0},
    {"Mic Playback Switch", Boolean, 1, 0, 1, 0, 0, 0, nullptr, 0},
    {"Beep Playback Volume", Integer, 1, 0, 15, -4500, 300, 8, nullptr, 0},
    {"Capture Source", Enumerated, 2, 0, 5, 0, 0, 0, kCaptureSources, 6},
    {"Capture Volume", Integer, 2, 0, 15, 0, 150, 0, nullptr, 0},
    {"Tone Control - Bass", Integer, 2, 0, 15, -1050, 150, 7, nullptr, 0},
    {"Tone Control - Treble", Integer, 2, 0, 15, -1050, 150, 7, nullptr, 0},
};

constexpr TestControl kMasterOnly[] = {
    {"Master Playback Volume", Integer, 2, 0, 31, -4650, 150, 24, nullptr, 0},
    {"Master Playback Switch", Boolean, 2, 0, 1, 0, 0, 1, nullptr, 0},
};

}  // namespace

std::span<const TestControl> LayoutNamed(const char* name)
{
    if (name != nullptr && std::strcmp(name, "master") == 0)
        return kMasterOnly;
    return kCodec;
}

void InitialiseState(TestCardState& state, std::span<const TestControl> controls)
{
    state = TestCardState{};
    state.magic = kStateMagic;
    state.present = 1;
    state.failControl = kNoFailure;
    for (unsigned i = 0; i < controls.size(); ++i)
        state.values[i][0] = state.values[i][1] = static_cast<std::int32_t>(controls[i].initial);
}

}  // namespace kvtest_alsa
