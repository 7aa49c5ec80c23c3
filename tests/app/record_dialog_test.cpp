// The Recording Control dialog, opened and driven as a user would.
#include <gtest/gtest.h>

#include "mixer_run.h"

using namespace mixertest;

namespace {

// Records facts about the Recording Control dialog under keys that start with the given prefix:
// whether the dialog exists and is visible, and the marks of menu item 154 (the "&Recording..."
// entry in the menu test). Only while the dialog window exists does it also record the dialog's
// screen corner and whether its owner is the main window. With no window, the corner and owner
// keys are never written.
void RecordDialogState(kvharness::Probe &probe, const std::string &prefix) {
    HWND dlg = RecordDialogWindow();
    probe.Record(prefix + ".open", dlg != nullptr && IsWindowVisible(dlg) ? "yes" : "no");
    probe.Record(prefix + ".item", MenuMarks(154));
    if (dlg != nullptr) {
        RECT r{};
        GetWindowRect(dlg, &r);
        probe.Record(prefix + ".corner", std::to_string(r.left) + "," + std::to_string(r.top));
        probe.Record(prefix + ".owner", GetWindow(dlg, GW_OWNER) == MainWindow() ? "main" : "other");
    }
}

}  // namespace

// Each step runs after the input of the step before it has been handled. So the first step only
// presses R, and the second step sees the dialog open and its menu item greyed. Escape then closes
// the dialog and clears the grey mark, and the second R reopens it at the place it was moved to.
TEST(RecordDialog, RGreysTheMenuItemAndEscapeClosesAndSavesItsPlace) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &) { Press('R'); },
        [](kvharness::Probe &probe) {
            RecordDialogState(probe, "opened");
            probe.Record("focus", std::to_string(FocusedId()));
            RECT r{};
            GetWindowRect(RecordDialogWindow(), &r);
            // Width and height come from the current rectangle, so only the corner changes. The
            // reopened dialog must come back at 300,200, and the same pair is what gets saved as
            // DlgX and DlgY.
            MoveWindow(RecordDialogWindow(), 300, 200, r.right - r.left, r.bottom - r.top, TRUE);
            Press(VK_ESCAPE);
        },
        [](kvharness::Probe &probe) {
            RecordDialogState(probe, "escaped");
            probe.Record("main", WindowTitle(MainWindow()));
            Press('R');
        },
        [](kvharness::Probe &probe) {
            RecordDialogState(probe, "reopened");
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("opened.open"), "yes");
    EXPECT_EQ(out.Record("opened.item"), "grayed");
    // The first open lands at 100,100, the same corner the main window takes on a first start in
    // the startup tests.
    EXPECT_EQ(out.Record("opened.corner"), "100,100");
    EXPECT_EQ(out.Record("opened.owner"), "main");
    // Focus starts on control 122, the check box in the MIDI row and L column of the Left In group
    // in the dialog template.
    EXPECT_EQ(out.Record("focus"), "122");
    EXPECT_EQ(out.Record("escaped.open"), "no");
    EXPECT_EQ(out.Record("escaped.item"), "plain");
    EXPECT_EQ(out.Record("main"), "Korvan 16 NT Mixer Control");
    EXPECT_EQ(out.Record("reopened.corner"), "300,200");
    const std::string ini = out.SettingsFile("kvwin.ini");
    // One search covers both lines, so DlgY must follow DlgX directly.
    EXPECT_NE(ini.find("DlgX=300\nDlgY=200\n"), std::string::npos) << ini;
    // Once the dialog has been open, saving writes the recording values too.
}

// Shift+R or Shift+L picks a side, and the source keys then focus that side's check box. Before
// the dialog is open, Shift+D leaves focus on the main window's first slider, 100.
TEST(RecordDialog, FocusKeysAddressTheChosenSide) {
    kvharness::Scenario scenario;
    // Keys are input: each takes effect after the step that pressed it.
    scenario.steps = {
        [](kvharness::Probe &) { PressShifted('D'); },
        [](kvharness::Probe &probe) {
            probe.Record("closed", std::to_string(FocusedId()));
            PressShifted('R');
            Press('R');
        },
        [](kvharness::Probe &) { PressShifted('I'); },
        [](kvharness::Probe &probe) {
            probe.Record("right mic", std::to_string(FocusedId()));
            // The focused control's parent shows that focus went into the dialog and not to a
            // control of the main window.
            probe.Record("right mic in dialog", GetParent(GetFocus()) == RecordDialogWindow() ? "yes" : "no");
            PressShifted('L');
            // Shift+L switches back to the left side within the same step. So Shift+D reaches the
            // left MIDI box 122 and not the right one, 129.
            PressShifted('D');
        },
        [](kvharness::Probe &probe) {
            probe.Record("left midi", std::to_string(FocusedId()));
            PressShifted('A');
        },
        [](kvharness::Probe &probe) {
            probe.Record("agc", std::to_string(FocusedId()));
            PressShifted('G');
        },
        [](kvharness::Probe &probe) {
            probe.Record("gain", std::to_string(FocusedId()));
            // V with the dialog open sends focus back to the main window's slider 100.
            Press('V');
        },
        [](kvharness::Probe &probe) {
            probe.Record("voice", std::to_string(FocusedId()));
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("closed"), "100");
    EXPECT_EQ(out.Record("right mic"), "123");
    EXPECT_EQ(out.Record("right mic in dialog"), "yes");
    EXPECT_EQ(out.Record("left midi"), "122");
    EXPECT_EQ(out.Record("agc"), "130");
    EXPECT_EQ(out.Record("gain"), "131");
    EXPECT_EQ(out.Record("voice"), "100");
    // Closing the main window with the dialog open saves both positions.
    const std::string ini = out.SettingsFile("kvwin.ini");
    EXPECT_NE(ini.find("DlgX=100\nDlgY=100\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("WndX=100\nWndY=100\n"), std::string::npos) << ini;
}

// Ctrl+N / Ctrl+F act on the dialog's switches as clicks; AGC too; and a
// save-all after the dialog was opened writes the recording keys.
TEST(RecordDialog, SwitchesByKeyReachTheCardAndSaveAllWritesThem) {
    kvharness::Scenario scenario;
    // SaveOnExit=1 makes the closing step save all settings, as in the startup tests, so the
    // recording keys reach system.ini.
    scenario.settingsFiles = {{"system.ini", "[korvn.drv]\nSaveOnExit=1\n"}};
    scenario.steps = {
        [](kvharness::Probe &) { Press('R'); },
        [](kvharness::Probe &) {
            PressShifted('I');  // left input, microphone: 116, bit 0 of 0x3d
            // Ctrl+F acts as a click on the focused switch. Shift+A then focuses 130, the AGC box,
            // for the second Ctrl+F.
            PressWithControl('F');
            PressShifted('A');
            PressWithControl('F');
        },
        [](kvharness::Probe &probe) {
            // Kvcard reads the card's registers, so these values show what the clicks sent to the
            // card and not what the dialog draws.
            probe.Record("left", Kvcard("get 0x3d"));
            probe.Record("agc", Kvcard("get 0x43"));
            Press(VK_ESCAPE);
        },
        CloseMain,
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("left"), "0x54");
    EXPECT_EQ(out.Record("agc"), "0x01");
    const std::string ini = out.SettingsFile("system.ini");
    // The search starts at a newline and spans four lines. So the four recording keys must be
    // written together, in this order, each at the start of a line.
    EXPECT_NE(ini.find("\nRecordGain=0, 0\nLeftRecordMixerSwitch=54\nRightRecordMixerSwitch=2b\nAGC=0\n"),
              std::string::npos)
        << ini;
}
