/* The switch check boxes: the output row of the main window, the two input
 * rows and the automatic gain control of the Recording Control dialog. */
#include "core/mixer_model.h"

#include "app/shell_state.h"
#include "controls/checkbox.h"
#include "core/mixer_device.h"

namespace {

// Offsets n given to MixerReadSwitches and MixerWriteSwitches, which address register 0x3C + n.
constexpr int kOutputRegisterIndex = 0;
constexpr int kLeftInputRegisterIndex = 1;
constexpr int kRightInputRegisterIndex = 2;

/* Writes switch register n from the model's mask with bit j changed, and
 * keeps the new mask once the card has taken it. */
void ChangeSwitch(WORD &mask, int n, int bits, int j, int state)
{
    // An index outside the row, such as an id not in 139-143 or an input index not in 0-6, is
    // ignored with no card write.
    if (j < 0 || j >= bits)
        return;
    // Clears then sets bit j of the model's copy: mask 0x05, j 1, state 1 gives (0x05 & 0xFD) |
    // 0x02 = 0x07, and the clear mask also drops any bit above bit 7.
    WORD changed = static_cast<WORD>(mask & SwitchClearTable[j]);
    if (state != 0)
        changed = static_cast<WORD>(changed | SwitchBitTable[j]);
    MixerWriteSwitches(n, changed);
    // A failed write leaves the model's mask unchanged.
    if (deviceOk)
        mask = changed;
}

void RefreshSwitchRow(WORD &mask, int n, int firstId)
{
    // On a failed read neither the mask nor the check boxes change.
    const WORD value = MixerReadSwitches(n);
    if (!deviceOk)
        return;
    mask = value;
    ShowSwitchMask(firstId, value);
}

bool IsOutputSwitch(int id)
{
    return id >= kFirstOutputSwitchId && id < kFirstOutputSwitchId + kOutputSwitchCount;
}

} // namespace

void SetOutputSwitch(int id, int state)
{
    ChangeSwitch(outputSwitchMask, kOutputRegisterIndex, kOutputSwitchCount, id - kFirstOutputSwitchId, state);
}

void SetLeftInputSwitch(int j, int state)
{
    ChangeSwitch(leftInputMask, kLeftInputRegisterIndex, kInputSwitchCount, j, state);
}

void SetRightInputSwitch(int j, int state)
{
    ChangeSwitch(rightInputMask, kRightInputRegisterIndex, kInputSwitchCount, j, state);
}

void SetAgc(int state)
{
    MixerWriteAgc(state);
    // Any non-zero state is stored as 1, and only after the card took the write.
    if (deviceOk)
        agcOn = state != 0 ? 1 : 0;
}

void RefreshOutputSwitches()
{
    RefreshSwitchRow(outputSwitchMask, kOutputRegisterIndex, kFirstOutputSwitchId);
}

void RefreshLeftInputSwitches()
{
    RefreshSwitchRow(leftInputMask, kLeftInputRegisterIndex, kFirstLeftInputId);
}

void RefreshRightInputSwitches()
{
    RefreshSwitchRow(rightInputMask, kRightInputRegisterIndex, kFirstRightInputId);
}

void RefreshAgc()
{
    const int value = MixerReadAgc();
    if (!deviceOk)
        return;
    agcOn = value != 0 ? 1 : 0;
    SetSwitchCheck(kAgcCheckBoxId, agcOn);
}

void ShowSwitchMask(int firstId, WORD mask)
{
    // Only the output row's first id selects five boxes; any other first id shows seven.
    const int count = firstId == kFirstOutputSwitchId ? kOutputSwitchCount : kInputSwitchCount;
    for (int j = 0; j < count; ++j)
        SetSwitchCheck(firstId + j, (mask & SwitchBitTable[j]) != 0 ? 1 : 0);
}

void SetSwitchCheck(int id, int state)
{
    // Output switch ids are looked up in the main window and every other id in the recording
    // dialog; when that window handle is null, nothing is set.
    const HWND holder = IsOutputSwitch(id) ? mainWindow : recordDialog;
    if (holder == nullptr)
        return;
    // An id the window does not hold gives a null handle and is skipped.
    const HWND box = GetDlgItem(holder, id);
    if (box != nullptr)
        CheckBoxSetCheck(box, state);
}
