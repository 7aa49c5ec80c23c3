/*
 * Routes the main window's WM_COMMAND ids to their actions: output switches, named menu and
 * accelerator commands, level keys, and keys that move the focus to a control of the main window
 * or of the Recording Control dialog. It also keeps the menu's check marks in step with the flags
 * SliderLock and AlwaysOnTop, and changes the focused check box as if it had been clicked. Most
 * helpers read the shared mainWindow and recordDialog handles.
 */
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/record_dialog.h"
#include "app/shell_ids.h"
#include "app/shell_state.h"
#include "controls/checkbox.h"
#include "core/mixer_model.h"

namespace {

constexpr char kCheckBoxClassPrefix[] = "QXCheckBox";
constexpr int kCheckBoxPrefixLength = 10;

// Changes which side the side-relative focus keys use and has the side titles redrawn to match.
void SetRecordSide(int side) {
    recordSide = side;
    InvalidateSideTitles();
}

/* Focus keys of the Recording Control dialog: nothing while it is closed. */
void FocusRecordControl(int id) {
    if (recordDialog == nullptr) return;
    HWND control = GetDlgItem(recordDialog, id);
    if (control != nullptr) SetFocus(control);
}

void FocusMainControl(int id) {
    HWND control = GetDlgItem(mainWindow, id);
    if (control != nullptr) SetFocus(control);
}

void SwitchSaveOnExit() { SaveOnExit = SaveOnExit != 0 ? 0 : 1; }

// The menu's check mark is set before the flag, so both always agree once this returns.
void SetSliderLock(WORD on) {
    if (on != 0) {
        CheckMenuCommand(IDM_LOCK);
    } else {
        UncheckMenuCommand(IDM_LOCK);
    }
    SliderLock = on;
}

bool IsOutputSwitchId(UINT id) {
    return id >= static_cast<UINT>(kFirstOutputSwitchId) && id < static_cast<UINT>(kFirstOutputSwitchId + kOutputSwitchCount);
}

/* The commands with a fixed meaning; false for the rest. */
bool RunNamedCommand(UINT id) {
    switch (id) {
    case IDM_LOCK:
        ToggleSliderLock();
        return true;
    case IDM_EXIT:
        PostMessageA(mainWindow, WM_CLOSE, 0, 0);
        return true;
    case IDM_ABOUT:
        ShowAboutBox(mainWindow);
        return true;
    case IDM_SAVE_ON_EXIT:
    case IDA_SAVE_ON_EXIT:
        SwitchSaveOnExit();
        return true;
    case IDM_RECORDING:
    case IDA_RECORDING:
        OpenRecordingDialog();
        return true;
    case IDM_ALWAYS_ON_TOP:
        ToggleAlwaysOnTop();
        return true;
    case IDA_RECORD_LEFT:
        SetRecordSide(kRecordSideLeft);
        return true;
    case IDA_RECORD_RIGHT:
        SetRecordSide(kRecordSideRight);
        return true;
    // These four ids add the current record side to the offset id, so the same key reaches a
    // different control depending on recordSide.
    case 416:
    case 418:
    case 420:
    case 422:
        FocusRecordControl(static_cast<int>(id - kDialogFocusCommandOffset) + recordSide);
        return true;
    case 430:
    case 431:
        FocusRecordControl(static_cast<int>(id - kDialogFocusCommandOffset));
        return true;
    case IDA_SWITCH_ON:
        SetFocusedCheckBox(1);
        return true;
    case IDA_SWITCH_OFF:
        SetFocusedCheckBox(0);
        return true;
    case IDA_LOCK_ON:
        SetSliderLock(1);
        return true;
    case IDA_LOCK_OFF:
        SetSliderLock(0);
        return true;
    default:
        return false;
    }
}

}  // namespace

// The order of the tests matters: the last one takes every id at or above kFirstFocusCommand, so
// any id handled above that also lies in that range never reaches it. For an output switch, the
// high word of wParam is passed on as its new state.
void MainCommand(WPARAM wParam, LPARAM) {
    const UINT id = LOWORD(wParam);
    if (IsOutputSwitchId(id)) {
        SetOutputSwitch(static_cast<int>(id), HIWORD(wParam));
        return;
    }
    if (RunNamedCommand(id)) return;
    if (id >= kFirstLevelKeyCommand && id <= kLastLevelKeyCommand) {
        LevelKey(id);
        return;
    }
    if (id >= kFirstFocusCommand) FocusMainControl(static_cast<int>(id - kFocusCommandOffset));
}

// Acts only when the focused window's class matches the check box prefix and its state differs
// from `on`; it then sets the check and posts a WM_COMMAND carrying `on` as the notification code
// to the window that owns the control.
void SetFocusedCheckBox(int on) {
    HWND focus = GetFocus();
    // GetClassNameA truncates longer names to fit, which is enough for comparing the prefix.
    char className[kCheckBoxPrefixLength + 2] = {};
    if (focus == nullptr || GetClassNameA(focus, className, sizeof className) == 0) return;
    if (ClassNameStartsWith(className, kCheckBoxClassPrefix, kCheckBoxPrefixLength) != 0) return;
    if (CheckBoxGetCheck(focus) == on) return;
    CheckBoxSetCheck(focus, on);
    const int id = GetDlgCtrlID(focus);
    // Ids up to kAgcCheckBoxId go to the Recording Control dialog, all others to the main window.
    HWND holder = id <= kAgcCheckBoxId ? recordDialog : mainWindow;
    PostMessageA(holder, WM_COMMAND, MAKEWPARAM(id, on), reinterpret_cast<LPARAM>(focus));
}

void ToggleSliderLock() { SetSliderLock(SliderLock != 0 ? 0 : 1); }

void ToggleAlwaysOnTop() {
    const UINT state = GetMenuState(GetMenu(mainWindow), IDM_ALWAYS_ON_TOP, MF_BYCOMMAND);
    // GetMenuState returns -1 when the menu has no such item; that case counts as unchecked, so
    // the call turns always-on-top on.
    const bool checked = state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
    if (checked) {
        UncheckMenuCommand(IDM_ALWAYS_ON_TOP);
        AlwaysOnTop = 0;
    } else {
        CheckMenuCommand(IDM_ALWAYS_ON_TOP);
        AlwaysOnTop = 1;
    }
    SetWindowPos(mainWindow, checked ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CheckMenuCommand(UINT command) { CheckMenuItem(GetMenu(mainWindow), command, MF_BYCOMMAND | MF_CHECKED); }
void UncheckMenuCommand(UINT command) { CheckMenuItem(GetMenu(mainWindow), command, MF_BYCOMMAND | MF_UNCHECKED); }
void EnableMenuCommand(UINT command) { EnableMenuItem(GetMenu(mainWindow), command, MF_BYCOMMAND | MF_ENABLED); }
void GrayMenuCommand(UINT command) { EnableMenuItem(GetMenu(mainWindow), command, MF_BYCOMMAND | MF_GRAYED); }
