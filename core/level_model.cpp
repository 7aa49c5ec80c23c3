/* Slider levels: moves from the user, the digit keys, and the card's levels
 * read back into the sliders. */
#include "core/mixer_model.h"

#include "app/shell_state.h"
#include "controls/slider.h"
#include "core/mixer_device.h"

namespace {

/* levels index of a slider, or -1 for a window that is not one of ours. */
int LevelIndex(HWND slider)
{
    const int i = GetDlgCtrlID(slider) - kFirstSliderId;
    return i >= 0 && i < kSliderCount ? i : -1;
}

/* The microphone's output switch follows its level: 0 disconnects it, any
 * other level connects it.  The model's copy of the switch register keeps
 * the bit the card now holds, so that a later click on another output
 * switch writes it back unchanged; the check box catches up at the next
 * refresh. */
void FollowMicOutput(int level)
{
    const int on = level != 0;
    MixerSetMicOutput(on);
    if (!deviceOk)
        return;
    outputSwitchMask = on ? static_cast<WORD>(outputSwitchMask | kMicOutputBit)
                          : static_cast<WORD>(outputSwitchMask & ~kMicOutputBit);
}

/* With the lock on, both sliders of a stereo pair show the moved level. */
void MovePartner(int i)
{
    const int partner = (i % 2 == 1) ? i - 1 : i + 1;
    SliderSetPos(sliderWindows[i], levels[i], TRUE);
    levels[partner] = levels[i];
    SliderSetPos(sliderWindows[partner], levels[partner], TRUE);
}

BYTE RegisterField(int level, int shift)
{
    return static_cast<BYTE>((level << shift) & 0xFF);
}

} // namespace

void LevelChanged(HWND slider, int code, int position)
{
    if (code != SB_THUMBTRACK)
        return;
    const int i = LevelIndex(slider);
    if (i < 0)
        return;
    levels[i] = position;
    if (i == kMicLevel) {
        FollowMicOutput(levels[i]);
        WriteLevelItem(Mic);
        return;
    }
    if (i == kSpeakerLevel) {
        WriteLevelItem(Speaker);
        return;
    }
    if (SliderLock)
        MovePartner(i);
    WriteLevelItem(i / 2);
}

void WriteLevelItem(int k)
{
    switch (k) {
    case Voice:
    case Midi:
    case Cd:
    case Line:
    case Master:
        MixerWriteVolume(static_cast<MixerItem>(k), levels[2 * k], levels[2 * k + 1]);
        break;
    case Treble:
    case Bass:
        MixerWritePair(static_cast<MixerItem>(k), RegisterField(levels[2 * k], 4), RegisterField(levels[2 * k + 1], 4));
        break;
    case Mic:
        MixerWritePair(Mic, RegisterField(levels[kMicLevel], 3), 0);
        break;
    case Speaker:
        MixerWritePair(Speaker, RegisterField(levels[kSpeakerLevel], 6), 0);
        break;
    default:
        break;
    }
}

BOOL ReadLevelItem(int k)
{
    if (k < 0 || k >= kSourceItemCount || SourceDeviceTable[k] == -1)
        return TRUE;
    const MixerItem item = static_cast<MixerItem>(k);
    if (k <= Master) {
        int left = 0;
        int right = 0;
        const BOOL read = MixerReadVolume(item, &left, &right);
        if (!deviceOk)
            return FALSE;
        if (read) {
            levels[2 * k] = left;
            levels[2 * k + 1] = right;
        }
        return TRUE;
    }
    BYTE left = 0;
    BYTE right = 0;
    const BOOL carried = MixerReadPair(item, &left, &right);
    if (!deviceOk)
        return FALSE;
    if (!carried)
        return TRUE;
    switch (item) {
    case Treble:
    case Bass:
        levels[2 * k] = (left >> 4) & 0x0F;
        levels[2 * k + 1] = right >> 4;
        break;
    case Mic:
        levels[kMicLevel] = (left >> 3) & 0x1F;
        break;
    default:
        levels[kSpeakerLevel] = (left >> 6) & 0x03;
        break;
    }
    return TRUE;
}

void RefreshLevels()
{
    // Until every item has been read the sliders stay as they are, so a
    // card lost half way shows no half-refreshed panel.
    for (int k = 0; k < kSourceItemCount; ++k)
        if (!ReadLevelItem(k))
            return;
    for (int j = 0; j < kSliderCount; ++j)
        SliderSetPos(sliderWindows[j], levels[j], TRUE);
}

void LevelKey(UINT command)
{
    if (command < kFirstLevelKeyCommand || command > kLastLevelKeyCommand)
        return;
    const HWND focus = GetFocus();
    if (focus == nullptr)
        return;
    char className[64] = "";
    GetClassNameA(focus, className, sizeof className);
    if (ClassNameStartsWith(className, SLIDER_CLASS_NAME, 8) != 0)
        return;
    const int i = LevelIndex(focus);
    if (i < 0)
        return;
    const unsigned tenths = command - kFirstLevelKeyCommand;
    const LONG position = static_cast<LONG>(static_cast<unsigned>(LevelRangeTable[i]) * tenths / 10);
    SliderSetPos(focus, position, TRUE);
    LevelChanged(focus, SB_THUMBTRACK, position);
}
