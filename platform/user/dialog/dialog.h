// The dialog manager: templates in Windows' in-memory layout, creating
// dialogs from them (modeless and modal), DefDlgProcA, dialog units, and
// keyboard navigation between controls (IsDialogMessageA).  Its pieces:
//   dialog_template  reads a DLGTEMPLATE or DLGTEMPLATEEX
//   dialog_units     dialog units to pixels
//   dialog_create    creation, WM_SETFONT and WM_INITDIALOG, the modal run
//   def_dlg_proc     the standard class "#32770" and DefDlgProcA
//   dialog_navigation  tab and group order, IsDialogMessageA
// Internal to the platform library.
#pragma once

#include "user/user_internal.h"

namespace kv::user {

// The dialog record of `w`, made on first use (a window of a class whose
// procedure is DefDlgProcA need not come from the dialog manager).
DialogRecord &DialogOf(Window *w);
// The procedure the next dialog window takes over as it is created.
DLGPROC &PendingDialogProc();

// Registers the standard dialog class "#32770" (WC_DIALOG) if it is not.
void EnsureDialogClass();

// The focus helpers DefDlgProcA and IsDialogMessageA share: gives the focus
// to `control` inside `dlg` and remembers it as the control to restore.
void DialogFocusControl(HWND dlg, HWND control);
// DialogBoxIndirectParamA: creates the dialog and runs it modally.
INT_PTR RunModalFromTemplate(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner, DLGPROC proc,
                             LPARAM param);

// The first tab stop of `dlg`, or null.
HWND FirstTabStop(HWND dlg);

}  // namespace kv::user
