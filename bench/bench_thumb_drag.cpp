// A thumb drag on the main window's voice slider, 100 pointer steps from
// the top of its travel to the bottom and back, with the program started in
// this process on the headless host and the emulated card behind it.  Every
// position change is written to the card at once, one volume exchange each:
// the driver's log is read (kvcard log) around one drag and compared with
// the position changes seen, outside the timing.
//
// Instructions per step: run under callgrind with KV_BENCH_DRAGS=N for two
// values of N and divide the difference by the difference in steps.
#include <benchmark/benchmark.h>
#include <kvtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/shell_state.h"
#include "app/startup.h"
#include "controls/slider.h"
#include "controls/slider_geometry.h"

namespace {

constexpr int kSteps = 100;

std::string BuildFolder() {
    char path[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string exe(path, n > 0 ? static_cast<size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/'));
}

// The driver's log lines after sequence number `since` (all of its last
// 256 messages when `since` is negative), and the last sequence number.
int LogAfter(long long since, long long *last) {
    std::string command = BuildFolder() + "/kvcard log";
    if (since >= 0) command += " --since " + std::to_string(since);
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    int lines = 0;
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        ++lines;
        if (last != nullptr) *last = std::atoll(line);
    }
    pclose(pipe);
    return lines;
}

// One drag: press on the thumb at the top of its travel, move down one
// pixel at a time for kSteps steps, release.  Returns the position changes.
int Drag(HWND slider) {
    RECT r{};
    GetWindowRect(slider, &r);
    SliderFrame frame{r.right - r.left, r.bottom - r.top, TRUE};
    SliderSetPos(slider, 31, TRUE);
    RECT thumb = SliderThumbGeometry(frame, MAKELONG(0, 31), 31);
    int x = r.left + (thumb.left + thumb.right) / 2;
    int y = r.top + (thumb.top + thumb.bottom) / 2;
    KvTestMouseMove(x, y);
    KvTestMouseDown(x, y);
    KvTestPump();
    int changes = 0;
    LONG last = SliderGetPos(slider);
    for (int i = 1; i <= kSteps; ++i) {
        KvTestMouseMove(x, y + i);
        KvTestPump();
        LONG now = SliderGetPos(slider);
        if (now != last) ++changes;
        last = now;
    }
    KvTestMouseUp(x, y + kSteps);
    KvTestPump();
    return changes;
}

void BM_ThumbDrag100Steps(benchmark::State &state) {
    char name[] = "/tmp/kvbench-drag-XXXXXX";
    std::string folder = mkdtemp(name);
    setenv("KV_CARD", (folder + "/card").c_str(), 1);
    setenv("KV_WINDIR", folder.c_str(), 1);
    KvTestResetHost(1024, 768);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterProgramResources(instance);
    RunMixer(instance, SW_SHOWNORMAL);
    HWND slider = mainWindow != nullptr ? GetDlgItem(mainWindow, 100) : nullptr;
    if (slider == nullptr) {
        state.SkipWithError("the main window did not open");
        return;
    }
    long long last = -1;
    if (LogAfter(-1, &last) < 0) {
        state.SkipWithError("kvcard log cannot be read");
        return;
    }
    // The press itself moves nothing; each position change of the drag is
    // one volume call carrying both channels.
    const int changes = Drag(slider);
    const int exchanges = LogAfter(last, nullptr);
    if (exchanges != changes) {
        state.SkipWithError(("exchanges " + std::to_string(exchanges) + " for " + std::to_string(changes) +
                             " position changes")
                                .c_str());
        return;
    }
    const char *drags = std::getenv("KV_BENCH_DRAGS");
    int remaining = drags != nullptr ? std::atoi(drags) : -1;
    for (auto _ : state) {
        if (remaining == 0) {
            state.SkipWithError("done");
            break;
        }
        if (remaining > 0) --remaining;
        benchmark::DoNotOptimize(Drag(slider));
    }
    state.counters["position_changes"] = changes;
    state.counters["exchanges"] = exchanges;
}
BENCHMARK(BM_ThumbDrag100Steps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
