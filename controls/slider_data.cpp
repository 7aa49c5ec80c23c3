/* The state block of a slider window and the owner's functions on it.  Each
 * function reads or swaps one field per lock, and never holds the block
 * across a repaint. */
#include "controls/slider.h"

#include "controls/control_block.h"
#include "controls/slider_internal.h"

/* The per-window state, in the moveable block of window long 0. */
struct SliderData {
    LONG min;
    LONG pos;
    LONG max;
    WORD pressState;
    WORD lineStep;
};

/* The press state with success reported apart from the value, so that a
 * slider whose block is out of reach never starts a press it could not end. */
BOOL SliderReadPressState(HWND wnd, UINT *state)
{
    WORD value;
    if (!ReadControlField(wnd, &SliderData::pressState, &value))
        return FALSE;
    *state = value;
    return TRUE;
}

BOOL SliderSwapPressState(HWND wnd, UINT state, UINT *previous)
{
    WORD old;
    if (!SwapControlField(wnd, &SliderData::pressState, (WORD)state, &old))
        return FALSE;
    *previous = old;
    return TRUE;
}

/* ---- the owner's functions ---- */

LONG SliderGetPos(HWND wnd)
{
    return ControlField(wnd, &SliderData::pos);
}

LONG SliderSetPos(HWND wnd, LONG pos, BOOL repaint)
{
    LONG min, max, old;
    if (!ReadControlField(wnd, &SliderData::min, &min) || !ReadControlField(wnd, &SliderData::max, &max))
        return 0;
    if (pos < min || pos > max) {
        old = 0;
        ReadControlField(wnd, &SliderData::pos, &old);
        return old;
    }
    if (!SwapControlField(wnd, &SliderData::pos, pos, &old))
        return 0;
    if (repaint && pos != old)
        SliderRepaintMove(wnd, old, pos);
    return old;
}

BOOL SliderMovePos(HWND wnd, LONG delta)
{
    LONG old, min, max, unused;
    if (!ReadControlField(wnd, &SliderData::pos, &old) || !ReadControlField(wnd, &SliderData::min, &min) ||
        !ReadControlField(wnd, &SliderData::max, &max))
        return FALSE;
    /* Wide arithmetic: a large delta must clamp, not wrap. */
    long long moved = (long long)old + delta;
    if (moved < min)
        moved = min;
    if (moved > max)
        moved = max;
    LONG pos = (LONG)moved;
    if (pos == old || !SwapControlField(wnd, &SliderData::pos, pos, &unused))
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
    if (!ReadControlField(wnd, &SliderData::min, &min) || !ReadControlField(wnd, &SliderData::max, &max))
        return 0;
    return PackRange(min, max);
}

DWORD SliderSetRange(HWND wnd, LONG min, LONG max)
{
    LONG oldMin, oldMax, pos;
    if (!SwapControlField(wnd, &SliderData::min, min, &oldMin))
        return 0;
    if (!SwapControlField(wnd, &SliderData::max, max, &oldMax))
        return 0;
    if (ReadControlField(wnd, &SliderData::pos, &pos)) {
        LONG clamped = pos;
        if (clamped < min)
            clamped = min;
        if (clamped > max)
            clamped = max;
        if (clamped != pos)
            SwapControlField(wnd, &SliderData::pos, clamped, &pos);
    }
    return PackRange(oldMin, oldMax);
}

UINT SliderGetLineStep(HWND wnd)
{
    return ControlField(wnd, &SliderData::lineStep);
}

UINT SliderSetLineStep(HWND wnd, UINT step)
{
    WORD old = 0;
    SwapControlField(wnd, &SliderData::lineStep, (WORD)step, &old);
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
    return ControlField(wnd, &SliderData::min);
}

/* ---- allocation ---- */

void SliderAllocBlock(HWND wnd)
{
    AttachControlBlock(wnd, sizeof(SliderData));
}
