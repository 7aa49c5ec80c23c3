// Listing every section and every key of a large profile file: one call of
// GetPrivateProfileStringA with a NULL section, and one with a NULL key, for
// files of growing size.  The time per name must stay flat (linear in the
// file), which the complexity fit reports.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string folder;

// `count` sections "[sN]" with one key each, or one section with `count`
// keys "kN=1".
std::string WriteFile(long count, bool keys)
{
    const std::string path = folder + (keys ? "/keys-" : "/sections-") + std::to_string(count) + ".ini";
    if (std::filesystem::exists(path))
        return path;
    std::ofstream out(path, std::ios::binary);
    if (keys)
        out << "[s]\n";
    for (long i = 0; i < count; ++i) {
        if (keys)
            out << "k" << i << "=1\n";
        else
            out << "[s" << i << "]\nk=1\n";
    }
    return path;
}

void List(benchmark::State &state, bool keys)
{
    const long count = state.range(0);
    const std::string path = WriteFile(count, keys);
    std::vector<char> buffer(static_cast<size_t>(count) * 12 + 2);
    for (auto _ : state) {
        const DWORD got = GetPrivateProfileStringA(keys ? "s" : NULL, NULL, "", buffer.data(),
                                                   static_cast<DWORD>(buffer.size()), path.c_str());
        if (got == 0) {
            state.SkipWithError("nothing listed");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetComplexityN(count);
}

void ListSections(benchmark::State &state) { List(state, false); }
void ListKeys(benchmark::State &state) { List(state, true); }

BENCHMARK(ListSections)->RangeMultiplier(4)->Range(2500, 160000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ListKeys)->RangeMultiplier(4)->Range(2500, 160000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char **argv)
{
    char pattern[] = "/tmp/kvbench-profile-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    folder = pattern;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
