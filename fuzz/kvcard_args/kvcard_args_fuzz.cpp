// kvcard's command line on any bytes: the input's lines are the arguments.
// Whatever it accepts must lie within the card's ranges, and whatever it
// refuses is said in one line.
#include "card/card_devices.h"
#include "card/card_image.h"
#include "fuzz_check.h"
#include "kvcard/kvcard_args.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    while (!rest.empty() && args.size() < 8) {
        const std::size_t end = rest.find('\n');
        args.push_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    const auto parsed = kvcard::ParseCommand(args);
    if (const auto* bad = std::get_if<std::string>(&parsed)) {
        KV_FUZZ_CHECK(!bad->empty());
        KV_FUZZ_CHECK(bad->find('\n') == std::string::npos || bad->find('\n') == bad->size() - 1);
        return 0;
    }
    const kvcard::Command& command = std::get<kvcard::Command>(parsed);
    KV_FUZZ_CHECK(command.reg < korvn::kRegisterCount);
    KV_FUZZ_CHECK(command.value <= 0xFF);
    KV_FUZZ_CHECK(command.device < korvn::kDeviceCount);
    KV_FUZZ_CHECK((command.sources & ~korvn::kAllSources) == 0);
    const korvn::DeviceInfo& info = korvn::DeviceAt(command.device);
    KV_FUZZ_CHECK(command.levels.left <= info.maxLevel && command.levels.right <= info.maxLevel);
    return 0;
}
