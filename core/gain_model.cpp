/* The input and output gains: up/down controls 131-134 and their "x1" to
 * "x8" read-outs 135-138. */
#include "core/mixer_model.h"

#include "app/shell_state.h"
#include "controls/incdec.h"
#include "core/mixer_device.h"

#include <cstdio>

namespace {

constexpr int kGainShift = 6;

BYTE GainField(int step)
{
    return static_cast<BYTE>((step << kGainShift) & 0xFF);
}

/* 2 to the power `step`, kept to 16 bits. */
WORD Amplification(int step)
{
    WORD factor = 1;
    for (int i = 0; i < step; ++i)
        factor = static_cast<WORD>(factor * 2);
    return factor;
}

} // namespace

void GainChanged(HWND control, int code, int value)
{
    if (code != SB_THUMBTRACK)
        return;
    const int g = GetDlgCtrlID(control) - kFirstGainControlId;
    if (g < 0 || g >= kGainControlCount)
        return;
    gains[g] = value;
    WriteGainPair(g);
    if (deviceOk)
        ShowGain(g, gains[g]);
}

void WriteGainPair(int g)
{
    const int p = g & 2;
    const MixerItem item = p == kInputGainLeft ? InputGain : OutputGain;
    MixerWritePair(item, GainField(gains[p]), GainField(gains[p + 1]));
}

void ShowGain(int g, int step)
{
    // The input read-outs (135, 136) are in the Recording Control dialog,
    // the output ones (137, 138) in the main window.
    const HWND holder = g < kOutputGainLeft ? recordDialog : mainWindow;
    if (holder == nullptr)
        return;
    char text[16];
    snprintf(text, sizeof text, "x%d", Amplification(step));
    SetDlgItemTextA(holder, kFirstGainTextId + g, text);
}

void RefreshGainPair(MixerItem item)
{
    BYTE left = 0;
    BYTE right = 0;
    MixerReadPair(item, &left, &right);
    if (!deviceOk)
        return;
    const int p = (item - InputGain) * 2;
    gains[p] = left >> kGainShift;
    gains[p + 1] = right >> kGainShift;
    for (int q = p; q <= p + 1; ++q) {
        ShowGain(q, gains[q]);
        IncDecSetValue(incDecWindows[q], gains[q]);
    }
}
