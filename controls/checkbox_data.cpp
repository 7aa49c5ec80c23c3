/* The state block of a check box window and the accessors on it. */
#include "controls/checkbox_data.h"

#include "controls/control_block.h"

namespace {

/* The per-window state, in the moveable block of window long 0. */
struct CheckBoxData {
    LONG checkState;
    COLORREF markColor;
    CHAR bitmapName[CHECKBOX_BITMAP_NAME_SIZE];
};
static_assert(sizeof(CheckBoxData) == 24, "the block layout is fixed");

/* The focus ring and the frame stay as they are; only the part 2 pixels in
 * from the edge shows the state and the colour. */
void CheckBoxRepaintInside(HWND wnd)
{
    RECT inside;
    GetClientRect(wnd, &inside);
    InflateRect(&inside, -2, -2);
    InvalidateRect(wnd, &inside, TRUE);
    UpdateWindow(wnd);
}

/* Stores a field the paint shows and, when it changed, repaints the inside
 * at once.  Returns the previous value, 0 without a block. */
template <typename T>
T CheckBoxSetShownField(HWND wnd, T CheckBoxData::*field, T value)
{
    T previous = 0;
    if (!SwapControlField(wnd, field, value, &previous))
        return 0;
    if (previous != value)
        CheckBoxRepaintInside(wnd);
    return previous;
}

} // namespace

void CheckBoxAllocBlock(HWND wnd)
{
    AttachControlBlock(wnd, sizeof(CheckBoxData));
}

LONG CheckBoxGetCheck(HWND wnd)
{
    return ControlField(wnd, &CheckBoxData::checkState);
}

LONG CheckBoxSetCheck(HWND wnd, LONG state)
{
    return CheckBoxSetShownField(wnd, &CheckBoxData::checkState, state);
}

COLORREF CheckBoxGetMarkColor(HWND wnd)
{
    return ControlField(wnd, &CheckBoxData::markColor);
}

COLORREF CheckBoxSetMarkColor(HWND wnd, COLORREF color)
{
    return CheckBoxSetShownField(wnd, &CheckBoxData::markColor, color);
}

LPSTR CheckBoxGetBitmapName(HWND wnd, LPSTR buffer)
{
    if (buffer == NULL)
        return NULL;
    buffer[0] = '\0';
    const bool copied = WithControlBlock<CheckBoxData>(
        wnd, [&](CheckBoxData &data) { lstrcpynA(buffer, data.bitmapName, CHECKBOX_BITMAP_NAME_SIZE); });
    return copied ? buffer : NULL;
}

int CheckBoxSetBitmapName(HWND wnd, LPCSTR name)
{
    if (name == NULL || lstrlenA(name) >= CHECKBOX_BITMAP_NAME_SIZE)
        return 1;
    return WithControlBlock<CheckBoxData>(wnd, [&](CheckBoxData &data) { lstrcpyA(data.bitmapName, name); }) ? 0 : 1;
}
