// Run as: settings_path_probe X Y.  Puts a window with its top-left corner
// at (X, Y), saves it as the main window's position, records the program's
// path, and prints the main window's position as read back: "X Y".
#include "app/shell_state.h"
#include "settings/settings_store.h"

#include <kvtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    KvTestResetHost(0, 0);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = appInstance;
    wc.lpszClassName = "KvProbe";
    if (RegisterClassA(&wc) == 0)
        return 3;
    const HWND window = CreateWindowExA(0, "KvProbe", "probe", WS_OVERLAPPED, atoi(argv[1]), atoi(argv[2]), 50, 40,
                                        NULL, NULL, appInstance, NULL);
    if (window == nullptr)
        return 4;
    SaveWindowPosition(window, TRUE);
    RegisterMixerPath();
    const POINT corner = LoadWindowPosition(TRUE);
    printf("%ld %ld\n", static_cast<long>(corner.x), static_cast<long>(corner.y));
    return 0;
}
