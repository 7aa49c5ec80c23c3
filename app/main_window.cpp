/*
 * Holds the main window's shared state and its dialog procedure, which dispatches each message to
 * a handler here or to the command and layout code. Focus is remembered on deactivation and
 * restored on activation; activating the program posts a refresh of the mixer values. Closing
 * saves settings and destroys the Recording Control dialog before the main window, whose
 * destruction saves its position and ends the message loop.
 */
#include "app/main_window.h"

#include "app/record_dialog.h"
#include "app/shell_ids.h"
#include "app/resources/resources.h"
#include "app/shell_state.h"
#include "core/mixer_model.h"
#include "settings/settings_store.h"

// The control that had the focus when the window last went inactive.
HWND savedFocus = nullptr;
int recordSide = kRecordSideLeft;
RECT recordLabelRect = {0, 0, 0, 0};
HRGN gainOutputRegion = nullptr;
HACCEL accelerators = nullptr;

namespace {

HBRUSH backgroundBrush = nullptr;

INT_PTR OnInitDialog() {
    accelerators = LoadAcceleratorsA(appInstance, kAcceleratorTableName);
    backgroundBrush = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    return 0;
}

INT_PTR OnSize(HWND wnd, WPARAM wParam, LPARAM lParam) {
    DefWindowProcA(wnd, WM_SIZE, wParam, lParam);
    SetMainTitle(wnd);
    return 0;
}

INT_PTR OnActivate(HWND wnd, WPARAM wParam, LPARAM lParam) {
    DefWindowProcA(wnd, WM_ACTIVATE, wParam, lParam);
    if (LOWORD(wParam) != WA_INACTIVE) {
        // Without a remembered control the focus goes to the first slider.
        SetFocus(savedFocus != nullptr ? savedFocus : GetDlgItem(wnd, kFirstSliderId));
    } else {
        savedFocus = GetFocus();
    }
    return 0;
}

INT_PTR OnActivateApp(HWND wnd, BOOL active) {
    // Posted rather than handled at once, so the values are reread after activation finishes.
    if (active) PostMessageA(wnd, WM_REFRESH_MIXER, 0, 0);
    return 0;
}

INT_PTR OnEraseBackground(HWND wnd, HDC dc) {
    RECT client;
    GetClientRect(wnd, &client);
    FillRect(dc, &client, backgroundBrush);
    return 1;
}

/* Source labels turn red while the Recording Control dialog is open. */
INT_PTR OnControlColor(HDC dc, HWND control) {
    const int id = GetDlgCtrlID(control);
    if (recordDialog != nullptr && id >= kFirstSourceLabelId && id <= kLastSourceLabelId) SetTextColor(dc, kRed);
    SetBkColor(dc, kLightGrey);
    return reinterpret_cast<INT_PTR>(backgroundBrush);
}

INT_PTR OnDialogColor(HWND wnd, HDC dc) {
    SetBkColor(dc, kLightGrey);
    // A dialog procedure's result is set through DWL_MSGRESULT as well as returned, so the brush
    // reaches the dialog manager either way.
    SetWindowLongA(wnd, DWL_MSGRESULT, static_cast<LONG>(reinterpret_cast<INT_PTR>(backgroundBrush)));
    return reinterpret_cast<INT_PTR>(backgroundBrush);
}

INT_PTR OnVScroll(HWND control, WPARAM wParam) {
    const int code = LOWORD(wParam);
    const int value = HIWORD(wParam);
    const int id = GetDlgCtrlID(control);
    // Only the two output gain controls are gain changes; every other vertical scroll is taken as
    // a level slider.
    if (id == kFirstGainControlId + kOutputGainLeft || id == kFirstGainControlId + kOutputGainLeft + 1) {
        GainChanged(control, code, value);
    } else {
        LevelChanged(control, code, value);
    }
    return 0;
}

/* A close with Shift held saves everything and keeps the window; any other
 * close saves what SaveOnExit asks for and destroys both windows. */
INT_PTR OnClose(HWND wnd) {
    if (GetKeyState(VK_SHIFT) < 0) {
        SaveAllSettings();
        return 1;
    }
    SaveSettingsOnExit();
    if (recordDialog != nullptr) {
        // The global is cleared before the destroy, so code that checks recordDialog meanwhile
        // already sees no dialog.
        HWND dlg = recordDialog;
        recordDialog = nullptr;
        DestroyWindow(dlg);
    }
    DestroyWindow(wnd);
    return 1;
}

INT_PTR OnDestroy(HWND wnd) {
    SaveWindowPosition(wnd, TRUE);
    // Ends the program's message loop once the window is gone.
    PostQuitMessage(0);
    return 1;
}

INT_PTR OnRefreshMixer() {
    RefreshMainWindowValues();
    // Dialog values are refreshed only while the dialog is open.
    if (recordDialog != nullptr) RefreshRecordingValues();
    return 1;
}

}  // namespace

INT_PTR CALLBACK MainDlgProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_SIZE:
        return OnSize(wnd, wParam, lParam);
    case WM_ACTIVATE:
        return OnActivate(wnd, wParam, lParam);
    case WM_ACTIVATEAPP:
        return OnActivateApp(wnd, static_cast<BOOL>(wParam));
    case WM_PAINT:
        PaintMainWindow(wnd);
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBackground(wnd, reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        return OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORDLG:
        return OnDialogColor(wnd, reinterpret_cast<HDC>(wParam));
    case WM_COMMAND:
        MainCommand(wParam, lParam);
        return 0;
    case WM_VSCROLL:
        return OnVScroll(reinterpret_cast<HWND>(lParam), wParam);
    case WM_CLOSE:
        return OnClose(wnd);
    case WM_DESTROY:
        return OnDestroy(wnd);
    case WM_CLOSE_RECORDING:
        CloseRecordingDialog();
        return 1;
    case WM_REFRESH_MIXER:
        return OnRefreshMixer();
    default:
        // Zero tells the dialog manager the message was not handled, so it applies its default
        // processing.
        return 0;
    }
}
