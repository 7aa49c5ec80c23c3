/* The state block of a slider window and the functions on it: one moveable
 * block per window, its handle in window long 0, locked for the span of a
 * single field access. */
#include "controls/slider.h"
#include "controls/slider_internal.h"

/* The per-window state, in the moveable block of window long 0. */
struct SliderData {
    LONG min;
    LONG pos;
    LONG max;
    WORD pressState;
    WORD lineStep;
};

/* ---- the block: one lock per field access ---- */

static HGLOBAL SliderBlock(HWND wnd)
{
    return (HGLOBAL)(ULONG_PTR)(ULONG)GetWindowLongA(wnd, 0);
}

template <typename T>
static BOOL SliderReadField(HWND wnd, T SliderData::*field, T *value)
{
    HGLOBAL block = SliderBlock(wnd);
    if (!block)
        return FALSE;
    SliderData *data = (SliderData *)GlobalLock(block);
    if (!data)
        return FALSE;
    *value = data->*field;
    GlobalUnlock(block);
    return TRUE;
}

/* Stores `value` and hands back what the field held before. */
template <typename T>
static BOOL SliderSwapField(HWND wnd, T SliderData::*field, T value, T *previous)
{
    HGLOBAL block = SliderBlock(wnd);
    if (!block)
        return FALSE;
    SliderData *data = (SliderData *)GlobalLock(block);
    if (!data)
        return FALSE;
    *previous = data->*field;
    data->*field = value;
    GlobalUnlock(block);
    return TRUE;
}

/* The press state with success reported apart from the value, so that a
 * slider whose block is out of reach never starts a press it could not end. */
BOOL SliderReadPressState(HWND wnd, UINT *state)
{
    WORD value;
    if (!SliderReadField(wnd, &SliderData::pressState, &value))
        return FALSE;
    *state = value;
    return TRUE;
}

BOOL SliderSwapPressState(HWND wnd, UINT state, UINT *previous)
{
    WORD old;
    if (!SliderSwapField(wnd, &SliderData::pressState, (WORD)state, &old))
        return FALSE;
    *previous = old;
    return TRUE;
}

/* ---- the owner's functions ---- */

LONG SliderGetPos(HWND wnd)
{
    LONG pos = 0;
    SliderReadField(wnd, &SliderData::pos, &pos);
    return pos;
}

LONG SliderSetPos(HWND wnd, LONG pos, BOOL repaint)
{
    LONG min, max, old;
    if (!SliderReadField(wnd, &SliderData::min, &min) || !SliderReadField(wnd, &SliderData::max, &max))
        return 0;
    if (pos < min || pos > max) {
        old = 0;
        SliderReadField(wnd, &SliderData::pos, &old);
        return old;
    }
    if (!SliderSwapField(wnd, &SliderData::pos, pos, &old))
        return 0;
    if (repaint && pos != old)
        SliderRepaintMove(wnd, old, pos);
    return old;
}

BOOL SliderMovePos(HWND wnd, LONG delta)
{
    LONG old, min, max, unused;
    if (!SliderReadField(wnd, &SliderData::pos, &old) || !SliderReadField(wnd, &SliderData::min, &min) ||
        !SliderReadField(wnd, &SliderData::max, &max))
        return FALSE;
    /* Wide arithmetic: a large delta must clamp, not wrap. */
    long long moved = (long long)old + delta;
    if (moved < min)
        moved = min;
    if (moved > max)
        moved = max;
    LONG pos = (LONG)moved;
    if (pos == old || !SliderSwapField(wnd, &SliderData::pos, pos, &unused))
        return FALSE;
    SliderRepaintMove(wnd, old, pos);
    return TRUE;
}

static DWORD PackRange(LONG min, LONG max)
{
    return ((DWORD)(max & 0xFFFF) << 16) | (DWORD)(min & 0xFFFF);
}

DWORD SliderGetRange(HWND wnd)
{
    LONG min, max;
    if (!SliderReadField(wnd, &SliderData::min, &min) || !SliderReadField(wnd, &SliderData::max, &max))
        return 0;
    return PackRange(min, max);
}

DWORD SliderSetRange(HWND wnd, LONG min, LONG max)
{
    LONG oldMin, oldMax, pos;
    if (!SliderSwapField(wnd, &SliderData::min, min, &oldMin))
        return 0;
    if (!SliderSwapField(wnd, &SliderData::max, max, &oldMax))
        return 0;
    if (SliderReadField(wnd, &SliderData::pos, &pos)) {
        LONG clamped = pos;
        if (clamped < min)
            clamped = min;
        if (clamped > max)
            clamped = max;
        if (clamped != pos)
            SliderSwapField(wnd, &SliderData::pos, clamped, &pos);
    }
    return PackRange(oldMin, oldMax);
}

UINT SliderGetLineStep(HWND wnd)
{
    WORD step = 0;
    SliderReadField(wnd, &SliderData::lineStep, &step);
    return step;
}

UINT SliderSetLineStep(HWND wnd, UINT step)
{
    WORD old = 0;
    SliderSwapField(wnd, &SliderData::lineStep, (WORD)step, &old);
    return old;
}

UINT SliderGetPressState(HWND wnd)
{
    UINT state = PRESS_NONE;
    SliderReadPressState(wnd, &state);
    return state;
}

UINT SliderSetPressState(HWND wnd, UINT state)
{
    UINT old = PRESS_NONE;
    SliderSwapPressState(wnd, state, &old);
    return old;
}

LONG SliderGetMin(HWND wnd)
{
    LONG min = 0;
    SliderReadField(wnd, &SliderData::min, &min);
    return min;
}

/* ---- allocation ---- */

void SliderAllocBlock(HWND wnd)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(SliderData));
    SetWindowLongA(wnd, 0, (LONG)(ULONG_PTR)block);
}

void SliderFreeBlock(HWND wnd)
{
    HGLOBAL block = SliderBlock(wnd);
    if (!block)
        return;
    GlobalFree(block);
    /* No stale handle for a message that still arrives. */
    SetWindowLongA(wnd, 0, 0);
}
