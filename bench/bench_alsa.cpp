// kvalsa.drv through the platform's auxiliary-audio calls, on the test
// sound card (the tests' ALSA control plugin): one volume write, one
// register write, and opening the driver with its mixer.
#include <kvtest.h>
#include <mmsystem.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr UINT kWriteRegister = 0x4001;
constexpr UINT kVoiceDevice = 0;
constexpr UINT kProbeDevice = 5;

void AlsaVolumeWrite(benchmark::State &state)
{
    DWORD word = 0;
    for (auto _ : state) {
        if (auxSetVolume(kVoiceDevice, word) != MMSYSERR_NOERROR) {
            state.SkipWithError("volume write failed");
            break;
        }
        word ^= 0xA7FFA7FF;
    }
}
BENCHMARK(AlsaVolumeWrite)->Repetitions(9)->DisplayAggregatesOnly(true);

// Treble has an ALSA tone control; the output gain lives in the shadow file.
void AlsaRegisterWrite(benchmark::State &state)
{
    const auto reg = static_cast<DWORD_PTR>(state.range(0));
    BYTE value = 0;
    for (auto _ : state) {
        if (auxOutMessage(0, kWriteRegister, reg, value) != MMSYSERR_NOERROR) {
            state.SkipWithError("register write failed");
            break;
        }
        value += 0x40;
    }
}
BENCHMARK(AlsaRegisterWrite)->Arg(0x44)->Arg(0x41)->Repetitions(9)->DisplayAggregatesOnly(true);

// From a process without the driver to the probe's answer: the module
// loaded, the mixer opened and its elements found, the shadow file opened.
void AlsaDriverOpen(benchmark::State &state)
{
    for (auto _ : state) {
        KvTestReloadAuxDrivers();
        DWORD volume = 0;
        if (auxGetNumDevs() != 7 || auxGetVolume(kProbeDevice, &volume) != MMSYSERR_NOERROR) {
            state.SkipWithError("the driver did not open the card");
            break;
        }
    }
}
BENCHMARK(AlsaDriverOpen)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

std::string BuildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

} // namespace

int main(int argc, char **argv)
{
    // On tmpfs, as the shadow file is in use ($XDG_RUNTIME_DIR).
    char folder[] = "/dev/shm/kvbench-alsa-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = folder;
    std::ofstream(dir + "/asound.conf")
        << "ctl_type.kvtest { lib \"" << BuildFolder() << "/libasound_module_ctl_kvtest.so\" }\n"
        << "ctl.kvbench { type kvtest state \"" << dir << "/card.state\" layout \"codec\" }\n";
    setenv("ALSA_CONFIG_PATH", (dir + "/asound.conf").c_str(), 1);
    setenv("KV_ALSA_DEVICE", "kvbench", 1);
    setenv("KV_ALSA_SHADOW", (dir + "/shadow").c_str(), 1);
    setenv("KV_ALSA_ELEMENTS", (dir + "/elements").c_str(), 1);
    setenv("KV_AUX_DRIVERS", "kvalsa.drv", 1);
    KvTestReloadAuxDrivers();
    DWORD volume = 0;
    if (auxGetNumDevs() == 0 || auxGetVolume(kProbeDevice, &volume) != MMSYSERR_NOERROR) {
        std::fprintf(stderr, "kvalsa.drv did not open the test card (is the plugin built? KV_BUILD_TESTS=ON)\n");
        std::filesystem::remove_all(dir);
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    KvTestReloadAuxDrivers();
    std::filesystem::remove_all(dir);
    return 0;
}
