/*
 * Runs the modeless Recording Control dialog, whose single copy's handle is the global
 * recordDialog, and that handle guards both opening and closing. OpenRecordingDialog creates the
 * dialog, colours its check box marks and sets up its gain spinners. It then refreshes the values,
 * repaints the main window's source labels and greys the menu item. CloseRecordingDialog destroys
 * the dialog and reverses the last two steps. The dialog procedure paints the shared panel look
 * and passes switch clicks to SetLeftInputSwitch, SetRightInputSwitch or SetAgc, and gain scrolls
 * to GainChanged. It saves the dialog's position when the dialog is destroyed.
 */
#include "app/record_dialog.h"

#include "app/main_window.h"
#include "app/panel.h"
#include "app/shell_ids.h"
#include "app/resources/resources.h"
#include "app/shell_state.h"
#include "controls/checkbox.h"
#include "controls/incdec.h"
#include "core/mixer_model.h"
#include "settings/settings_store.h"

namespace {

constexpr int kPanelBevel = 1;
constexpr int kPanelInset = 5;
// Uses DrawInsetFrames' list form: a count of 2, then the ids of the left and right input gain
// read-outs.
constexpr WORD kInputReadouts[] = {2, kFirstGainTextId + kInputGainLeft, kFirstGainTextId + kInputGainLeft + 1};
// Each input gain spinner runs over the four steps 0 to 3.
constexpr int kGainStepMax = 3;

HBRUSH LightGreyBrush() { return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)); }

INT_PTR StoreBrushResult(HWND dlg) {
    HBRUSH brush = LightGreyBrush();
    // A dialog procedure answers WM_CTLCOLOR messages by returning the brush itself. The brush is
    // a stock object, so handing it out on every message leaves nothing to free.
    SetWindowLongA(dlg, DWL_MSGRESULT, static_cast<LONG>(reinterpret_cast<INT_PTR>(brush)));
    return reinterpret_cast<INT_PTR>(brush);
}

/* The chosen side's group box title is blue. */
bool IsChosenSideBox(int id) {
    return (id == kLeftInBoxId && recordSide == kRecordSideLeft) || (id == kRightInBoxId && recordSide == kRecordSideRight);
}

INT_PTR OnInitDialog(HWND dlg) {
    PlaceRecordingDialog(dlg);
    recordSettingsUsed = 1;
    // Returning 1 from WM_INITDIALOG lets the system give the focus to its default control.
    return 1;
}

INT_PTR OnPaint(HWND dlg) {
    RECT client;
    GetClientRect(dlg, &client);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dlg, &ps);
    DrawPanelFrame(dc, &client, kPanelBevel, kPanelInset);
    DrawInsetFrames(dc, dlg, kInputReadouts);
    EndPaint(dlg, &ps);
    return 0;
}

INT_PTR OnControlColor(HWND dlg, HDC dc, HWND control) {
    if (IsChosenSideBox(GetDlgCtrlID(control))) SetTextColor(dc, kBlue);
    // The background colour matches the light grey brush, so the cells behind the text blend with
    // the panel face.
    SetBkColor(dc, kLightGrey);
    return StoreBrushResult(dlg);
}

INT_PTR OnDialogColor(HWND dlg, HDC dc) {
    SetTextColor(dc, kBlack);
    SetBkColor(dc, kLightGrey);
    return StoreBrushResult(dlg);
}

/* Repaints the main window's source labels, red while the dialog is open. */
void RedrawSourceLabels() { InvalidateRect(mainWindow, &recordLabelRect, FALSE); }

}  // namespace

void OpenRecordingDialog() {
    // A second open while the dialog exists does nothing, which keeps it to one copy.
    if (recordDialog != nullptr) return;
    recordDialog = CreateDialogParamA(appInstance, kRecordDialogName, mainWindow, RecordingDlgProc, 0);
    if (recordDialog == nullptr) return;
    // These steps run here rather than in WM_INITDIALOG because recordDialog is only assigned once
    // CreateDialogParamA returns, and InitRecordControls finds the controls through it.
    InitRecordControls();
    RefreshRecordingValues();
    RedrawSourceLabels();
    GrayMenuCommand(IDM_RECORDING);
}

