// The card going away or missing sources, as the program meets them.
#include <gtest/gtest.h>

#include "core/mixer_model.h"
#include "mixer_run.h"

using namespace mixertest;

namespace {

constexpr char kNotAccessible[] = "Execution Error|Korvan 16 is not accessible.|0x30\n";
constexpr char kSourcesMissing[] =
    "Korvan 16 drivers are not completely loaded. The volume for the following source(s)\ncannot be controlled:";

}  // namespace

// Unplugged while the program is in the background: coming back shows one
// box, and nothing more once it is answered; plugged back, the next return
// reads the card again.
TEST(CardFailure, UnpluggedDuringAnActivationRefreshShowsOneBox) {
    kvharness::Scenario scenario;
    scenario.steps = {
        [](kvharness::Probe &) { KvTestActivate(nullptr); },
        [](kvharness::Probe &) {
            Kvcard("unplug");
            KvTestActivate(MainWindow());
        },
        AnswerBox,
        [](kvharness::Probe &) { KvTestActivate(nullptr); },
        [](kvharness::Probe &) {
            Kvcard("plug");
            Kvcard("volume cd 5 6");
            KvTestActivate(MainWindow());
        },
        AnswerBox,
        [](kvharness::Probe &probe) {
            probe.Record("cd", std::to_string(levels[4]) + " " + std::to_string(levels[5]));
            probe.Record("open", IsWindowVisible(MainWindow()) ? "yes" : "no");
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_EQ(MessageBoxes(out), kNotAccessible);
    EXPECT_EQ(out.Record("open"), "yes");
    EXPECT_EQ(out.Record("cd"), "5 6");
}

// Missing sources are listed one a line; master and speaker have no name,
// so they show as empty lines.  The program still starts.
TEST(CardFailure, MissingSourcesAreListedInOneBox) {
    struct Case {
        const char *sources;
        std::string list;
    };
    const Case cases[] = {
        {"voice,midi,cd,mic,master,speaker", "\nLine-In"},
        {"voice,midi,cd,line,mic", "\n\n"},
    };
    for (const Case &c : cases) {
        kvharness::Scenario scenario;
        static std::string sources;
        sources = c.sources;
        scenario.before = [](const std::string &) { Kvcard("sources " + sources); };
        scenario.steps = {AnswerBox, [](kvharness::Probe &probe) {
                              probe.Record("title", WindowTitle(MainWindow()));
                              CloseMain(probe);
                          }};
        kvharness::Outcome out = RunMixerProgram(scenario);
        ASSERT_EQ(out.exitCode, 0) << out.Describe();
        EXPECT_EQ(MessageBoxes(out), std::string("Initialization Error|") + kSourcesMissing + c.list + "|0x30\n")
            << c.sources;
        EXPECT_EQ(out.Record("title"), "Korvan 16 NT Mixer Control");
    }
}
