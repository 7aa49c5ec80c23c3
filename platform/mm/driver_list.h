// Which auxiliary-audio drivers a process loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::mm {

// The driver module loaded when no list is configured: the emulated card,
// found beside the program.
inline constexpr std::string_view kDefaultAuxDriver = "korvn.drv";

// Splits a ':'-separated list of module names or paths, in load order.
// Empty items are skipped, so an empty list names no driver at all.
std::vector<std::string> ParseDriverList(std::string_view list);

// The drivers to load given the value of KV_AUX_DRIVERS (nullopt: unset).
std::vector<std::string> DriversToLoad(std::optional<std::string_view> configured);

} // namespace kv::mm
