/*
 * Runs one program scenario in a forked child and collects what it reports. The parent makes a
 * temporary folder, opens a pipe and forks. The child sets up the environment and settings files,
 * installs ChildRun::Idle as the idle hook and calls the program's entry. Each idle call runs the
 * next step, and its Probe writes key/value records into the pipe. The parent reads the pipe to
 * its end, waits for the child, and turns the records, exit code or signal into an Outcome. The
 * folder lives as long as the Outcome's folderKeeper.
 */
#include "program_harness.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kvtest.h"

namespace kvharness {
namespace {

// Records travel through a pipe as "key\x1fvalue\x1e".
constexpr char kUnit = '\x1f';
constexpr char kRecordEnd = '\x1e';

// Loops because write may take only part of the text. On an error or a zero-byte write it gives up
// silently, so a record can arrive cut short.
void WriteAll(int fd, const std::string &text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::string MakeFolder() {
    const char *base = std::getenv("TMPDIR");
    // Falls back to /tmp when TMPDIR is unset or empty. mkdtemp replaces the X's in place, hence
    // the writable copy with its own terminator.
    std::string pattern = std::string(base != nullptr && *base ? base : "/tmp") + "/kvscenario-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) return "";
    return buffer.data();
}

}  // namespace

// The parser splits at the first kUnit and stops at the first kRecordEnd. A key must therefore
// hold neither byte, and a value must not hold kRecordEnd.
void Probe::Record(const std::string &key, const std::string &value) {
    WriteAll(fd_, key + kUnit + value + kRecordEnd);
}

// Walks top-level windows in z order. n counts only visible windows, so three visible windows give
// prefix-0 to prefix-2. Their titles, joined by newlines, come in the same order, and a title
// longer than the buffer is cut.
void Probe::SaveWindows(const std::string &prefix) {
    std::string titles;
    int n = 0;
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (!IsWindowVisible(w)) continue;
        char title[256];
        GetWindowTextA(w, title, sizeof title);
        if (!titles.empty()) titles += '\n';
        titles += title;
        KvTestSaveWindowPng(w, (folder_ + "/" + prefix + "-" + std::to_string(n++) + ".png").c_str());
    }
    Record(prefix + ".titles", titles);
}

// Run keeps this static so the pointer handed to the idle hook stays valid for the whole run.
struct ChildRun {
    const Scenario *scenario;
    Probe probe;
    size_t next = 0;

    static void Idle(DWORD, void *context) {
        auto *run = static_cast<ChildRun *>(context);
        if (run->next >= run->scenario->steps.size()) {
            // Every step ran and the program still waits: it would wait
            // forever.
            run->probe.Record("#hung", "1");
            // The #hung record already went straight to the pipe through write, so ending at once
            // with code 111 loses nothing.
            _exit(111);
        }
        run->scenario->steps[run->next++](run->probe);
    }
};

Outcome Run(KV_WINMAIN winMain, KV_REGISTER_RESOURCES registerResources, const Scenario &scenario) {
    Outcome outcome;
    outcome.folder = MakeFolder();
    if (!outcome.folder.empty() && std::getenv("KV_KEEP_SCENARIOS") == nullptr) {
        std::string folder = outcome.folder;
        // The pointer is null; only the deleter matters, and it runs when the last copy of the
        // Outcome goes away.
        outcome.folderKeeper = std::shared_ptr<void>(nullptr, [folder](void *) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
    }
    int fds[2];
    if (outcome.folder.empty() || pipe(fds) != 0) return outcome;
    // Flushing here keeps text buffered before the fork from being written a second time by the
    // child.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("KV_HOST", "headless", 1);
        setenv("KV_CARD", (outcome.folder + "/card").c_str(), 1);
        setenv("KV_WINDIR", (outcome.folder + "/windir").c_str(), 1);
        // These are applied after the defaults, so a scenario can override KV_HOST, KV_CARD or
        // KV_WINDIR.
        for (const auto &[name, value] : scenario.environment) setenv(name.c_str(), value.c_str(), 1);
        std::string windir = outcome.folder + "/windir";
        mkdir(windir.c_str(), 0700);
        for (const auto &[name, text] : scenario.settingsFiles) std::ofstream(windir + "/" + name) << text;
        if (scenario.before) scenario.before(outcome.folder);
        KvTestResetHost(scenario.screenWidth, scenario.screenHeight);
        static ChildRun run;
        run.scenario = &scenario;
        run.probe.Attach(outcome.folder, fds[1]);
        KvTestSetIdleHook(ChildRun::Idle, &run);
        char name[] = "program";
        char *argv[] = {name, nullptr};
        int code = KvRunWinMain(1, argv, winMain, registerResources);
        if (run.next < scenario.steps.size()) run.probe.Record("#stepsLeft", "1");
        // _exit does not flush stdio, so the program's buffered output must be written here.
        std::fflush(nullptr);
        _exit(code);
    }
    // The parent must drop its own write end, or the read loop would never see end of file.
    close(fds[1]);
    std::string data;
    char buffer[4096];
    // The pipe is drained before waitpid, so a child that writes more than the pipe holds cannot
    // block forever.
    for (;;) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    // Parses "k\x1fv\x1e" records. A trailing piece without kRecordEnd is dropped, a record
    // without kUnit is skipped, and a repeated key keeps its last value.
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find(kRecordEnd, start);
        if (end == std::string::npos) break;
        std::string rec = data.substr(start, end - start);
        size_t unit = rec.find(kUnit);
        if (unit != std::string::npos) outcome.records[rec.substr(0, unit)] = rec.substr(unit + 1);
        start = end + 1;
    }
    outcome.stepsLeft = outcome.records.count("#stepsLeft") != 0;
    outcome.hungAfterSteps = outcome.records.count("#hung") != 0;
    return outcome;
}

std::string Outcome::Record(const std::string &key) const {
    auto it = records.find(key);
    return it == records.end() ? std::string() : it->second;
}

std::string Outcome::SettingsFile(const std::string &name) const {
    std::ifstream in(folder + "/windir/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A child killed by a signal reads "exit code -1, signal N". One stopped by Idle reads "exit code
// 111, still waiting after its last step".
std::string Outcome::Describe() const {
    std::ostringstream out;
    out << "exit code " << exitCode;
    if (signal) out << ", signal " << signal;
    if (stepsLeft) out << ", ended before its last step";
    if (hungAfterSteps) out << ", still waiting after its last step";
    return out.str();
}

}  // namespace kvharness
