// The look of both windows, rendered on the headless host and compared
// byte for byte with the reviewed reference images in reference/.  Run with
// KV_UPDATE_REFERENCE=1 to write new references after a deliberate change
// of look, then review them by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mixer_run.h"

using namespace mixertest;

namespace {

// A missing or unreadable file yields an empty string, which the caller reports as nothing
// rendered or no reference yet.
std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rendered file is read from the run's folder and compared with the file of the same name
// under KV_APP_REFERENCE_DIR.
void CheckAgainstReference(const std::string &rendered, const std::string &name) {
    const std::string reference = std::string(KV_APP_REFERENCE_DIR) + "/" + name;
    const std::string image = ReadFile(rendered);
    ASSERT_FALSE(image.empty()) << "nothing rendered for " << name;
    const char *update = std::getenv("KV_UPDATE_REFERENCE");
    // Only the exact value "1" rewrites the reference; the rendered bytes are then stored and
    // nothing is compared. Any other value, or none, compares.
    if (update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(KV_APP_REFERENCE_DIR);
        std::ofstream(reference, std::ios::binary) << image;
        return;
    }
    const std::string expected = ReadFile(reference);
    ASSERT_FALSE(expected.empty()) << "no reference " << reference
                                   << " yet: run with KV_UPDATE_REFERENCE=1 and review the images by eye";
    // EXPECT_TRUE on == keeps the binary image bytes out of the failure message; only the names
    // are printed.
    EXPECT_TRUE(image == expected) << name << " differs from its reference; rendered: " << rendered;
}

}  // namespace

TEST(MixerLook, MainWindowAndRecordingDialogMatchTheirReferences) {
    kvharness::Scenario scenario;
    // Each step runs on a later idle call, so the key pressed at the end of one step has taken
    // effect before the next step saves its windows.
    scenario.steps = {
        [](kvharness::Probe &probe) {
            KvTestSaveWindowPng(MainWindow(), (probe.Folder() + "/main.png").c_str());
            Press('R');
        },
        [](kvharness::Probe &probe) {
            KvTestSaveWindowPng(MainWindow(), (probe.Folder() + "/main-recording.png").c_str());
            KvTestSaveWindowPng(RecordDialogWindow(), (probe.Folder() + "/recording.png").c_str());
            PressShifted('R');
        },
        [](kvharness::Probe &probe) {
            KvTestSaveWindowPng(RecordDialogWindow(), (probe.Folder() + "/recording-right.png").c_str());
            CloseMain(probe);
        },
    };
    kvharness::Outcome out = RunMixerProgram(scenario);
    ASSERT_EQ(out.exitCode, 0) << out.Describe();
    // These names have to match the files the steps saved into the probe's folder.
    for (const char *name : {"main.png", "main-recording.png", "recording.png", "recording-right.png"}) {
        CheckAgainstReference(out.folder + "/" + name, name);
    }
}
