/* The program's copy of every mixer value the two windows show, and the
 * operations that turn control notifications into card writes and read the
 * card back into the controls.
 *
 * Every field is a global of the one user-interface thread, 0 at start until
 * read from the card.  A failed device call leaves deviceOk at 0 (see
 * mixer_device.h); each operation tests it right after its device call. */
#ifndef KV_CORE_MIXER_MODEL_H
#define KV_CORE_MIXER_MODEL_H

#include "core/mixer_items.h"

/* Control ids of the two windows. */
constexpr int kFirstSliderId = 100;     /* 100-115: the sliders, by levels index */
constexpr int kSliderCount = 16;
constexpr int kMicSliderId = 114;
constexpr int kSpeakerSliderId = 115;
constexpr int kFirstLeftInputId = 116;  /* 116-122: left recording input switches */
constexpr int kFirstRightInputId = 123; /* 123-129: right recording input switches */
constexpr int kAgcCheckBoxId = 130;
constexpr int kFirstGainControlId = 131; /* 131-134: up/down controls, by gains index */
constexpr int kGainControlCount = 4;
constexpr int kFirstGainTextId = 135;   /* 135-138: the gain read-outs, by gains index */
constexpr int kFirstOutputSwitchId = 139; /* 139-143: output switches */
constexpr int kOutputSwitchCount = 5;
constexpr int kInputSwitchCount = 7;

/* levels index of the microphone and PC speaker sliders. */
constexpr int kMicLevel = 14;
constexpr int kSpeakerLevel = 15;

/* gains index of each pair's left channel. */
constexpr int kInputGainLeft = 0;
constexpr int kOutputGainLeft = 2;

/* Digit commands: 450-459 set the focused slider to 0-9 tenths of its range,
 * 460 (Shift+1) to its maximum. */
constexpr UINT kFirstLevelKeyCommand = 450;
constexpr UINT kLastLevelKeyCommand = 460;

/* Slider positions, by slider id - 100.  Item k (0-6) owns entries 2k (left)
 * and 2k + 1 (right); the microphone owns 14 and the PC speaker 15. */
extern int levels[kSliderCount];
/* Each slider's maximum, by slider id - 100; every range starts at 0. */
extern const int LevelRangeTable[kSliderCount];
/* Gain steps 0-3 (amplification 2^step): input left, input right, output
 * left, output right. */
extern int gains[kGainControlCount];
/* Copies of the switch registers 0x3C, 0x3D and 0x3E. */
extern WORD outputSwitchMask;
extern WORD leftInputMask;
extern WORD rightInputMask;
/* 1 while automatic gain control is on. */
extern WORD agcOn;

/* Entry j sets, or clears, bit j of an 8-bit switch mask; the clear masks
 * also drop every bit above bit 7. */
extern const WORD SwitchBitTable[kInputSwitchCount];
extern const WORD SwitchClearTable[kInputSwitchCount];

/* The windows the model moves, kept by the windows when they set up their
 * controls: sliders by id - 100, up/down controls by id - 131. */
extern HWND sliderWindows[kSliderCount];
extern HWND incDecWindows[kGainControlCount];

/* A slider of the main window moved (WM_VSCROLL).  Acts on code 5
 * (SB_THUMBTRACK) only: stores the level, follows the microphone's output
 * switch, moves the partner slider when the lock is on and writes the item. */
void LevelChanged(HWND slider, int code, int position);
/* An up/down control (ids 131-134) stepped (WM_VSCROLL).  Acts on code 5
 * only: stores the step, writes both channels of its pair and, when the card
 * took it, shows the new read-out. */
void GainChanged(HWND control, int code, int value);
/* A switch check box changed its state (WM_COMMAND's high word). */
void SetOutputSwitch(int id, int state);
void SetLeftInputSwitch(int j, int state);
void SetRightInputSwitch(int j, int state);
void SetAgc(int state);
/* Commands 450-460: sets the focused slider, if a slider has the focus, to
 * tenths of its range, and handles it as a slider move. */
void LevelKey(UINT command);

/* Reads the card back into the model and the controls.  A failed read stops
 * the refresh and leaves the controls as they were. */
void RefreshLevels();
void RefreshMainWindowValues();
void RefreshRecordingValues();
void RefreshGainPair(MixerItem item); /* InputGain or OutputGain */
void RefreshOutputSwitches();
void RefreshLeftInputSwitches();
void RefreshRightInputSwitches();
void RefreshAgc();

/* Device side of one source item 0-8.  ReadLevelItem returns FALSE only
 * when a device call failed; an item without a device is skipped and keeps
 * its levels. */
BOOL ReadLevelItem(int k);
void WriteLevelItem(int k);
/* Writes both channels of the pair that holds gains index g. */
void WriteGainPair(int g);

/* Display: sets the switch check boxes first id + j from the mask (five for
 * the output row, seven for an input row); sets one switch check box, found
 * in the window that holds it; shows "x1" to "x8" in read-out 135 + g. */
void ShowSwitchMask(int firstId, WORD mask);
void SetSwitchCheck(int id, int state);
void ShowGain(int g, int step);

/* 0 when the first n characters of the class name and the prefix agree,
 * case ignored; 1 otherwise. */
int ClassNameStartsWith(LPCSTR name, LPCSTR prefix, int n);

#endif
