/* QXCheckBox: class, state block, user actions and the window procedure.
 * The drawing lives in checkbox_paint.cpp. */
#include "controls/checkbox.h"

#include "controls/checkbox_paint.h"

namespace {

/* The state block of one window, in moveable memory. */
struct CheckBoxData {
    LONG checkState;
    COLORREF markColor;
    CHAR bitmapName[CHECKBOX_BITMAP_NAME_SIZE];
};
static_assert(sizeof(CheckBoxData) == 24, "the block layout is fixed");

HGLOBAL CheckBoxBlock(HWND wnd)
{
    return reinterpret_cast<HGLOBAL>(static_cast<ULONG_PTR>(static_cast<ULONG>(GetWindowLongA(wnd, 0))));
}

/* Locks the block for one access and unlocks it again before anything else
 * happens; false (and `access` not run) when there is no block to lock. */
template <typename Access>
bool WithCheckBoxData(HWND wnd, Access access)
{
    HGLOBAL block = CheckBoxBlock(wnd);
    if (block == NULL)
        return false;
    auto *data = static_cast<CheckBoxData *>(GlobalLock(block));
    if (data == NULL)
        return false;
    access(*data);
    GlobalUnlock(block);
    return true;
}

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

void CheckBoxOnCreate(HWND wnd)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(CheckBoxData));
    SetWindowLongA(wnd, 0, static_cast<LONG>(reinterpret_cast<ULONG_PTR>(block)));
    CheckBoxSetCheck(wnd, 0);
    CheckBoxSetMarkColor(wnd, 0);
}

void CheckBoxOnDestroy(HWND wnd)
{
    HGLOBAL block = CheckBoxBlock(wnd);
    if (block == NULL)
        return;
    SetWindowLongA(wnd, 0, 0);
    GlobalFree(block);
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
    WNDCLASSA wc = {};
    wc.style = 0;
    wc.lpfnWndProc = CheckBoxWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = sizeof(LONG);
    wc.hInstance = instance;
    wc.hIcon = NULL;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = NULL;
    wc.lpszMenuName = NULL;
    wc.lpszClassName = CHECKBOX_CLASS_NAME;
    return RegisterClassA(&wc);
}

HWND CheckBoxCreate(int id, HWND parent, int x, int y, int width, int height)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(
        static_cast<ULONG_PTR>(static_cast<ULONG>(GetWindowLongA(parent, GWL_HINSTANCE))));
    return CreateWindowExA(0, CHECKBOX_CLASS_NAME, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, y, width, height,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, NULL);
}

LONG CheckBoxGetCheck(HWND wnd)
{
    LONG state = 0;
    WithCheckBoxData(wnd, [&](CheckBoxData &data) { state = data.checkState; });
    return state;
}

LONG CheckBoxSetCheck(HWND wnd, LONG state)
{
    LONG previous = 0;
    if (!WithCheckBoxData(wnd, [&](CheckBoxData &data) {
            previous = data.checkState;
            data.checkState = state;
        }))
        return 0;
    if (previous != state)
        CheckBoxRepaintInside(wnd);
    return previous;
}

COLORREF CheckBoxGetMarkColor(HWND wnd)
{
    COLORREF color = 0;
    WithCheckBoxData(wnd, [&](CheckBoxData &data) { color = data.markColor; });
    return color;
}

COLORREF CheckBoxSetMarkColor(HWND wnd, COLORREF color)
{
    COLORREF previous = 0;
    if (!WithCheckBoxData(wnd, [&](CheckBoxData &data) {
            previous = data.markColor;
            data.markColor = color;
        }))
        return 0;
    if (previous != color)
        CheckBoxRepaintInside(wnd);
    return previous;
}

LPSTR CheckBoxGetBitmapName(HWND wnd, LPSTR buffer)
{
    if (buffer == NULL)
        return NULL;
    buffer[0] = '\0';
    WithCheckBoxData(wnd, [&](CheckBoxData &data) { lstrcpynA(buffer, data.bitmapName, CHECKBOX_BITMAP_NAME_SIZE); });
    return buffer;
}

int CheckBoxSetBitmapName(HWND wnd, LPCSTR name)
{
    if (name == NULL || lstrlenA(name) >= CHECKBOX_BITMAP_NAME_SIZE)
        return 1;
    return WithCheckBoxData(wnd, [&](CheckBoxData &data) { lstrcpyA(data.bitmapName, name); }) ? 0 : 1;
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
        CheckBoxOnDestroy(wnd);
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
