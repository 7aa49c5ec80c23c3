/* The device-state flag and the message boxes that every device call shares. */
#ifndef KV_CORE_DEVICE_ERRORS_H
#define KV_CORE_DEVICE_ERRORS_H

#include <windows.h>

/* 1 after a successful device call, 0 after a failed one (and until the
 * start-up probe succeeds).  Callers test it right after each device call. */
extern int deviceOk;
/* 1 while the device error box is on screen, so failures don't stack boxes. */
extern int deviceErrorShowing;
/* 1 while a box of ShowMessageBox is on screen. */
extern int messageBoxShowing;

/* String ids of the device boxes. */
constexpr UINT IDS_SOURCES_MISSING = 100;
constexpr UINT IDS_FIRST_SOURCE_NAME = 101;
constexpr UINT IDS_INIT_ERROR = 111;
constexpr UINT IDS_DRIVER_NOT_INSTALLED = 114;
constexpr UINT IDS_CARD_NOT_ACCESSIBLE = 118;
constexpr UINT IDS_EXECUTION_ERROR = 121;

/* Shows a box with caption and text from the string table, owned by the main
 * window (none before it exists), after a beep when `beep` is set.  A second
 * box while one is up is dropped, but its beep still sounds.  Returns 1. */
int ShowMessageBox(UINT captionId, UINT textId, UINT style, BOOL beep);
/* ShowMessageBox with the exclamation icon and a beep. */
int ShowWarningBox(UINT captionId, UINT textId);

/* The failure path of every error-reporting device call: marks the card as
 * lost and shows one "not accessible" box unless one is already up. */
void ReportDeviceError();

#endif
