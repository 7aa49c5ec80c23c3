// The program's start and end, run whole in its own process: where the
// window opens, what each kind of close writes, and the starts that end
// early.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "mixer_run.h"

using namespace mixertest;

namespace {

// The keys a full save writes into the [korvn.drv] section, in this order, holding a fresh start's
// values. The SaveOnExit=1 close and the Shift close both expect exactly this block.
constexpr char kSystemIniAllSaved[] =
    "SliderLock=1\n"
    "AlwaysOnTop=0\n"
    "VoiceVolume=24, 24\n"
    "FMVolume=24, 24\n"
    "CDVolume=24, 24\n"
    "LineVolume=24, 24\n"
    "MasterVolume=24, 24\n"
    "TrebleTone=8, 8\n"
    "BassTone=8, 8\n"
    "MicVolume=0\n"
    "SpeakerVolume=2\n"
    "OutputGain=0, 0\n"
    "OutputMixerSwitch=1f\n";

// The kvwin.ini a run writes when it started with no such file: a [General] section naming the
// program, a blank line, then the program's own section with the window corner.
std::string WindowIni(int x, int y) {
    return "[General]\nMixer=" + ProgramPath() + "\n\n[" + ProgramSection() + "]\nWndX=" + std::to_string(x) +
           "\nWndY=" + std::to_string(y) + "\n";
}

// Records, in one step, the main window's corner, title and visibility, the marks of menu items
// 150 and 155 (Lock L/R Vol and Always On Top in the menu test), the topmost extended style and
// the focused control id.
void RecordPlacement(kvharness::Probe &probe) {
    HWND wnd = MainWindow();
    RECT r{};
    GetWindowRect(wnd, &r);
    probe.Record("corner", std::to_string(r.left) + "," + std::to_string(r.top));
    probe.Record("title", WindowTitle(wnd));
    probe.Record("visible", IsWindowVisible(wnd) ? "yes" : "no");
    probe.Record("lock", MenuMarks(150));
    probe.Record("top", MenuMarks(155));
    probe.Record("topmost", (GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_TOPMOST) ? "yes" : "no");
    probe.Record("focus", std::to_string(FocusedId()));
}

}  // namespace

TEST(MixerStart, OpensAtOneHundredWithItsTitleAndSavesOnlyPositionsAtClose) {
    kvharness::Scenario scenario;
    scenario.steps = {RecordPlacement, CloseMain};
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_FALSE(out.stepsLeft);
    EXPECT_EQ(out.Record("corner"), "100,100");
    EXPECT_EQ(out.Record("title"), "Korvan 16 NT Mixer Control");
    EXPECT_EQ(out.Record("visible"), "yes");
    // No "SliderLock" in the file: the lock is on.
    EXPECT_EQ(out.Record("lock"), "checked");
    EXPECT_EQ(out.Record("top"), "plain");
    EXPECT_EQ(out.Record("topmost"), "no");
    // The first activation focuses the left voice slider.
    EXPECT_EQ(out.Record("focus"), "100");
    // With no system.ini at start, a close writes only SaveOnExit=0 into the section and none of
    // the volume keys.
    EXPECT_EQ(out.SettingsFile("system.ini"), "[korvn.drv]\nSaveOnExit=0\n");
    EXPECT_EQ(out.SettingsFile("kvwin.ini"), WindowIni(100, 100));
}

// What a close without Shift writes for each stored SaveOnExit.
TEST(MixerStart, CloseWritesSaveOnExitAndSavesAllOnlyForOne) {
    struct Case {
        const char *stored;
        std::string expected;
    };
    // Only "1" adds the full block, and SaveOnExit keeps its first place because it was already in
    // the file. "2" is written back as read and saves nothing else, as "0" does.
    const Case cases[] = {
        {"0", "[korvn.drv]\nSaveOnExit=0\n"},
        {"1", std::string("[korvn.drv]\nSaveOnExit=1\n") + kSystemIniAllSaved},
        {"2", "[korvn.drv]\nSaveOnExit=2\n"},
    };
    for (const Case &c : cases) {
        kvharness::Scenario scenario;
        // Each case builds a fresh scenario, so every run starts from its own one-line system.ini.
        scenario.settingsFiles = {{"system.ini", std::string("[korvn.drv]\nSaveOnExit=") + c.stored + "\n"}};
        scenario.steps = {CloseMain};
        kvharness::Outcome out = RunMixerProgram(scenario);
        ASSERT_EQ(out.exitCode, 0) << out.Describe();
        EXPECT_EQ(out.SettingsFile("system.ini"), c.expected) << "stored " << c.stored;
    }
}

TEST(MixerStart, ShiftCloseSavesEverythingAndStaysOpen) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &) { KvTestKeyDown(VK_SHIFT); },
        [](kvharness::Probe &) { PostMessageA(MainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); },
        [](kvharness::Probe &probe) {
            // Shift is held from the first step through the posted close and released only here,
            // so the close is handled while Shift is down.
            KvTestKeyUp(VK_SHIFT);
            probe.Record("open", MainWindow() != nullptr && IsWindowVisible(MainWindow()) ? "yes" : "no");
            probe.Record("system.ini", "");
        },
        CloseMain,
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    // The Shift close saves but leaves the window up, and CloseMain then ends the run normally.
    EXPECT_EQ(out.Record("open"), "yes");
    // The later plain close adds SaveOnExit at the end of the section.
    EXPECT_EQ(out.SettingsFile("system.ini"), std::string("[korvn.drv]\n") + kSystemIniAllSaved + "SaveOnExit=0\n");
}

