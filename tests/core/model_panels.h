// The two windows of the program as the control model sees them: a main
// window holding the sliders, output gain controls, their read-outs and the
// output switches, and a recording window holding the input switches, AGC,
// input gain controls and read-outs, all under the control ids the model
// uses.  Plain windows on the headless host stand in for the dialogs.
#pragma once

#include "app/shell_state.h"
#include "controls/checkbox.h"
#include "controls/incdec.h"
#include "controls/slider.h"
#include "core/mixer_model.h"

#include <kvtest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace model_panels {

constexpr char kPanelClass[] = "KvModelPanel";
constexpr char kTextClass[] = "KvModelText";

inline ATOM RegisterPlainClass(HINSTANCE instance, LPCSTR name)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.lpszClassName = name;
    return RegisterClassA(&wc);
}

inline bool Registered(HINSTANCE instance, LPCSTR name, ATOM atom)
{
    WNDCLASSA existing;
    return atom != 0 || GetClassInfoA(instance, name, &existing);
}

inline HWND CreateChild(LPCSTR className, int id, HWND parent, int x, int y, int w, int h)
{
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), appInstance, NULL);
}

// Boxes are answered with OK at once: nobody presses a key in these tests.
inline int AnswerBoxesOk(HWND, LPCSTR, LPCSTR, UINT, void *)
{
    return IDOK;
}

} // namespace model_panels

// Every model field and window table back at its start value.
inline void ResetModel()
{
    std::fill(std::begin(levels), std::end(levels), 0);
    std::fill(std::begin(gains), std::end(gains), 0);
    std::fill(std::begin(sliderWindows), std::end(sliderWindows), nullptr);
    std::fill(std::begin(incDecWindows), std::end(incDecWindows), nullptr);
    outputSwitchMask = leftInputMask = rightInputMask = agcOn = 0;
    SliderLock = SaveOnExit = AlwaysOnTop = 0;
    recordSettingsUsed = 0;
    mainWindow = nullptr;
    recordDialog = nullptr;
}

class ModelPanels {
public:
    // A fresh host with the main window built and active.
    void Build()
    {
        using namespace model_panels;
        KvTestResetHost(0, 0);
        KvTestSetMessageBoxHook(AnswerBoxesOk, nullptr);  // the reset removed it
        ResetModel();
        const HINSTANCE instance = appInstance;
        ASSERT_TRUE(Registered(instance, SLIDER_CLASS_NAME, SliderRegisterClass(instance)));
        ASSERT_TRUE(Registered(instance, CHECKBOX_CLASS_NAME, CheckBoxRegisterClass(instance)));
        ASSERT_TRUE(Registered(instance, INCDEC_CLASS_NAME, IncDecRegisterClass(instance)));
        ASSERT_TRUE(Registered(instance, kPanelClass, RegisterPlainClass(instance, kPanelClass)));
        ASSERT_TRUE(Registered(instance, kTextClass, RegisterPlainClass(instance, kTextClass)));

        mainWindow = CreateWindowExA(0, kPanelClass, "main", WS_OVERLAPPED | WS_VISIBLE, 100, 100, 400, 200, NULL, NULL,
                                     instance, NULL);
        ASSERT_NE(mainWindow, nullptr);
        for (int i = 0; i < kSliderCount; ++i) {
            const HWND slider = SliderCreate(kFirstSliderId + i, mainWindow, 4 + 14 * i, 10, 10, 100);
            ASSERT_NE(slider, nullptr);
            SliderSetRange(slider, 0, LevelRangeTable[i]);
            SliderSetLineStep(slider, 1);
            sliderWindows[i] = slider;
        }
        AddGainControls(mainWindow, kOutputGainLeft, 240);
        for (int j = 0; j < kOutputSwitchCount; ++j)
            ASSERT_NE(CheckBoxCreate(kFirstOutputSwitchId + j, mainWindow, 240 + 12 * j, 150, 10, 10), nullptr);
        SetActiveWindow(mainWindow);
        SetFocus(mainWindow);
        KvTestPump();
    }

    // The recording window, as opening the Recording Control dialog makes it.
    void OpenRecording()
    {
        using namespace model_panels;
        recordDialog = CreateWindowExA(0, kPanelClass, "recording", WS_OVERLAPPED | WS_VISIBLE, 520, 100, 200, 150,
                                       mainWindow, NULL, appInstance, NULL);
        ASSERT_NE(recordDialog, nullptr);
        for (int id = kFirstLeftInputId; id <= kAgcCheckBoxId; ++id)
            ASSERT_NE(CheckBoxCreate(id, recordDialog, 4 + 10 * (id - kFirstLeftInputId), 10, 8, 8), nullptr);
        AddGainControls(recordDialog, kInputGainLeft, 20);
        recordSettingsUsed = 1;
    }

    static HWND Slider(int id) { return GetDlgItem(mainWindow, id); }
    static HWND Holder(int id)
    {
        return (id >= kFirstOutputSwitchId || id == 133 || id == 134 || id == 137 || id == 138) ? mainWindow
                                                                                               : recordDialog;
    }
    static HWND Control(int id) { return GetDlgItem(Holder(id), id); }

    static std::vector<int> SliderPositions()
    {
        std::vector<int> positions;
        for (HWND slider : sliderWindows)
            positions.push_back(static_cast<int>(SliderGetPos(slider)));
        return positions;
    }
    // Check marks of the boxes first..last, in id order.
    static std::vector<int> Checks(int first, int last)
    {
        std::vector<int> marks;
        for (int id = first; id <= last; ++id)
            marks.push_back(static_cast<int>(CheckBoxGetCheck(Control(id))));
        return marks;
    }
    static std::string Text(int id)
    {
        char text[32] = "";
        GetDlgItemTextA(Holder(id), id, text, sizeof text);
        return text;
    }

private:
    void AddGainControls(HWND parent, int firstGain, int x)
    {
        using namespace model_panels;
        for (int q = firstGain; q < firstGain + 2; ++q) {
            const HWND control = IncDecCreate(kFirstGainControlId + q, parent, x, 10 + 30 * (q - firstGain), 10, 16);
            ASSERT_NE(control, nullptr);
            IncDecSetRange(control, 0, 3);
            incDecWindows[q] = control;
            ASSERT_NE(CreateChild(kTextClass, kFirstGainTextId + q, parent, x + 14, 10 + 30 * (q - firstGain), 20, 12),
                      nullptr);
        }
    }
};
