/*
 * Registers a custom control's window class and creates its child windows with the same style set
 * and instance for each class.
 */
#include "controls/control_class.h"

ATOM RegisterControlClass(HINSTANCE instance, LPCSTR className, WNDPROC proc)
{
    WNDCLASSA wc = {};
    wc.style = 0;
    wc.lpfnWndProc = proc;
    wc.cbClsExtra = 0;
    // Four bytes, exactly window long 0, which holds the state block's handle.
    wc.cbWndExtra = sizeof(LONG);
    wc.hInstance = instance;
    wc.hIcon = NULL;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = NULL;
    wc.lpszMenuName = NULL;
    wc.lpszClassName = className;
    return RegisterClassA(&wc);
}

HWND CreateControlWindow(LPCSTR className, DWORD extraStyle, int id, HWND parent, int x, int y, int width,
                         int height)
{
    // The child takes the instance the parent was created with.
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(
        static_cast<ULONG_PTR>(static_cast<ULONG>(GetWindowLongA(parent, GWL_HINSTANCE))));
    // For a child window the menu argument is its control id.
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | extraStyle, x, y, width, height,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, NULL);
}
