/*
 * Storage for the model's globals, all zero at start, with each slider's maximum and the set and
 * clear masks for switch bits 0-6.
 */
#include "core/mixer_model.h"

int levels[kSliderCount] = {};
const int LevelRangeTable[kSliderCount] = {31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 15, 15, 15, 15, 31, 3};
int gains[kGainControlCount] = {};
WORD outputSwitchMask = 0;
WORD leftInputMask = 0;
WORD rightInputMask = 0;
WORD agcOn = 0;

const WORD SwitchBitTable[kInputSwitchCount] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40};
const WORD SwitchClearTable[kInputSwitchCount] = {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF};

HWND sliderWindows[kSliderCount] = {};
HWND incDecWindows[kGainControlCount] = {};
