/*
 * Keeps a control's moveable block handle in window long 0 and takes it out again; the accessors
 * in control_block.h find the block there.
 */
#include "controls/control_block.h"

HGLOBAL ControlBlock(HWND wnd)
{
    // The 32-bit long is widened without sign extension back into a handle.
    return reinterpret_cast<HGLOBAL>(static_cast<ULONG_PTR>(static_cast<ULONG>(GetWindowLongA(wnd, 0))));
}

void AttachControlBlock(HWND wnd, SIZE_T size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    SetWindowLongA(wnd, 0, static_cast<LONG>(reinterpret_cast<ULONG_PTR>(block)));
}

void FreeControlBlock(HWND wnd)
{
    HGLOBAL block = ControlBlock(wnd);
    if (block == NULL)
        return;
    // The long is cleared before the free, so no later access sees a freed handle.
    SetWindowLongA(wnd, 0, 0);
    GlobalFree(block);
}
