/* Whole-window refreshes: everything one window shows, read back from the
 * card.  A failed step skips the rest, so a lost card shows one error box
 * per window. */
#include "core/mixer_model.h"

#include "core/mixer_device.h"

void RefreshMainWindowValues()
{
    RefreshLevels();
    if (!deviceOk)
        return;
    RefreshOutputSwitches();
    if (!deviceOk)
        return;
    RefreshGainPair(OutputGain);
}

void RefreshRecordingValues()
{
    RefreshLeftInputSwitches();
    if (!deviceOk)
        return;
    RefreshRightInputSwitches();
    if (!deviceOk)
        return;
    RefreshAgc();
    if (!deviceOk)
        return;
    RefreshGainPair(InputGain);
}
