/* The settings store: every read and write of the two initialisation files.
 *
 * "system.ini" holds, in the card driver's section, every mixer value the
 * program saves and its three option flags; only the flags are read back.
 * "kvwin.ini" holds the windows' positions, in a section named after the
 * program file, and the program's own path under "General".  Both files are
 * named without a folder, so they live in the Windows directory.  The
 * results of the profile calls are not tested: a key that cannot be read
 * gives its default. */
#ifndef KV_SETTINGS_SETTINGS_STORE_H
#define KV_SETTINGS_SETTINGS_STORE_H

#include <windows.h>

#include <string>

constexpr char kSystemIni[] = "system.ini";
constexpr char kWindowIni[] = "kvwin.ini";

/* String ids of the settings: sections, level and gain keys (140 + mixer
 * item), switch keys and option keys. */
constexpr UINT IDS_SECTION_BEFORE_310 = 119;
constexpr UINT IDS_SECTION_FROM_310 = 120;
constexpr UINT IDS_FIRST_LEVEL_KEY = 140;
constexpr UINT IDS_OUTPUT_SWITCH_KEY = 161;
constexpr UINT IDS_LEFT_INPUT_SWITCH_KEY = 162;
constexpr UINT IDS_RIGHT_INPUT_SWITCH_KEY = 163;
constexpr UINT IDS_AGC_KEY = 164;
constexpr UINT IDS_SLIDER_LOCK_KEY = 170;
constexpr UINT IDS_ALWAYS_ON_TOP_KEY = 171;
constexpr UINT IDS_SAVE_ON_EXIT_KEY = 172;

/* The section of "system.ini" that holds the program's keys, chosen once at
 * start by ChooseSettingsSection. */
constexpr int kSettingsSectionSize = 64;
extern char settingsSection[kSettingsSectionSize];

/* Picks "korvn.drv" on system version 3.10 and later, "Korvan" before. */
void ChooseSettingsSection();

/* Loads a string-table entry into one shared 256-byte buffer and returns
 * it; the next call overwrites it, so use the text at once. */
LPCSTR LoadResourceString(UINT id);

/* Reads the key of string `id` from the program's section of "system.ini"
 * as hexadecimal; `defaultText` stands in only for a missing key (a present
 * but empty key reads as 0). */
int ReadHexSetting(UINT id, LPCSTR defaultText);
/* Hexadecimal digits of at most lastIndex + 1 characters of `text`, either
 * case.  A letter beyond 'f' or 'F' gives -1; any character below 'A' counts
 * as its distance from '0', so a blank is the digit -16. */
int ParseHex(LPCSTR text, int lastIndex);
/* Writes `value` in lower-case hexadecimal without prefix. */
void WriteHexSetting(UINT id, unsigned value);
/* Writes the gains of item InputGain or OutputGain as "left, right". */
void WriteGainSetting(int item);
/* Writes the nine level keys, pairs as "left, right", microphone and PC
 * speaker as one number. */
void WriteLevelSettings();

/* Writes every key but "SaveOnExit", the recording keys only once the
 * Recording Control dialog has been opened, under the wait cursor. */
void SaveAllSettings();
/* What closing the main window saves: "SaveOnExit" itself, and everything
 * when it is exactly 1. */
void SaveSettingsOnExit();
/* The three option flags, as the start reads them: "SliderLock" (default
 * on), "SaveOnExit" and "AlwaysOnTop" (default off), each kept to 16 bits. */
void ReadOptionFlags();

/* The window's normal (restored) top-left corner in screen coordinates,
 * under "WndX"/"WndY" for the main window, "DlgX"/"DlgY" for the dialog. */
void SaveWindowPosition(HWND window, BOOL isMain);
/* The saved corner; 100 for each key that is missing. */
POINT LoadWindowPosition(BOOL isMain);
/* Records the program file's whole path under "General", "Mixer". */
void RegisterMixerPath();

/* The program file's whole path, however long. */
std::string ProgramFilePath();
/* The "kvwin.ini" section of a program path: its file name up to the last
 * dot of that name (MIX.EXE gives MIX); folders never count. */
std::string WindowSectionFromPath(const std::string &path);

#endif
