/*
 * Starts the mixer and runs it: RunMixer hands over to a running copy when one is found, then
 * opens the device, registers the window classes, creates the main window from its dialog
 * template, reads the card into it, restores the options, lays it out, shows it and runs the
 * message loop until quit. The steps that act on mainWindow (position, card read, menu marks,
 * topmost layer) come after its creation. The main window's position is applied before ShowWindow,
 * so it first appears in place. Exit code 0 covers both a normal end and most failures; only a
 * failed window creation returns 1.
 */
#include "app/startup.h"

#include "app/main_window.h"
#include "app/record_dialog.h"
#include "app/shell_ids.h"
#include "app/resources/resources.h"
#include "app/shell_state.h"
#include "controls/checkbox.h"
#include "controls/incdec.h"
#include "controls/slider.h"
#include "core/mixer_device.h"
#include "core/mixer_model.h"
#include "settings/settings_store.h"

namespace {

constexpr char kRunningCopyClass[] = "DE16VUda";
constexpr char kProgramIconName[] = "de16vuda";
// Size of the title block, also the largest title LoadStringA may write into it.
constexpr SIZE_T kTitleBlockSize = 256;

/* SliderLock, SaveOnExit and AlwaysOnTop with their menu marks and the
 * topmost layer. */
void RestoreOptions() {
    // Defaults apply when no key is stored: the slider lock on, the other two options off; the
    // casts keep only the low 16 bits.
    SliderLock = static_cast<WORD>(ReadHexSetting(IDS_SLIDER_LOCK_KEY, "1"));
    if (SliderLock != 0) CheckMenuCommand(IDM_LOCK);
    SaveOnExit = static_cast<WORD>(ReadHexSetting(IDS_SAVE_ON_EXIT_KEY, "0"));
    AlwaysOnTop = static_cast<WORD>(ReadHexSetting(IDS_ALWAYS_ON_TOP_KEY, "0"));
    if (AlwaysOnTop != 0) {
        CheckMenuCommand(IDM_ALWAYS_ON_TOP);
        // NOMOVE and NOSIZE make this change only the z-order.
        SetWindowPos(mainWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

/* Puts the hidden main window at its saved corner, size kept, unpainted. */
void MoveToSavedPosition(POINT corner) {
    RECT r;
    GetWindowRect(mainWindow, &r);
    // No repaint, as the window is not shown yet.
    MoveWindow(mainWindow, corner.x, corner.y, r.right - r.left, r.bottom - r.top, FALSE);
}

/* Reads the card into the new window; FALSE when the card stopped
 * answering while the levels were read and the window has been closed. */
BOOL ReadCardAtStart() {
    // Levels are read only when deviceOk is exactly 1 after the gain read; any other value lets
    // start-up go on with what was read.
    RefreshGainPair(OutputGain);
    if (deviceOk != 1) return TRUE;
    RefreshLevels();
    if (deviceOk != 0) return TRUE;
    // deviceOk of 0 after the level read means the card stopped answering; SendMessageA closes the
    // window before this returns.
    SendMessageA(mainWindow, WM_CLOSE, 0, 0);
    return FALSE;
}

}  // namespace

ATOM RegisterMainClass(HINSTANCE instance) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbClsExtra = 0;
    // The class runs DefDlgProcA for a dialog template, so each window needs the dialog manager's
    // extra bytes.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, kProgramIconName);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszMenuName = kMainMenuName;
    wc.lpszClassName = kMainClassName;
    return RegisterClassA(&wc);
}

int RegisterControlClasses(HINSTANCE instance) {
    if (!IncDecRegisterClass(instance)) return 0;
    if (!CheckBoxRegisterClass(instance)) return 0;
    if (!SliderRegisterClass(instance)) return 0;
    return 1;
}

BOOL HandOverToRunningCopy() {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kTitleBlockSize);
    // Without memory this copy gives up and ends, as if a running copy had been found.
    if (block == nullptr) return TRUE;
    auto *title = static_cast<LPSTR>(GlobalLock(block));
    if (title == nullptr) {
        GlobalFree(block);
        return TRUE;
    }
    HWND running = nullptr;
    // Tries the minimised title first, then the normal one; the first match wins.
    for (UINT id : {IDS_TITLE_ICONIC, IDS_TITLE}) {
        LoadStringA(appInstance, id, title, static_cast<int>(kTitleBlockSize));
        running = FindWindowA(kRunningCopyClass, title);
        if (running != nullptr) break;
    }
    if (running != nullptr) {
        SetWindowPos(running, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ShowWindow(running, SW_RESTORE);
        SetForegroundWindow(running);
    }
    GlobalUnlock(block);
    GlobalFree(block);
    return running != nullptr;
}

void RunMessageLoop() {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        // Accelerators come first, then the main window's keyboard navigation, then the dialog's
        // only while it is open.
        if (TranslateAcceleratorA(mainWindow, accelerators, &msg)) continue;
        if (IsDialogMessageA(mainWindow, &msg)) continue;
        if (recordDialog != nullptr && IsDialogMessageA(recordDialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

int RunMixer(HINSTANCE instance, int showCommand) {
    appInstance = instance;
    // Cleared before the device is opened, so its value comes only from this run.
    deviceOk = 0;
    if (HandOverToRunningCopy()) return 0;
    ChooseSettingsSection();
    if (!MixerOpenDevice()) return 0;
    if (!RegisterMainClass(instance)) return 0;
    if (!RegisterControlClasses(instance)) return 0;
    RegisterMixerPath();
    // Read before the window exists and applied just after its creation.
    const POINT corner = LoadWindowPosition(TRUE);
    mainWindow = CreateDialogParamA(instance, kMainDialogName, nullptr, MainDlgProc, 0);
    if (mainWindow == nullptr) return 1;
    CheckDriverSources();
    InitMainControls();
    MoveToSavedPosition(corner);
    // A FALSE here means the window is already closed, so the loop is skipped.
    if (!ReadCardAtStart()) return 0;
    RestoreOptions();
    ComputeLayout();
    ShowWindow(mainWindow, showCommand);
    RunMessageLoop();
    return 0;
}
