// The main window driven by the mouse and through its menu.
#include <gtest/gtest.h>

#include "controls/checkbox.h"
#include "mixer_run.h"

using namespace mixertest;

namespace {

// A click on a point of a control given as fractions of its window.
void ClickControl(int id, double fx, double fy) {
    RECT r{};
    GetWindowRect(GetDlgItem(MainWindow(), id), &r);
    const int x = r.left + static_cast<int>((r.right - r.left) * fx);
    const int y = r.top + static_cast<int>((r.bottom - r.top) * fy);
    KvTestMouseMove(x, y);
    KvTestMouseDown(x, y);
    KvTestMouseUp(x, y);
}

void RecordGain(kvharness::Probe &probe, const std::string &key) {
    probe.Record(key, Kvcard("get 0x41") + " " + WindowTitle(GetDlgItem(MainWindow(), 137)));
}

}  // namespace

// Clicks on the upper half of the left output gain step x1 -> x2 -> x4 ->
// x8 and stop there; the lower half steps back.
TEST(MixerMouse, GainStepsByClickThroughAllFourReadOuts) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &probe) {
            RecordGain(probe, "start");
            ClickControl(133, 0.5, 0.25);
        },
        [](kvharness::Probe &probe) {
            RecordGain(probe, "1");
            ClickControl(133, 0.5, 0.25);
        },
        [](kvharness::Probe &probe) {
            RecordGain(probe, "2");
            ClickControl(133, 0.5, 0.25);
        },
        [](kvharness::Probe &probe) {
            RecordGain(probe, "3");
            ClickControl(133, 0.5, 0.25);
        },
        [](kvharness::Probe &probe) {
            RecordGain(probe, "4");
            ClickControl(133, 0.5, 0.75);
        },
        [](kvharness::Probe &probe) {
            RecordGain(probe, "down");
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("start"), "0x00 x1");
    EXPECT_EQ(out.Record("1"), "0x40 x2");
    EXPECT_EQ(out.Record("2"), "0x80 x4");
    EXPECT_EQ(out.Record("3"), "0xc0 x8");
    EXPECT_EQ(out.Record("4"), "0xc0 x8");
    EXPECT_EQ(out.Record("down"), "0x80 x4");
}

// A click on an output switch turns its source off at the output and a
// second click on again.
TEST(MixerMouse, OutputSwitchByClick) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &) { ClickControl(139, 0.5, 0.5); },
        [](kvharness::Probe &probe) {
            probe.Record("off", Kvcard("get 0x3c"));
            probe.Record("checked", std::to_string(CheckBoxGetCheck(GetDlgItem(MainWindow(), 139))));
            ClickControl(139, 0.5, 0.5);
        },
        [](kvharness::Probe &probe) {
            probe.Record("on", Kvcard("get 0x3c"));
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_NE(out.Record("off"), "0x1f");
    EXPECT_EQ(out.Record("checked"), "0");
    EXPECT_EQ(out.Record("on"), "0x1f");
}

// Alt+O, T chooses "Always On Top": topmost and checked; twice, back to the
// normal layer.  A later save-all writes the option.
TEST(MixerMenu, AlwaysOnTopByKeyboardTwiceReturnsToTheNormalLayer) {
    kvharness::Scenario scenario;
    scenario.settingsFiles = {{"system.ini", "[korvn.drv]\nSaveOnExit=1\n"}};
    auto chooseAlwaysOnTop = [](kvharness::Probe &) {
        KvTestKeyDown(VK_MENU);
        Press('O');
        KvTestKeyUp(VK_MENU);
        Press('T');
    };
    auto recordLayer = [](kvharness::Probe &probe, const std::string &key) {
        const bool topmost = (GetWindowLongA(MainWindow(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        probe.Record(key, MenuMarks(155) + (topmost ? " topmost" : " normal"));
    };
    scenario.steps = {
        chooseAlwaysOnTop,
        [=](kvharness::Probe &probe) {
            recordLayer(probe, "once");
            chooseAlwaysOnTop(probe);
        },
        [=](kvharness::Probe &probe) {
            recordLayer(probe, "twice");
            chooseAlwaysOnTop(probe);
        },
        CloseMain,
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("once"), "checked topmost");
    EXPECT_EQ(out.Record("twice"), "plain normal");
    const std::string ini = out.SettingsFile("system.ini");
    EXPECT_NE(ini.find("\nAlwaysOnTop=1\n"), std::string::npos) << ini;
}

// "&Recording..." from the menu by its keys, Alt+S, R; "E&xit" ends the
// program and, with the dialog open, saves both windows' places.
TEST(MixerMenu, RecordingAndExitFromTheMenu) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &) {
            KvTestKeyDown(VK_MENU);
            Press('S');
            KvTestKeyUp(VK_MENU);
            Press('R');
        },
        [](kvharness::Probe &probe) {
            probe.Record("dialog", RecordDialogWindow() != nullptr ? "open" : "closed");
            probe.Record("item", MenuMarks(154));
            // The menu belongs to the main window: back to it first.
            KvTestActivate(MainWindow());
        },
        [](kvharness::Probe &) {
            KvTestKeyDown(VK_MENU);
            Press('S');
            KvTestKeyUp(VK_MENU);
            Press('X');
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_FALSE(out.stepsLeft);
    EXPECT_EQ(out.Record("dialog"), "open");
    EXPECT_EQ(out.Record("item"), "grayed");
    const std::string ini = out.SettingsFile("kvwin.ini");
    EXPECT_NE(ini.find("DlgX=100\nDlgY=100\n"), std::string::npos) << ini;
}

// "&About DE16VUDA..." shows the library's modal box over the main window,
// twice: the library is loaded again for the second showing.
TEST(MixerMenu, AboutBoxTwice) {
    kvharness::Scenario scenario;
    auto chooseAbout = [](kvharness::Probe &) {
        KvTestKeyDown(VK_MENU);
        Press('H');
        KvTestKeyUp(VK_MENU);
        Press('A');
    };
    auto recordAndAnswer = [](kvharness::Probe &probe, const std::string &key) {
        HWND box = GetActiveWindow();
        probe.Record(key, box != nullptr && box != MainWindow() && !IsWindowEnabled(MainWindow()) ? "modal box" : "none");
        Press(VK_RETURN);
    };
    scenario.steps = {
        chooseAbout,
        [=](kvharness::Probe &probe) { recordAndAnswer(probe, "first"); },
        [=](kvharness::Probe &probe) {
            probe.Record("after first", IsWindowEnabled(MainWindow()) ? "enabled" : "disabled");
            chooseAbout(probe);
        },
        [=](kvharness::Probe &probe) { recordAndAnswer(probe, "second"); },
        CloseMain,
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("first"), "modal box");
    EXPECT_EQ(out.Record("after first"), "enabled");
    EXPECT_EQ(out.Record("second"), "modal box");
    EXPECT_EQ(MessageBoxes(out), "");
}
