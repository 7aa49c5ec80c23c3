// The library's one entry: shows the about box modally over the caller's
// window and returns once it is closed, leaving nothing of the library
// behind (no class, no window, no memory), so that the caller can unload it.
#include <dlfcn.h>

#include <algorithm>

#include "aboutbox/about_box.h"

extern "C" __attribute__((visibility("default"))) int qxCreateAboutBoxEx(const void *block);

namespace qx {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

// This library's own module handle, under which its class is registered;
// the caller's when the platform does not know the library by its file.
HINSTANCE LibraryInstance(HINSTANCE caller) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&qxCreateAboutBoxEx), &info) != 0 && info.dli_fname != nullptr) {
        if (HMODULE self = GetModuleHandleA(info.dli_fname)) return self;
    }
    return caller;
}

HWND TopLevelOf(HWND wnd) {
    while (wnd != nullptr && (GetWindowLongA(wnd, GWL_STYLE) & WS_CHILD) != 0) wnd = GetParent(wnd);
    return wnd;
}

void LoadTexts(HINSTANCE caller, AboutBox &box) {
    for (size_t i = 0; i < kTextIds.size(); ++i) {
        char text[256];
        if (LoadStringA(caller, kTextIds[i], text, sizeof text) > 0) box.texts[i] = text;
    }
}

// Centred over the owner's window (over the screen without one), kept on
// the screen.
RECT BoxRect(HWND ownerTop) {
    RECT frame{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT over{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (ownerTop != nullptr) GetWindowRect(ownerTop, &over);
    int x = over.left + (over.right - over.left - width) / 2;
    int y = over.top + (over.bottom - over.top - height) / 2;
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - width));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - height));
    return RECT{x, y, x + width, y + height};
}

// Runs the box's messages until it is closed.  A WM_QUIT taken here ends
// the box and is posted again for the caller's own loop.
void RunUntilClosed(const AboutBox &box, bool &quit, int &quitCode) {
    MSG msg;
    while (!box.closed) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == -1) return;
        if (got == 0) {
            quit = true;
            quitCode = static_cast<int>(msg.wParam);
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

int ShowAboutBox(const AboutParams &params) {
    HINSTANCE library = LibraryInstance(params.caller);
    if (!RegisterAboutClass(library)) return 0;
    AboutBox box;
    LoadTexts(params.caller, box);
    const IconName iconName = ResolveIconName(params.iconName);
    if (LPCSTR name = iconName.AsResourceName()) box.icon = LoadIconA(params.caller, name);
    std::string caption = "About " + box.texts[1];

    HWND ownerTop = TopLevelOf(params.owner);
    const RECT r = BoxRect(ownerTop);
    HWND wnd = CreateWindowExA(kExStyle, kAboutClassName, caption.c_str(), kStyle, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, ownerTop, nullptr, library, &box);
    if (wnd == nullptr) {
        UnregisterClassA(kAboutClassName, library);
        return 0;
    }
    const bool ownerWasEnabled = ownerTop != nullptr && IsWindowEnabled(ownerTop);
    if (ownerWasEnabled) EnableWindow(ownerTop, FALSE);
    ShowWindow(wnd, SW_SHOW);
    SetFocus(wnd);
    UpdateWindow(wnd);

    bool quit = false;
    int quitCode = 0;
    RunUntilClosed(box, quit, quitCode);

    // The owner gets its input and the activation back while the box still
    // exists, so the activation never passes to another program's window.
    if (ownerWasEnabled) EnableWindow(ownerTop, TRUE);
    if (ownerTop != nullptr) SetActiveWindow(ownerTop);
    if (IsWindow(wnd)) DestroyWindow(wnd);
    UnregisterClassA(kAboutClassName, library);
    if (quit) PostQuitMessage(quitCode);
    return 1;
}

}  // namespace
}  // namespace qx

// Returns 1 when the box was shown, 0 when it could not be.
extern "C" __attribute__((visibility("default"))) int qxCreateAboutBoxEx(const void *block) {
    qx::AboutParams params;
    if (!qx::ReadAboutParams(block, params)) return 0;
    return qx::ShowAboutBox(params);
}