TEST(MixerStart, StoredOptionsSetTheMenuMarksAndTheTopmostLayer) {
    kvharness::Scenario scenario;
    // SliderLock=0 clears the lock mark. The value read from AlwaysOnTop=zz checks that menu item
    // and sets the topmost style.
    scenario.settingsFiles = {{"system.ini", "[korvn.drv]\nSliderLock=0\nAlwaysOnTop=zz\nSaveOnExit=1\n"}};
    scenario.steps = {RecordPlacement, CloseMain};
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("lock"), "plain");
    EXPECT_EQ(out.Record("top"), "checked");
    EXPECT_EQ(out.Record("topmost"), "yes");
    // "zz" reads as ffff and is saved as read.
    const std::string ini = out.SettingsFile("system.ini");
    EXPECT_NE(ini.find("\nAlwaysOnTop=ffff\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\nSliderLock=0\n"), std::string::npos) << ini;
}

TEST(MixerStart, OpensAtTheSavedPositionAndKeepsItWhenClosedMinimised) {
    kvharness::Scenario scenario;
    // Only the program section is given, so the run adds [General] after it, as the exact file
    // below shows. The existing section keeps its place.
    scenario.settingsFiles = {{"kvwin.ini", "[" + ProgramSection() + "]\nWndX=240\nWndY=130\n"}};
    scenario.steps = {
        RecordPlacement,
        [](kvharness::Probe &) { KvTestIconify(MainWindow(), TRUE); },
        [](kvharness::Probe &probe) {
            probe.Record("iconic title", WindowTitle(MainWindow()));
            KvTestIconify(MainWindow(), FALSE);
        },
        [](kvharness::Probe &probe) {
            probe.Record("restored title", WindowTitle(MainWindow()));
            // Minimising again before CloseMain makes the close happen while the window is iconic,
            // and the saved corner must still be 240,130.
            KvTestIconify(MainWindow(), TRUE);
        },
        CloseMain,
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(out.Record("corner"), "240,130");
    // While minimised, the title switches to the short text and goes back to the full title on
    // restore.
    EXPECT_EQ(out.Record("iconic title"), "ZU16 VI Zadov");
    EXPECT_EQ(out.Record("restored title"), "Korvan 16 NT Mixer Control");
    EXPECT_EQ(out.SettingsFile("kvwin.ini"),
              "[" + ProgramSection() + "]\nWndX=240\nWndY=130\n\n[General]\nMixer=" + ProgramPath() + "\n");
}

TEST(MixerStart, WithoutTheDriverShowsTheBoxAndWritesNothing) {
    kvharness::Scenario scenario;
    // An empty KV_AUX_DRIVERS makes the start find no auxiliary driver. AnswerBox dismisses the
    // resulting box, after which the run must end with code 0 and write neither file.
    scenario.environment = {{"KV_AUX_DRIVERS", ""}};
    scenario.steps = {AnswerBox};
    kvharness::Outcome out = RunMixerProgram(scenario);
    EXPECT_EQ(out.exitCode, 0) << out.Describe();
    // Each box is recorded as caption, text and style; 0x30 is MB_ICONEXCLAMATION.
    EXPECT_EQ(MessageBoxes(out), "Initialization Error|Korvan 16 auxiliary driver is not installed.|0x30\n");
    EXPECT_EQ(out.SettingsFile("kvwin.ini"), "");
    EXPECT_EQ(out.SettingsFile("system.ini"), "");
}

// A copy already running (here a window of another process the host knows)
// is restored and brought forward; this copy ends and writes nothing.
TEST(MixerStart, ASecondStartHandsOverToTheFirst) {
    // Runs once with the first copy minimised and once restored. In both runs the foreign window
    // must be activated and end up not iconic.
    for (BOOL iconic : {TRUE, FALSE}) {
        kvharness::Scenario scenario;
        // The entry lambda captures nothing, so each case's values reach it through these statics,
        // which are set before each run.
        static int foreign;
        static BOOL startIconic;
        startIconic = iconic;
        kvharness::Outcome out = kvharness::Run(
            [](HINSTANCE instance, HINSTANCE, LPSTR, int show) -> int {
                // The foreign window carries the title the real window shows in that state.
                foreign = KvTestAddForeignWindow("DE16VUda", startIconic ? "ZU16 VI Zadov" : "Korvan 16 NT Mixer Control",
                                                 startIconic);
                const int code = RunMixer(instance, show);
                int activations = 0;
                // stillIconic starts TRUE, so the check passes only if the reported state says the
                // window was restored.
                BOOL stillIconic = TRUE;
                KvTestForeignWindowState(foreign, &activations, &stillIconic);
                // A failure returns 10 plus the mixer's code, which keeps it apart from a plain
                // exit code of 0.
                return code == 0 && activations > 0 && !stillIconic ? 0 : 10 + code;
            },
            RegisterProgramResources, scenario);
        EXPECT_EQ(out.exitCode, 0) << out.Describe() << " iconic " << iconic;
        EXPECT_EQ(out.SettingsFile("kvwin.ini"), "");
        EXPECT_EQ(out.SettingsFile("system.ini"), "");
    }
}
