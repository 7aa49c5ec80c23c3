/* The program's icon "de16vuda": one 32 x 32 image in the classic 16
 * colours, a small mixer panel with three slider tracks and their knobs. */
#ifndef KV_APP_RESOURCES_ICON_H
#define KV_APP_RESOURCES_ICON_H

#include <windows.h>

constexpr char kProgramIconName[] = "de16vuda";
constexpr int kProgramIconSize = 32;

/* kProgramIconSize x kProgramIconSize pixels, 0xAARRGGBB, row by row;
 * alpha 0 outside the panel. */
const DWORD *ProgramIconPixels();

/* Registers the icon under the program's instance handle; call once at
 * start, before the main window class is registered. */
BOOL RegisterProgramIcon(HINSTANCE instance);

#endif
