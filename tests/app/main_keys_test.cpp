// The main window driven by its accelerator keys, checked on the card.
#include <gtest/gtest.h>

#include "mixer_run.h"

using namespace mixertest;

namespace {

void RecordCard(kvharness::Probe &probe, const std::string &key, const std::string &query) {
    probe.Record(key, Kvcard(query));
}

}  // namespace

// V then 7: the left voice slider to 21; with the lock its partner follows.
TEST(MixerKeys, VThenSevenSetsVoiceWithAndWithoutTheLock) {
    // With the lock on, both channels move to 21. With it off, only the left one does, and the
    // right keeps its 24.
    struct Case {
        const char *lock;
        const char *voice;
    };
    for (const Case &c : {Case{"1", "21 21"}, Case{"0", "21 24"}}) {
        kvharness::Scenario scenario;
        // The lock is seeded through system.ini before the program starts, so the first key press
        // already sees it.
        scenario.settingsFiles = {{"system.ini", std::string("[korvn.drv]\nSliderLock=") + c.lock + "\n"}};
        scenario.steps = {
            [](kvharness::Probe &) {
                Press('V');
                // 7 sets tenths of the 0..31 range: 31 * 7 / 10 = 21 with integer division.
                Press('7');
            },
            [](kvharness::Probe &probe) {
                probe.Record("focus", std::to_string(FocusedId()));
                RecordCard(probe, "voice", "volume voice");
            },
            CloseMain,
        };
        kvharness::Outcome out = RunMixerProgram(scenario);
        ASSERT_EQ(out.exitCode, 0) << out.Describe();
        EXPECT_EQ(out.Record("focus"), "100");
        EXPECT_EQ(out.Record("voice"), c.voice) << "lock " << c.lock;
    }
}

// Ctrl+O and Ctrl+U switch the lock and its menu mark.
TEST(MixerKeys, ControlOAndControlUSwitchTheLock) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &probe) {
            PressWithControl('U');
            probe.Record("pending", "");
        },
        [](kvharness::Probe &probe) {
            // MenuMarks(150) reports "plain" or "checked" for the lock's menu item.
            probe.Record("after U", MenuMarks(150));
            Press('M');
            // With the lock off, M then 3 moves only the left master: 31 * 3 / 10 = 9, and the
            // right stays at 24.
            Press('3');
        },
        [](kvharness::Probe &probe) {
            RecordCard(probe, "master", "volume master");
            PressWithControl('O');
        },
        [](kvharness::Probe &probe) {
            probe.Record("after O", MenuMarks(150));
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("after U"), "plain");
    EXPECT_EQ(out.Record("master"), "9 24");
    EXPECT_EQ(out.Record("after O"), "checked");
}

// Digits and Shift+1 on sliders of other ranges; a digit on an up/down
// control changes nothing.
TEST(MixerKeys, DigitsSetTenthsOfEachSlidersRange) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &) {
            Press('T');
            // Shift+1 sets the maximum of the slider's range, here 15 for treble, which the card
            // shows as 0xf0.
            PressShifted('1');
            Press('I');
            Press('9');
            Press('P');
            Press('5');
            Press('B');
            Press('0');
            Press('G');
            // 8 on the gain's up/down control should change nothing, so register 0x41 stays 0x00.
            Press('8');
        },
        [](kvharness::Probe &probe) {
            RecordCard(probe, "treble", "get 0x44");
            RecordCard(probe, "mic", "volume mic");
            RecordCard(probe, "speaker", "volume speaker");
            RecordCard(probe, "bass", "get 0x46");
            RecordCard(probe, "gain", "get 0x41");
            probe.Record("focus", std::to_string(FocusedId()));
            // P then Shift+1 puts the speaker at the top of its 0..3 range.
            Press('P');
            PressShifted('1');
        },
        [](kvharness::Probe &probe) {
            RecordCard(probe, "speaker max", "volume speaker");
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("treble"), "0xf0");  // 15, the maximum
    EXPECT_EQ(out.Record("mic"), "27 0");     // 31 * 9 / 10
    EXPECT_EQ(out.Record("speaker"), "1 0");  // 3 * 5 / 10
    EXPECT_EQ(out.Record("bass"), "0x00");
    EXPECT_EQ(out.Record("gain"), "0x00");    // the digit on the up/down did nothing
    EXPECT_EQ(out.Record("focus"), "133");
    EXPECT_EQ(out.Record("speaker max"), "3 0");
}

// The output gain: G, then the up arrow steps it x1 -> x2.
TEST(MixerKeys, GainStepsByKeyAndShowsItsReadOut) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &) {
            Press('G');
            // One step up on the gain writes 0x40 to register 0x41, and the read-out control 137
            // shows x2.
            Press(VK_UP);
        },
        [](kvharness::Probe &probe) {
            RecordCard(probe, "gain", "get 0x41");
            probe.Record("text", WindowTitle(GetDlgItem(MainWindow(), 137)));
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("gain"), "0x40");
    EXPECT_EQ(out.Record("text"), "x2");
}

