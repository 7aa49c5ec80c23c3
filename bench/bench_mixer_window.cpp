// The mixer program's own windows on the headless host.
//
// BM_MainWindowRepaint: one full repaint of the main window (erase, panel,
// frames and every control), with the program started in this process: on
// the headless host with no idle hook its message loop ends as soon as
// nothing more can arrive, leaving the window in place.
//
// BM_ExecToFirstPaint: exec of build/de16vuda to its end on the headless
// host.  With nothing to wait for, the program starts, paints its shown
// window, finds its queue empty and ends, so the time is an upper bound of
// exec to the first painted main window.  Median of 20 runs.
#include <benchmark/benchmark.h>
#include <kvtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "app/shell_state.h"
#include "app/startup.h"

extern char **environ;

namespace {

std::string folder;

std::string OwnFolder() {
    char path[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string exe(path, n > 0 ? static_cast<size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/'));
}

void UseScratchFolder() {
    char name[] = "/tmp/kvbench-mixer-XXXXXX";
    folder = mkdtemp(name);
    setenv("KV_CARD", (folder + "/card").c_str(), 1);
    setenv("KV_WINDIR", folder.c_str(), 1);
    setenv("KV_HOST", "headless", 1);
}

void BM_MainWindowRepaint(benchmark::State &state) {
    KvTestResetHost(1024, 768);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterProgramResources(instance);
    RunMixer(instance, SW_SHOWNORMAL);
    if (mainWindow == nullptr || !IsWindow(mainWindow)) {
        state.SkipWithError("the main window did not open");
        return;
    }
    KvTestResetPaintedPixels();
    for (auto _ : state) {
        RedrawWindow(mainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    state.counters["painted_pixels"] =
        benchmark::Counter(static_cast<double>(KvTestPaintedPixels()), benchmark::Counter::kAvgIterations);
    DestroyWindow(mainWindow);
}

void BM_ExecToFirstPaint(benchmark::State &state) {
    const std::string program = OwnFolder() + "/de16vuda";
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start de16vuda");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("de16vuda did not end with exit code 0");
            return;
        }
    }
}

}  // namespace

int main(int argc, char **argv) {
    UseScratchFolder();
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_MainWindowRepaint", BM_MainWindowRepaint)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ExecToFirstPaint", BM_ExecToFirstPaint)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(20);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::string command = "rm -rf '" + folder + "'";
    return std::system(command.c_str()) == 0 ? 0 : 1;
}
