/* The state block every custom control keeps: one moveable, zero-filled
 * block per window, its handle in window long 0, allocated at WM_CREATE and
 * freed at WM_DESTROY.  The block is locked for the span of one access only,
 * so that nothing an access leads to (a repaint, a notification, a message
 * to another window) ever runs while it is locked. */
#ifndef KV_CONTROLS_CONTROL_BLOCK_H
#define KV_CONTROLS_CONTROL_BLOCK_H

#include <windows.h>

#include <type_traits>

/* The handle in window long 0; NULL when the window has no block. */
HGLOBAL ControlBlock(HWND wnd);
/* Allocates the block and stores its handle.  A failed allocation leaves the
 * window long 0: the window lives on, and every access to it fails. */
void AttachControlBlock(HWND wnd, SIZE_T size);
/* Frees the block and clears the window long, so that a message arriving
 * after the destruction finds no stale handle. */
void FreeControlBlock(HWND wnd);

/* Locks the block, hands it to `access` as a Data and unlocks it again.
 * Returns false, without running `access`, when the window has no block or
 * the block cannot be locked. */
template <typename Data, typename Access>
bool WithControlBlock(HWND wnd, Access access)
{
    HGLOBAL block = ControlBlock(wnd);
    if (block == NULL)
        return false;
    auto *data = static_cast<Data *>(GlobalLock(block));
    if (data == NULL)
        return false;
    access(*data);
    GlobalUnlock(block);
    return true;
}

/* One field read under one lock; `value` is left alone on failure. */
template <typename Data, typename T>
bool ReadControlField(HWND wnd, T Data::*field, T *value)
{
    return WithControlBlock<Data>(wnd, [&](Data &data) { *value = data.*field; });
}

/* One field, or 0 when the block is out of reach: what every getter of a
 * control returns on a window without a block. */
template <typename Data, typename T>
T ControlField(HWND wnd, T Data::*field)
{
    T value = 0;
    ReadControlField(wnd, field, &value);
    return value;
}

/* One field replaced under one lock, its old value handed back in
 * `previous`; both are left alone on failure. */
template <typename Data, typename T>
bool SwapControlField(HWND wnd, T Data::*field, std::type_identity_t<T> value, T *previous)
{
    return WithControlBlock<Data>(wnd, [&](Data &data) {
        *previous = data.*field;
        data.*field = value;
    });
}

#endif