// Output switches: Ctrl+C focuses CD left; Ctrl+F switches it off, Ctrl+F
// again sends nothing, Ctrl+N on; Space toggles like a click.
TEST(MixerKeys, OutputSwitchesByControlKeysAndSpace) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &) {
            PressWithControl('C');
            PressWithControl('F');
        },
        [](kvharness::Probe &probe) {
            probe.Record("focus", std::to_string(FocusedId()));
            RecordCard(probe, "off", "get 0x3c");
            // The log is captured before the second Ctrl+F, so an unchanged log proves that press
            // sent nothing to the card.
            probe.Record("log before", Kvcard("log"));
            PressWithControl('F');
        },
        [](kvharness::Probe &probe) {
            probe.Record("log after", Kvcard("log"));
            PressWithControl('N');
        },
        [](kvharness::Probe &probe) {
            RecordCard(probe, "on", "get 0x3c");
            // Space on the focused switch toggles it back off, so its reading has to equal the one
            // after the first Ctrl+F.
            Press(VK_SPACE);
        },
        [](kvharness::Probe &probe) {
            RecordCard(probe, "space", "get 0x3c");
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("focus"), "141");
    EXPECT_EQ(out.Record("on"), "0x1f");
    EXPECT_NE(out.Record("off"), "0x1f");
    EXPECT_EQ(out.Record("space"), out.Record("off"));
    EXPECT_EQ(out.Record("log after"), out.Record("log before"));
}

// Pressing A twice leaves SaveOnExit as it was; once turns it on.
TEST(MixerKeys, ASwitchesSaveOnExit) {
    for (int presses : {1, 2}) {
        kvharness::Scenario scenario;
        // The steps are captureless lambdas, so the per-case press count is passed through a
        // static.
        static int count;
        count = presses;
        scenario.steps = {
            [](kvharness::Probe &) {
                for (int i = 0; i < count; ++i) Press('A');
            },
            CloseMain,
        };
        kvharness::Outcome out = RunMixerProgram(scenario);
        ASSERT_EQ(out.exitCode, 0) << out.Describe();
        const std::string ini = out.SettingsFile("system.ini");
        // rfind with position 0 checks that the file starts with the section. Two presses toggle
        // SaveOnExit back to 0, one leaves it at 1.
        EXPECT_EQ(ini.rfind(presses == 1 ? "[korvn.drv]\nSaveOnExit=1\n" : "[korvn.drv]\nSaveOnExit=0\n", 0), 0u) << ini;
    }
}

// The microphone's output switch follows its level: I, 5 connects it; 0
// disconnects it; 3 connects it again.
TEST(MixerKeys, MicrophoneAtZeroAndBackFollowsItsOutputSwitch) {
    kvharness::Scenario scenario;
    // Register 0x3c starts at 0x1e, with the microphone's switch off.
    scenario.before = [](const std::string &) { Kvcard("set 0x3c 0x1e"); };
    scenario.steps = {
        [](kvharness::Probe &) {
            Press('I');
            Press('5');
        },
        [](kvharness::Probe &probe) {
            RecordCard(probe, "at 5", "get 0x3c");
            Press('0');
        },
        [](kvharness::Probe &probe) {
            RecordCard(probe, "at 0", "get 0x3c");
            RecordCard(probe, "mic at 0", "volume mic");
            Press('3');
        },
        [](kvharness::Probe &probe) {
            RecordCard(probe, "at 3", "get 0x3c");
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    // A nonzero level sets the microphone's bit, turning 0x1e into 0x1f. Level 0 clears it again.
    EXPECT_EQ(out.Record("at 5"), "0x1f");
    EXPECT_EQ(out.Record("at 0"), "0x1e");
    EXPECT_EQ(out.Record("mic at 0"), "0 0");
    EXPECT_EQ(out.Record("at 3"), "0x1f");
}

// One failed exchange while the master slider moves: one box; the next
// move reaches the card again.
TEST(MixerKeys, AFailedExchangeDuringASliderMoveShowsOneBox) {
    kvharness::Scenario scenario;
    scenario.settingsFiles = {{"system.ini", "[korvn.drv]\nSliderLock=0\n"}};
    scenario.steps = {
        [](kvharness::Probe &) {
            // "fail 1" makes a single exchange with the card fail, so only the first move raises
            // the box.
            Kvcard("fail 1");
            Press('M');
            Press(VK_DOWN);
        },
        AnswerBox,
        [](kvharness::Probe &) { Press(VK_DOWN); },
        AnswerBox,
        [](kvharness::Probe &probe) {
            probe.Record("master", Kvcard("volume master"));
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(MessageBoxes(out), "Execution Error|Korvan 16 is not accessible.|0x30\n");
    // The left master ends two steps below 24, so the failed move still counted. The right stays
    // at 24 because the lock is off.
    EXPECT_EQ(out.Record("master"), "22 24");
}
