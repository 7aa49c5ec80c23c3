/* QXCheckBox: class, state block, user actions and the window procedure.
 * The drawing lives in checkbox_paint.cpp. */
#include "controls/checkbox.h"

#include "controls/checkbox_paint.h"
#include "controls/control_block.h"
#include "controls/control_class.h"

namespace {

/* The state block of one window, in moveable memory. */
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

void CheckBoxOnCreate(HWND wnd)
{
    AttachControlBlock(wnd, sizeof(CheckBoxData));
    CheckBoxSetCheck(wnd, 0);
    CheckBoxSetMarkColor(wnd, 0);
}

/* The paint draws the focus ring, so a focus change repaints the whole. */
void CheckBoxFocusChanged(HWND wnd)
{
    InvalidateRect(wnd, NULL, FALSE);
    UpdateWindow(wnd);
}

void CheckBoxOnSetCheckMessage(HWND wnd, LONG state)
{
    CheckBoxSetCheck(wnd, state);
    InvalidateRect(wnd, NULL, TRUE);
}

void CheckBoxOnKeyDown(HWND wnd, UINT vk)
{
    if (vk == VK_SPACE)
        CheckBoxToggle(wnd);
}

/* The parent hears of the toggle before the focus moves here. */
void CheckBoxOnButtonDown(HWND wnd)
{
    CheckBoxToggle(wnd);
    if (GetFocus() != wnd)
        SetFocus(wnd);
}

} // namespace

ATOM CheckBoxRegisterClass(HINSTANCE instance)
{
    return RegisterControlClass(instance, CHECKBOX_CLASS_NAME, CheckBoxWndProc);
}

HWND CheckBoxCreate(int id, HWND parent, int x, int y, int width, int height)
{
    return CreateControlWindow(CHECKBOX_CLASS_NAME, 0, id, parent, x, y, width, height);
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
    WithControlBlock<CheckBoxData>(
        wnd, [&](CheckBoxData &data) { lstrcpynA(buffer, data.bitmapName, CHECKBOX_BITMAP_NAME_SIZE); });
    return buffer;
}

int CheckBoxSetBitmapName(HWND wnd, LPCSTR name)
{
    if (name == NULL || lstrlenA(name) >= CHECKBOX_BITMAP_NAME_SIZE)
        return 1;
    return WithControlBlock<CheckBoxData>(wnd, [&](CheckBoxData &data) { lstrcpyA(data.bitmapName, name); }) ? 0 : 1;
}

void CheckBoxToggle(HWND wnd)
{
    CheckBoxSetCheck(wnd, CheckBoxGetCheck(wnd) == 0 ? 1 : 0);
    const LONG state = CheckBoxGetCheck(wnd);
    SendMessageA(GetParent(wnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(wnd), state), reinterpret_cast<LPARAM>(wnd));
}

LRESULT CALLBACK CheckBoxWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        CheckBoxOnCreate(wnd);
        break;
    case WM_DESTROY:
        FreeControlBlock(wnd);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        CheckBoxFocusChanged(wnd);
        break;
    case WM_PAINT:
        CheckBoxPaint(wnd);
        return 0;
    case BM_GETCHECK:
        return CheckBoxGetCheck(wnd);
    case BM_SETCHECK:
        CheckBoxOnSetCheckMessage(wnd, static_cast<LONG>(wParam));
        return 0;
    case WM_KEYDOWN:
        CheckBoxOnKeyDown(wnd, static_cast<UINT>(wParam));
        break;
    case WM_LBUTTONDOWN:
        CheckBoxOnButtonDown(wnd);
        break;
    default:
        break;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}
