// Dialog units to pixels.  The base units are those of the 8-point dialog
// font, 6 x 13 pixels, whatever font draws the text, so that a template
// lays out the same on every host.  Internal to the platform library.
#pragma once

#include "windows.h"

namespace kv::user {

constexpr int kDialogBaseX = 6;
constexpr int kDialogBaseY = 13;

// MulDiv as Windows rounds it: to nearest, halves away from zero.
int RoundedMulDiv(int value, int numerator, int denominator);
inline int DluToPixelsX(int units) { return RoundedMulDiv(units, kDialogBaseX, 4); }
inline int DluToPixelsY(int units) { return RoundedMulDiv(units, kDialogBaseY, 8); }

}  // namespace kv::user
