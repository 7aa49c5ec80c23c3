// A small dialog-based program run whole through its WinMain, in its own
// process, driven by the idle hook: the keys a user presses reach its
// dialog through the modal loop, and its result is the exit code.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dialog_test_support.h"
#include "kvtest.h"
#include "program_harness.h"

namespace {

constexpr WORD kCount = 100;
constexpr WORD kShown = 101;
int presses = 0;

INT_PTR CALLBACK CounterProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        SetDlgItemTextA(dlg, kShown, "0");
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == kCount) {
            SetDlgItemTextA(dlg, kShown, std::to_string(++presses).c_str());
        } else if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dlg, LOWORD(wParam));
        }
        return TRUE;
    default:
        return FALSE;
    }
}

const dialogtest::TemplateBuilder &CounterTemplate() {
    static const dialogtest::TemplateBuilder t =
        dialogtest::TemplateBuilder(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 20, 20, 120, 60, "Counter")
            .Item(0x0082, "Presses:", WS_CHILD | WS_VISIBLE | SS_LEFT, 6, 6, 40, 8, 0xFFFF)
            .Item(0x0082, "", WS_CHILD | WS_VISIBLE | SS_LEFT, 50, 6, 30, 8, kShown)
            .Item(0x0080, "&Count", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 6, 36, 34, 14, kCount)
            .Item(0x0080, "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 44, 36, 34, 14, IDOK)
            .Item(0x0080, "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 82, 36, 34, 14, IDCANCEL);
    return t;
}

// The program: its whole life is one modal dialog; the exit code tells how
// it ended and how often Count was pressed.
int WINAPI CounterWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INT_PTR result = DialogBoxIndirectParamA(instance, CounterTemplate().Get(), nullptr, CounterProc, 0);
    return static_cast<int>(result) + 10 * presses;
}

HWND FocusedId(kvharness::Probe &probe, const char *key) {
    HWND focus = GetFocus();
    probe.Record(key, std::to_string(focus != nullptr ? GetDlgCtrlID(focus) : -1));
    return focus;
}

void Press(UINT vk) {
    KvTestKeyDown(vk);
    KvTestKeyUp(vk);
}

TEST(SampleDialogProgram, KeysDriveTheDialogToItsEnd) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &probe) {
            FocusedId(probe, "first focus");
            Press(VK_SPACE);
        },
        [](kvharness::Probe &) { Press(VK_SPACE); },
        [](kvharness::Probe &probe) {
            char shown[16];
            HWND dlg = GetActiveWindow();
            GetDlgItemTextA(dlg, kShown, shown, sizeof shown);
            probe.Record("shown", shown);
            GetWindowTextA(dlg, shown, sizeof shown);
            probe.Record("title", shown);
            Press(VK_TAB);
        },
        [](kvharness::Probe &probe) {
            FocusedId(probe, "after Tab");
            probe.SaveWindows("counter");
            Press(VK_RETURN);
        },
    };
    kvharness::Outcome out = kvharness::Run(CounterWinMain, nullptr, scenario);
    EXPECT_EQ(out.exitCode, IDOK + 10 * 2) << out.Describe();
    EXPECT_EQ(out.Record("first focus"), std::to_string(kCount));
    EXPECT_EQ(out.Record("shown"), "2");
    EXPECT_EQ(out.Record("title"), "Counter");
    EXPECT_EQ(out.Record("after Tab"), std::to_string(IDOK));
    EXPECT_EQ(out.Record("counter.titles"), "Counter");
}

TEST(SampleDialogProgram, EscapeCancels) {
    kvharness::Scenario scenario;
    scenario.steps = {[](kvharness::Probe &) { Press(VK_ESCAPE); }};
    kvharness::Outcome out = kvharness::Run(CounterWinMain, nullptr, scenario);
    EXPECT_EQ(out.exitCode, IDCANCEL) << out.Describe();
}

// Without a hook, a modal loop that nothing can ever feed ends the process
// loudly rather than quitting the program from inside the dialog.
void ModalLoopWithNothingToCome() {
    KvTestResetHost(0, 0);
    DialogBoxIndirectParamA(nullptr, CounterTemplate().Get(), nullptr, CounterProc, 0);
    std::exit(0);
}

TEST(SampleDialogProgramDeathTest, AModalLoopWithNothingToComeAbortsLoudly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ModalLoopWithNothingToCome(), "a modal loop is waiting for input that cannot come");
}

}  // namespace
