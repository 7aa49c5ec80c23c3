/* The panel look shared by the main window and the Recording Control
 * dialog: a light grey face with a raised edge and an etched groove, and a
 * sunken frame round each gain read-out. */
#ifndef KV_APP_PANEL_H
#define KV_APP_PANEL_H

#include <windows.h>

/* Paints the panel over `rect`: a black outline filled light grey, a raised
 * edge `bevelWidth` pixels wide inside it and, when `inset` is not 0, an
 * etched groove `inset` pixels in.  The mixer's windows pass their client
 * rectangle, bevel width 1 and inset 5.  The DC keeps its pen and brush. */
void DrawPanelFrame(HDC dc, const RECT *rect, int bevelWidth, int inset);

/* Draws a sunken one-pixel frame (grey left and top, white right and
 * bottom) round each control of `wnd` named in `idList`: a count followed by
 * that many control ids.  Ids with no such control are skipped.  The DC
 * keeps its pen. */
void DrawInsetFrames(HDC dc, HWND wnd, const WORD *idList);

#endif
