#include "alsa/alsa_bindings.h"

#include "card/card_registers.h"

namespace kvalsa {

namespace {

using enum Role;
using enum Capability;
using enum Channel;
using namespace korvn;

// Volumes keep their level in the top bits of their register, as the card
// does: 5 bits from bit 3, the PC speaker's 2 bits and the gains' from bit 6,
// tone steps from bit 4.  The switch registers have one bit per source and
// channel; the recording inputs are the capture switches of each source's
// left channel into the left input and right into right (the crossed ones,
// CD right into the left input and so on, have no ALSA counterpart).
constexpr Binding kBindings[] = {
    {kRegMaster, 3, 5, Master, PlaybackVolume, Left},
    {kRegMaster + 1, 3, 5, Master, PlaybackVolume, Right},
    {kRegVoice, 3, 5, Voice, PlaybackVolume, Left},
    {kRegVoice + 1, 3, 5, Voice, PlaybackVolume, Right},
    {kRegMidi, 3, 5, Midi, PlaybackVolume, Left},
    {kRegMidi + 1, 3, 5, Midi, PlaybackVolume, Right},
    {kRegCd, 3, 5, Cd, PlaybackVolume, Left},
    {kRegCd + 1, 3, 5, Cd, PlaybackVolume, Right},
    {kRegLine, 3, 5, Line, PlaybackVolume, Left},
    {kRegLine + 1, 3, 5, Line, PlaybackVolume, Right},
    {kRegMic, 3, 5, Mic, PlaybackVolume, All},
    {kRegSpeaker, 6, 2, Speaker, PlaybackVolume, All},
    {kRegOutputSwitches, 0, 1, Mic, PlaybackSwitch, All},
    {kRegOutputSwitches, 1, 1, Cd, PlaybackSwitch, Right},
    {kRegOutputSwitches, 2, 1, Cd, PlaybackSwitch, Left},
    {kRegOutputSwitches, 3, 1, Line, PlaybackSwitch, Right},
    {kRegOutputSwitches, 4, 1, Line, PlaybackSwitch, Left},
    {kRegLeftInputSwitches, 0, 1, Mic, CaptureSwitch, Left},
    {kRegLeftInputSwitches, 2, 1, Cd, CaptureSwitch, Left},
    {kRegLeftInputSwitches, 4, 1, Line, CaptureSwitch, Left},
    {kRegLeftInputSwitches, 6, 1, Midi, CaptureSwitch, Left},
    {kRegRightInputSwitches, 0, 1, Mic, CaptureSwitch, Right},
    {kRegRightInputSwitches, 1, 1, Cd, CaptureSwitch, Right},
    {kRegRightInputSwitches, 3, 1, Line, CaptureSwitch, Right},
    {kRegRightInputSwitches, 5, 1, Midi, CaptureSwitch, Right},
    {kRegInputGain, 6, 2, Gain, CaptureVolume, Left},
    {kRegInputGain + 1, 6, 2, Gain, CaptureVolume, Right},
    {kRegTreble, 4, 4, Treble, PlaybackVolume, Left},
    {kRegTreble + 1, 4, 4, Treble, PlaybackVolume, Right},
    {kRegBass, 4, 4, Bass, PlaybackVolume, Left},
    {kRegBass + 1, 4, 4, Bass, PlaybackVolume, Right},
};

}  // namespace

std::span<const Binding> AllBindings() { return kBindings; }

}  // namespace kvalsa
