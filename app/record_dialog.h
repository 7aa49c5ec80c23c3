/* The modeless Recording Control dialog: recording inputs, input gain and
 * automatic gain control.  At most one copy; its handle is recordDialog. */
#ifndef KV_APP_RECORD_DIALOG_H
#define KV_APP_RECORD_DIALOG_H

#include <windows.h>

void OpenRecordingDialog();
void CloseRecordingDialog();
/* Moves the dialog to its saved position ("DlgX", "DlgY"), size kept. */
void PlaceRecordingDialog(HWND dlg);
void InitRecordControls();
/* Repaints both input group boxes' titles after recordSide changed. */
void InvalidateSideTitles();
INT_PTR CALLBACK RecordingDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam);
void RecordingCommand(WPARAM wParam, LPARAM lParam);

#endif
