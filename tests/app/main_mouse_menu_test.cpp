// The main window driven by the mouse and through its menu.
#include <gtest/gtest.h>

#include <cstdio>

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

namespace {

void Click(int x, int y) {
    KvTestMouseMove(x, y);
    KvTestMouseDown(x, y);
    KvTestMouseUp(x, y);
}

// The open pop-up menu's window, or null.
HWND OpenPopup() { return FindWindowA("#32768", nullptr); }

}  // namespace

// "Options" on the menu bar and then "Always On Top" in its pop-up, by
// mouse alone: the item gets its check mark and the window goes topmost.
TEST(MixerMenu, AlwaysOnTopByMouse) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &) {
            RECT w{};
            GetWindowRect(MainWindow(), &w);
            POINT client{0, 0};
            ClientToScreen(MainWindow(), &client);
            // "Options" is the bar's second item, some 60 to 95 pixels in.
            Click(w.left + 75, (w.top + client.y) / 2);
        },
        [](kvharness::Probe &probe) {
            HWND popup = OpenPopup();
            probe.Record("popup", popup != nullptr && IsWindowVisible(popup) ? "open" : "closed");
            RECT p{};
            GetWindowRect(popup, &p);
            // The pop-up's last item is "Always On &Top".
            Click(p.left + 20, p.bottom - 8);
        },
        [](kvharness::Probe &probe) {
            const bool topmost = (GetWindowLongA(MainWindow(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            probe.Record("after", MenuMarks(155) + (topmost ? " topmost" : " normal"));
            HWND popup = OpenPopup();
            probe.Record("popup after", popup != nullptr && IsWindowVisible(popup) ? "open" : "closed");
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("popup"), "open");
    EXPECT_EQ(out.Record("after"), "checked topmost");
    EXPECT_EQ(out.Record("popup after"), "closed");
}

// A click on a slider's track below its thumb moves it down a page toward
// the click and writes the card at once; with the lock on, the partner
// follows in the same volume call.
TEST(MixerMouse, ClickOnASlidersTrackMovesItAndWritesTheCard) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &probe) {
            probe.Record("before", Kvcard("volume voice"));
            ClickControl(100, 0.5, 0.97);
        },
        [](kvharness::Probe &probe) {
            probe.Record("after", Kvcard("volume voice"));
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    int beforeLeft = -1, beforeRight = -1, afterLeft = -1, afterRight = -1;
    ASSERT_EQ(std::sscanf(out.Record("before").c_str(), "%d %d", &beforeLeft, &beforeRight), 2);
    ASSERT_EQ(std::sscanf(out.Record("after").c_str(), "%d %d", &afterLeft, &afterRight), 2);
    EXPECT_LT(afterLeft, beforeLeft) << "the thumb moved down toward the click";
    EXPECT_EQ(afterRight, afterLeft) << "the lock moved the partner with it";
}
