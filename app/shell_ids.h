/* Numbers the shell's two windows share: private messages, menu and
 * accelerator commands, and the string ids of the main window's titles. */
#ifndef KV_APP_SHELL_IDS_H
#define KV_APP_SHELL_IDS_H

#include <windows.h>

/* Posted by the Recording Control dialog, first parameter its window. */
constexpr UINT WM_CLOSE_RECORDING = WM_USER + 1;
/* Posted by the main window to itself when the program becomes active. */
constexpr UINT WM_REFRESH_MIXER = WM_USER + 3;

/* Menu commands. */
constexpr UINT IDM_LOCK = 150;
constexpr UINT IDM_EXIT = 151;
constexpr UINT IDM_ABOUT = 152;
constexpr UINT IDM_SAVE_ON_EXIT = 153; /* no menu item: key A */
constexpr UINT IDM_RECORDING = 154;
constexpr UINT IDM_ALWAYS_ON_TOP = 155;

/* Accelerator commands beyond the focus commands (300 and up). */
constexpr UINT IDA_RECORD_LEFT = 350;
constexpr UINT IDA_RECORD_RIGHT = 351;
constexpr UINT IDA_SWITCH_ON = 440;
constexpr UINT IDA_SWITCH_OFF = 441;
constexpr UINT IDA_LOCK_ON = 442;
constexpr UINT IDA_LOCK_OFF = 443;
constexpr UINT IDA_SAVE_ON_EXIT = 444;
constexpr UINT IDA_RECORDING = 446;
/* A focus command n moves the focus to control n - 200 of the main window,
 * or, for the dialog's commands, n - 300 of the Recording Control dialog. */
constexpr UINT kFirstFocusCommand = 300;
constexpr UINT kFocusCommandOffset = 200;
constexpr UINT kDialogFocusCommandOffset = 300;

/* Titles of the main window: minimised, and otherwise. */
constexpr UINT IDS_TITLE_ICONIC = 115;
constexpr UINT IDS_TITLE = 116;

/* Source labels that turn red while the dialog is open. */
constexpr int kFirstSourceLabelId = 210;
constexpr int kLastSourceLabelId = 213;
/* Group boxes: Gain and Output of the main window, the two inputs of the
 * dialog. */
constexpr int kGainBoxId = 144;
constexpr int kOutputBoxId = 145;
constexpr int kLeftInBoxId = 214;
constexpr int kRightInBoxId = 215;

/* recordSide: the dialog's switch ids of the right input are those of the
 * left input plus 7. */
constexpr int kRecordSideLeft = 0;
constexpr int kRecordSideRight = 7;

constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

#endif
