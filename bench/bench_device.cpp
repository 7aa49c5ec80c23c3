// One register write and one volume write through the platform's
// auxiliary-audio calls to the emulated card, on a card state file of the
// benchmark's own.
#include <kvtest.h>
#include <mmsystem.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr UINT kWriteRegister = 0x4001;

void RegisterWrite(benchmark::State &state)
{
    BYTE value = 0;
    for (auto _ : state) {
        if (auxOutMessage(0, kWriteRegister, 0x44, value) != MMSYSERR_NOERROR) {
            state.SkipWithError("register write failed");
            break;
        }
        value += 0x10;
    }
}
BENCHMARK(RegisterWrite)->Repetitions(9)->DisplayAggregatesOnly(true);

void VolumeWrite(benchmark::State &state)
{
    DWORD word = 0;
    for (auto _ : state) {
        if (auxSetVolume(0, word) != MMSYSERR_NOERROR) {
            state.SkipWithError("volume write failed");
            break;
        }
        word ^= 0xA7FFA7FF;
    }
}
BENCHMARK(VolumeWrite)->Repetitions(9)->DisplayAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    char folder[] = "/tmp/kvbench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("KV_CARD", (std::string(folder) + "/card").c_str(), 1);
    unsetenv("KV_AUX_DRIVERS");
    KvTestReloadAuxDrivers();
    // Load the driver and create the card before timing starts.
    if (auxGetNumDevs() == 0) {
        std::fprintf(stderr, "the emulated card's driver did not load\n");
        std::filesystem::remove_all(folder);
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    KvTestReloadAuxDrivers();
    std::filesystem::remove_all(folder);
    return 0;
}
