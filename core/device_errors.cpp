#include "core/device_errors.h"

#include "app/shell_state.h"

int deviceOk = 0;
int deviceErrorShowing = 0;
int messageBoxShowing = 0;

namespace {

constexpr int kCaptionBufferSize = 64;
constexpr int kTextBufferSize = 255;

} // namespace

int ShowMessageBox(UINT captionId, UINT textId, UINT style, BOOL beep)
{
    char caption[kCaptionBufferSize] = "";
    char text[kTextBufferSize] = "";
    LoadStringA(appInstance, captionId, caption, sizeof caption);
    LoadStringA(appInstance, textId, text, sizeof text);
    if (beep)
        MessageBeep(0);
    if (messageBoxShowing)
        return 1;
    messageBoxShowing = 1;
    MessageBoxA(mainWindow, text, caption, style);
    messageBoxShowing = 0;
    return 1;
}

int ShowWarningBox(UINT captionId, UINT textId)
{
    return ShowMessageBox(captionId, textId, MB_ICONWARNING, TRUE);
}

void ReportDeviceError()
{
    // Cleared even when a box is already up: a call that succeeded while the
    // box was showing must not leave a later failure looking like success.
    deviceOk = 0;
    if (deviceErrorShowing)
        return;
    deviceErrorShowing = 1;
    ShowWarningBox(IDS_EXECUTION_ERROR, IDS_CARD_NOT_ACCESSIBLE);
    deviceErrorShowing = 0;
}
