/* The about box, shown by the outside library "qxres32.dll". */
#ifndef KV_APP_ABOUT_BOX_H
#define KV_APP_ABOUT_BOX_H

#include <windows.h>

#include <array>

/* The block handed to the library: fourteen 32-bit little-endian words. */
constexpr size_t kAboutBoxParamsSize = 56;
using AboutBoxParams = std::array<BYTE, kAboutBoxParamsSize>;

/* The block for one call: the program's instance, the owner window and the
 * icon name's atom in their words, the fixed values in the others. */
AboutBoxParams MakeAboutBoxParams(HINSTANCE instance, HWND owner, ATOM iconName);

/* Loads the library, shows its box over `owner` until the user closes it,
 * and unloads the library again.  Without the library a message box says
 * so; a library without the entry shows nothing. */
void ShowAboutBox(HWND owner);

#endif
