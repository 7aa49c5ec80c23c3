/* The state of one QXCheckBox window: its moveable block (window long 0)
 * and the accessors that read or change one field per lock.  Each changes
 * nothing and returns 0 when the window has no block or it cannot be
 * locked (CheckBoxSetBitmapName then returns 1). */
#ifndef KV_CONTROLS_CHECKBOX_DATA_H
#define KV_CONTROLS_CHECKBOX_DATA_H

#include <windows.h>

/* Size of the bitmap-name field, terminator included. */
#define CHECKBOX_BITMAP_NAME_SIZE 16

/* Attaches a zero-filled block at creation (the window long stays 0 when
 * that fails); FreeControlBlock frees it at destruction. */
void CheckBoxAllocBlock(HWND wnd);

/* 0 off, 1 on; any other stored value shows no mark. */
LONG CheckBoxGetCheck(HWND wnd);
/* Stores the state and, when it changed, repaints the inside at once.
 * Returns the previous state. */
LONG CheckBoxSetCheck(HWND wnd, LONG state);
COLORREF CheckBoxGetMarkColor(HWND wnd);
/* Stores the dot colour and, when it changed, repaints the inside at once.
 * Returns the previous colour. */
COLORREF CheckBoxSetMarkColor(HWND wnd, COLORREF color);
/* Empties `buffer` (at least CHECKBOX_BITMAP_NAME_SIZE bytes), then copies
 * the bitmap name into it; returns `buffer`, or NULL when the window has no
 * block to copy from. */
LPSTR CheckBoxGetBitmapName(HWND wnd, LPSTR buffer);
/* Names a bitmap resource of the window's instance to draw as the mark in
 * place of the dot; an empty name goes back to the dot.  Nothing is
 * repainted.  Returns 0 when stored, 1 when the window has no block or the
 * name is refused: a NULL name, or one longer than 15 characters (cutting it
 * short would name some other resource). */
int CheckBoxSetBitmapName(HWND wnd, LPCSTR name);

#endif
