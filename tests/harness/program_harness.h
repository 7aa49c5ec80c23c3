// Runs a whole program (its WinMain) in a fresh process on the headless
// host, with its own card state file and settings folder, and drives it
// through the idle hook: each step runs when the program would wait for
// input.  The parent process never runs program code, so each scenario
// starts with the program's globals at zero.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "windows.h"

namespace kvharness {

// What a step can do besides injecting input with the KvTest calls: note
// values for the test to check once the program has ended.
class Probe {
public:
    void Record(const std::string &key, const std::string &value);
    // Saves every visible top-level window of the program as PNG files in
    // the scenario's folder (prefix-N.png) and records their titles under
    // "prefix.titles".
    void SaveWindows(const std::string &prefix);
    // The scenario's own folder (settings, PNGs).
    const std::string &Folder() const { return folder_; }

    // Where records go (the harness's pipe) and the scenario's folder.
    void Attach(const std::string &folder, int fd) {
        folder_ = folder;
        fd_ = fd;
    }

private:
    std::string folder_;
    int fd_ = -1;
};

struct Scenario {
    std::vector<std::function<void(Probe &)>> steps;
    // Extra environment for the program (name=value).
    std::vector<std::pair<std::string, std::string>> environment;
    // Files to place in the settings folder before the start (name, text).
    std::vector<std::pair<std::string, std::string>> settingsFiles;
    // Called in the child before WinMain, e.g. to prepare the card.
    std::function<void(const std::string &folder)> before;
    int screenWidth = 1024;
    int screenHeight = 768;
};

struct Outcome {
    int exitCode = -1;     // WinMain's result
    int signal = 0;        // the signal that ended the program, if any
    bool stepsLeft = false;  // the program ended before every step ran
    bool hungAfterSteps = false;  // every step ran and the program still waited
    std::map<std::string, std::string> records;
    // The scenario's folder; removed with the last copy of the outcome
    // unless $KV_KEEP_SCENARIOS is set (to look at its files).
    std::string folder;
    std::shared_ptr<void> folderKeeper;

    std::string Record(const std::string &key) const;
    // A file of the settings folder, whole; empty when missing.
    std::string SettingsFile(const std::string &name) const;
    std::string Describe() const;
};

Outcome Run(KV_WINMAIN winMain, KV_REGISTER_RESOURCES registerResources, const Scenario &scenario);

}  // namespace kvharness
