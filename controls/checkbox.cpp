/* QXCheckBox: class, user actions and the window procedure.  The state
 * block and its accessors live in checkbox_data.cpp, the drawing in
 * checkbox_paint.cpp. */
#include "controls/checkbox.h"

#include "controls/checkbox_paint.h"
#include "controls/control_block.h"
#include "controls/control_class.h"

namespace {

void CheckBoxOnCreate(HWND wnd)
{
    CheckBoxAllocBlock(wnd);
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
