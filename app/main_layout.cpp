/*
 * Sets up the main window's controls, measures the regions that painting needs, and paints the
 * window's face. InitMainControls and ComputeLayout read controls through GetDlgItem, so they run
 * once the controls exist; PaintMainWindow then uses the region ComputeLayout stored in
 * gainOutputRegion.
 */
#include "app/main_window.h"
#include "app/panel.h"
#include "app/shell_ids.h"
#include "app/shell_state.h"
#include "controls/checkbox.h"
#include "controls/incdec.h"
#include "controls/slider.h"
#include "core/mixer_model.h"

namespace {

constexpr int kTitleLength = 64;
constexpr int kPanelBevel = 1;
constexpr int kPanelInset = 5;
constexpr WORD kOutputReadouts[] = {2, kFirstGainTextId + kOutputGainLeft, kFirstGainTextId + kOutputGainLeft + 1};
constexpr int kGainStepMax = 3;

/* A control's window rectangle in the main window's client coordinates.
 * ScreenToClient holds on every host, whatever its frame and menu bar
 * measure. */
RECT ClientRectOfControl(int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(mainWindow, id), &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ScreenToClient(mainWindow, &corners[0]);
    ScreenToClient(mainWindow, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

}  // namespace

void InitMainControls() {
    // Each gain control's handle is kept in incDecWindows at the same index as its value in gains,
    // so the step range 0 to 3 and the stored value stay paired.
    for (int g = kOutputGainLeft; g < kGainControlCount; ++g) {
        HWND control = GetDlgItem(mainWindow, kFirstGainControlId + g);
        incDecWindows[g] = control;
        IncDecSetRange(control, 0, kGainStepMax);
        IncDecSetValue(control, gains[g]);
    }
    for (int j = 0; j < kOutputSwitchCount; ++j) CheckBoxSetMarkColor(GetDlgItem(mainWindow, kFirstOutputSwitchId + j), kGreen);
    for (int i = 0; i < kSliderCount; ++i) {
        HWND slider = GetDlgItem(mainWindow, kFirstSliderId + i);
        sliderWindows[i] = slider;
        SliderSetRange(slider, 0, LevelRangeTable[i]);
        SliderSetLineStep(slider, 1);
    }
}

void ComputeLayout() {
    const RECT first = ClientRectOfControl(kFirstSourceLabelId);
    const RECT last = ClientRectOfControl(kLastSourceLabelId);
    SetRect(&recordLabelRect, first.left, first.top, last.right, last.bottom);
    const RECT gain = ClientRectOfControl(kGainBoxId);
    const RECT output = ClientRectOfControl(kOutputBoxId);
    // One region from the gain box's top left to the output box's bottom right, covering both
    // boxes and anything between them.
    gainOutputRegion = CreateRectRgn(gain.left, gain.top, output.right, output.bottom);
}

void PaintMainWindow(HWND wnd) {
    RECT client;
    GetClientRect(wnd, &client);
    // Adding the region before BeginPaint puts it in the update region with erasing on, so those
    // boxes are redrawn on every paint.
    if (gainOutputRegion != nullptr) InvalidateRgn(wnd, gainOutputRegion, TRUE);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    // The whole client is filled, but BeginPaint clips drawing to the update region.
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    DrawPanelFrame(dc, &client, kPanelBevel, kPanelInset);
    DrawInsetFrames(dc, wnd, kOutputReadouts);
    EndPaint(wnd, &ps);
}

void SetMainTitle(HWND wnd) {
    char title[kTitleLength + 1] = {};
    // LoadStringA counts the terminator in its size, so the extra byte of the buffer stays spare.
    LoadStringA(appInstance, IsIconic(wnd) ? IDS_TITLE_ICONIC : IDS_TITLE, title, kTitleLength);
    SetWindowTextA(wnd, title);
}
