// Parsing of kvcard's command line into one checked command, before the
// card is touched.
#ifndef KV_DRIVER_KVCARD_ARGS_H
#define KV_DRIVER_KVCARD_ARGS_H

#include "card/card_volume.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kvcard {

// Decimal or 0x-hex, no sign, no blanks, at most `max`.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max);

enum class CommandKind {
    Help,
    Show,
    Get,
    Set,
    GetVolume,
    SetVolume,
    Unplug,
    Plug,
    Fail,
    Sources,
    Reset,
    Log,
};

struct Command {
    CommandKind kind = CommandKind::Help;
    unsigned reg = 0;
    unsigned value = 0;
    unsigned device = 0;
    korvn::Levels levels{};
    std::uint32_t count = 0;
    std::uint32_t sources = 0;
    std::uint64_t since = 0;
};

// A command, or the one line that says what is wrong with the arguments.
std::variant<Command, std::string> ParseCommand(const std::vector<std::string_view>& args);

}  // namespace kvcard

#endif
