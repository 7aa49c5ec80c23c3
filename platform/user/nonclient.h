// The non-client area of top-level windows: the host's frame insets and the
// menu bar, between a window's outer rectangle and its client area.  The
// frame is the host's to draw; the menu bar is drawn on the window's surface
// by WM_NCPAINT.  Internal to the platform library.
#pragma once

#include "user/user_internal.h"

namespace kv::user {

// The menu of a top-level window (held in Window::id), or null.
HMENU MenuOf(const Window *w);

// Height of the menu bar band of `w` (0 without a menu).
int MenuBarHeight(const Window *w);

// The menu bar band in window coordinates ((0, 0) = the outer corner).
RECT MenuBarRect(const Window *w);

// Sets the frame insets and the client area from the window rectangle
// (WM_NCCALCSIZE), and sizes a top-level window's surface to match.
void RecalcClient(Window *w);

// Recomputes the client area after the menu or the frame changed (SetMenu,
// DrawMenuBar), keeping the outer rectangle, and repaints the frame.
void FrameChanged(Window *w);

// Sends WM_NCPAINT to a top-level window whose menu bar must be drawn.
void PaintNonClientIfPending(Window *w);

// What DefWindowProcA does for the non-client messages.
void DefaultNcCalcSize(Window *w, RECT *rect);
LRESULT DefaultNcHitTest(Window *w, POINT screen);
void DefaultNcPaint(Window *w);

}  // namespace kv::user
