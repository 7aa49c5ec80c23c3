/* The state block of an up/down window and the accessors on it. */
#include "controls/incdec_data.h"

#include "controls/control_block.h"

namespace {

/* The per-window state, in the moveable block of window long 0. */
struct IncDecData {
    // Four LONGs. A zero-filled block starts as range 0..0, value 0 and INCDEC_PRESS_NONE.
    LONG min;
    LONG value;
    LONG max;
    LONG pressState;
};
static_assert(sizeof(IncDecData) == 16, "the block layout is fixed");

/* The upper bound is applied last, so an inverted range yields max. */
LONG IncDecClamp(LONGLONG value, const IncDecData &data)
{
    // The comparison is done on LONGLONG, so value + delta beyond the LONG limits is clamped
    // before the narrowing cast. For example, a value of 2147483647 with delta +1 and max
    // 2147483647 stays at max.
    if (value < data.min)
        value = data.min;
    if (value > data.max)
        value = data.max;
    return static_cast<LONG>(value);
}

} // namespace

void IncDecAllocBlock(HWND wnd)
{
    AttachControlBlock(wnd, sizeof(IncDecData));
}

LONG IncDecGetValue(HWND wnd)
{
    return ControlField(wnd, &IncDecData::value);
}

LONG IncDecSetValue(HWND wnd, LONG value)
{
    LONG previous = 0;
    WithControlBlock<IncDecData>(wnd, [&](IncDecData &data) {
        previous = data.value;
        if (data.min <= value && value <= data.max)
            data.value = value;
    });
    return previous;
}

DWORD IncDecGetRange(HWND wnd)
{
    DWORD range = 0;
    WithControlBlock<IncDecData>(wnd,
                                 [&](IncDecData &data) { range = static_cast<DWORD>(MAKELONG(data.min, data.max)); });
    return range;
}

DWORD IncDecSetRange(HWND wnd, LONG min, LONG max)
{
    DWORD previous = 0;
    WithControlBlock<IncDecData>(wnd, [&](IncDecData &data) {
        // The range before the change, packed as IncDecGetRange packs it: min in the low word, max
        // in the high word.
        previous = static_cast<DWORD>(MAKELONG(data.min, data.max));
        data.min = min;
        data.max = max;
        // The value is clamped under the same lock as the new bounds. For example, a value of 50
        // under a new range 0..20 becomes 20.
        data.value = IncDecClamp(data.value, data);
    });
    return previous;
}

BOOL IncDecMoveValue(HWND wnd, LONG delta)
{
    BOOL changed = FALSE;
    WithControlBlock<IncDecData>(wnd, [&](IncDecData &data) {
        // Example: with range 0..10, value 10 and delta +1, the sum 11 is clamped back to 10. So
        // changed is FALSE and the value stays at the bound.
        const LONG moved = IncDecClamp(static_cast<LONGLONG>(data.value) + delta, data);
        changed = moved != data.value;
        data.value = moved;
    });
    return changed;
}

LONG IncDecGetPressState(HWND wnd)
{
    return ControlField(wnd, &IncDecData::pressState);
}

LONG IncDecSetPressState(HWND wnd, LONG state)
{
    LONG previous = 0;
    SwapControlField(wnd, &IncDecData::pressState, state, &previous);
    return previous;
}

IncDecLayout IncDecHalves(HWND wnd)
{
    RECT client;
    GetClientRect(wnd, &client);
    // The client rectangle starts at 0,0, so right and bottom are the width and height.
    // SM_CYBORDER sets the separator's thickness.
    return IncDecComputeHalves(client.right, client.bottom, GetSystemMetrics(SM_CYBORDER));
}
