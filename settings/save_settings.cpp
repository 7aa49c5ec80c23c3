/* Saving the mixer values and option flags to "system.ini".  The model's
 * values are written as they stand; the card is not read first. */
#include "settings/settings_store.h"

#include "app/shell_state.h"
#include "core/mixer_model.h"

#include <cstdio>

namespace {

/* Room for any two ints: the model's values are small, but a field the
 * card never limited must not overrun the text. */
constexpr int kValueTextSize = 32;

void WriteValueText(UINT keyId, LPCSTR text)
{
    WritePrivateProfileStringA(settingsSection, LoadResourceString(keyId), text, kSystemIni);
}

void WritePair(UINT keyId, int left, int right)
{
    char text[kValueTextSize];
    snprintf(text, sizeof text, "%d, %d", left, right);
    WriteValueText(keyId, text);
}

void WriteSingle(UINT keyId, int value)
{
    char text[kValueTextSize];
    snprintf(text, sizeof text, "%d", value);
    WriteValueText(keyId, text);
}

} // namespace

void WriteGainSetting(int item)
{
    const int p = (item - InputGain) * 2;
    WritePair(IDS_FIRST_LEVEL_KEY + item, gains[p], gains[p + 1]);
}

void WriteLevelSettings()
{
    for (int k = Voice; k <= Bass; ++k)
        WritePair(IDS_FIRST_LEVEL_KEY + k, levels[2 * k], levels[2 * k + 1]);
    WriteSingle(IDS_FIRST_LEVEL_KEY + Mic, levels[kMicLevel]);
    WriteSingle(IDS_FIRST_LEVEL_KEY + Speaker, levels[kSpeakerLevel]);
}

void SaveAllSettings()
{
    const HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    WriteHexSetting(IDS_SLIDER_LOCK_KEY, SliderLock);
    WriteHexSetting(IDS_ALWAYS_ON_TOP_KEY, AlwaysOnTop);
    WriteLevelSettings();
    WriteGainSetting(OutputGain);
    WriteHexSetting(IDS_OUTPUT_SWITCH_KEY, outputSwitchMask);
    if (recordSettingsUsed) {
        WriteGainSetting(InputGain);
        WriteHexSetting(IDS_LEFT_INPUT_SWITCH_KEY, leftInputMask);
        WriteHexSetting(IDS_RIGHT_INPUT_SWITCH_KEY, rightInputMask);
        WriteHexSetting(IDS_AGC_KEY, agcOn);
    }
    SetCursor(previous);
}

void SaveSettingsOnExit()
{
    WriteHexSetting(IDS_SAVE_ON_EXIT_KEY, SaveOnExit);
    if (SaveOnExit == 1)
        SaveAllSettings();
}
