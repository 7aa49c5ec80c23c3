/* Registration and creation shared by the three custom control classes. */
#ifndef KV_CONTROLS_CONTROL_CLASS_H
#define KV_CONTROLS_CONTROL_CLASS_H

#include <windows.h>

/* Registers a control class: class style 0 (no double clicks, no redraw on
 * resize), four window extra bytes for the state block's handle, the arrow
 * cursor and no class background, since every control paints its own in
 * the colour its parent chooses.  Returns the atom, 0 on failure (also when
 * the class is already registered). */
ATOM RegisterControlClass(HINSTANCE instance, LPCSTR className, WNDPROC proc);

/* Creates a visible tab-stop child of `parent` with the parent's instance
 * and `extraStyle` added, `id` becoming its control id.  Returns the window
 * or NULL. */
HWND CreateControlWindow(LPCSTR className, DWORD extraStyle, int id, HWND parent, int x, int y, int width,
                         int height);

#endif