void CloseRecordingDialog() {
    if (recordDialog == nullptr) return;
    // DestroyWindow sends WM_DESTROY, so the position is saved before the handle is cleared.
    DestroyWindow(recordDialog);
    recordDialog = nullptr;
    RedrawSourceLabels();
    EnableMenuCommand(IDM_RECORDING);
}

void PlaceRecordingDialog(HWND dlg) {
    RECT r;
    GetWindowRect(dlg, &r);
    // FALSE selects the dialog's own saved corner, the same flag SaveWindowPosition gets on
    // WM_DESTROY. The current window rectangle supplies only the width and height.
    const POINT corner = LoadWindowPosition(FALSE);
    MoveWindow(dlg, corner.x, corner.y, r.right - r.left, r.bottom - r.top, TRUE);
}

void InitRecordControls() {
    // Every id in the closed range from the first left input switch to the AGC box gets a red
    // mark. This covers both inputs' switches.
    for (int id = kFirstLeftInputId; id <= kAgcCheckBoxId; ++id) CheckBoxSetMarkColor(GetDlgItem(recordDialog, id), kRed);
    for (int g = kInputGainLeft; g < kOutputGainLeft; ++g) {
        HWND control = GetDlgItem(recordDialog, kFirstGainControlId + g);
        // Each spinner's handle is stored in incDecWindows at its gain index, so code working by
        // gain index can reach it. The spinner is then set to that gain's current value.
        incDecWindows[g] = control;
        IncDecSetRange(control, 0, kGainStepMax);
        IncDecSetValue(control, gains[g]);
    }
}

void InvalidateSideTitles() {
    if (recordDialog == nullptr) return;
    for (int id : {kLeftInBoxId, kRightInBoxId}) {
        HWND box = GetDlgItem(recordDialog, id);
        RECT r;
        GetClientRect(box, &r);
        // Passing FALSE repaints each box's title without erasing its background first.
        InvalidateRect(box, &r, FALSE);
    }
}

void RecordingCommand(WPARAM wParam, LPARAM) {
    const int id = LOWORD(wParam);
    const int state = HIWORD(wParam);
    if (id == IDCANCEL) {
        // The close is posted to the main window rather than done here, so the dialog is not
        // destroyed while its own procedure is still handling this message.
        PostMessageA(mainWindow, WM_CLOSE_RECORDING, reinterpret_cast<WPARAM>(recordDialog), 0);
    } else if (id >= kFirstLeftInputId && id < kFirstRightInputId) {
        // The offset from the first id is the switch index, so kFirstLeftInputId + 2 becomes index
        // 2. The high word carries the check box's new state.
        SetLeftInputSwitch(id - kFirstLeftInputId, state);
    } else if (id >= kFirstRightInputId && id < kAgcCheckBoxId) {
        SetRightInputSwitch(id - kFirstRightInputId, state);
    } else if (id == kAgcCheckBoxId) {
        SetAgc(state);
    }
}

INT_PTR CALLBACK RecordingDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        return OnInitDialog(dlg);
    case WM_DESTROY:
        SaveWindowPosition(dlg, FALSE);
        return 0;
    case WM_PAINT:
        return OnPaint(dlg);
    case WM_COMMAND:
        RecordingCommand(wParam, lParam);
        return 0;
    case WM_VSCROLL:
        // For the gain spinners, lParam is the spinner's handle, the low word is the scroll code
        // and the high word is the position.
        GainChanged(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        return OnControlColor(dlg, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORDLG:
        return OnDialogColor(dlg, reinterpret_cast<HDC>(wParam));
    default:
        // Returning 0 hands every other message to the default dialog handling.
        return 0;
    }
}
