#include "app/resources/strings.h"

const KV_STRING_ENTRY StringTable[] = {
    // Device messages and the source names of the completeness warning,
    // 101 + mixer item.  Master, tone and speaker have no name: a missing
    // master or speaker device shows as an empty line.
    {100, "Korvan 16 drivers are not completely loaded. The volume for the following source(s)\n"
          "cannot be controlled:"},
    {101, "Voice"},
    {102, "MIDI"},
    {103, "CD"},
    {104, "Line-In"},
    {105, ""},
    {106, ""},
    {107, ""},
    {108, "Microphone"},
    {109, ""},
    {111, "Initialization Error"},
    {114, "Korvan 16 auxiliary driver is not installed."},
    // Main window titles: minimised, and otherwise.
    {115, "ZU16 VI Zadov"},
    {116, "Korvan 16 NT Mixer Control"},
    {118, "Korvan 16 is not accessible."},
    // Settings section in system.ini: before system version 3.10, and from it.
    {119, "Korvan"},
    {120, "korvn.drv"},
    {121, "Execution Error"},
    // Level and gain keys, 140 + mixer item.
    {140, "VoiceVolume"},
    {141, "FMVolume"},
    {142, "CDVolume"},
    {143, "LineVolume"},
    {144, "MasterVolume"},
    {145, "TrebleTone"},
    {146, "BassTone"},
    {147, "MicVolume"},
    {148, "SpeakerVolume"},
    {149, "RecordGain"},
    {150, "OutputGain"},
    // Switch keys.
    {161, "OutputMixerSwitch"},
    {162, "LeftRecordMixerSwitch"},
    {163, "RightRecordMixerSwitch"},
    {164, "AGC"},
    // Option keys.
    {170, "SliderLock"},
    {171, "AlwaysOnTop"},
    {172, "SaveOnExit"},
    // Read by the about-box library through the instance handle.
    {200, "Korvan 16 Audio Utilities"},
    {201, "DE16VUda"},
    {202, "Written by the Korvan 16 audio software team"},
    {203, "Korvan"},
    {204, "1993"},
    {205, ""},
    {206, ""},
    {207, ""},
};

const UINT StringTableSize = sizeof StringTable / sizeof StringTable[0];

BOOL RegisterStringTable(HINSTANCE instance)
{
    return KvRegisterStringTable(instance, StringTable, StringTableSize);
}
