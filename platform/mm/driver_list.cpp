/*
 * Turns the KV_AUX_DRIVERS value into module names: unset gives only the default driver; otherwise
 * the colon-separated items are used.
 */
#include "mm/driver_list.h"

namespace kv::mm {

std::vector<std::string> ParseDriverList(std::string_view list)
{
    std::vector<std::string> names;
    while (!list.empty()) {
        const size_t colon = list.find(':');
        const std::string_view item = list.substr(0, colon);
        if (!item.empty())
            names.emplace_back(item);
        if (colon == std::string_view::npos)
            break;
        // For "a::b:" this yields "a" and "b", and the trailing colon empties the list and ends
        // the loop.
        list.remove_prefix(colon + 1);
    }
    return names;
}

std::vector<std::string> DriversToLoad(std::optional<std::string_view> configured)
{
    if (!configured)
        return {std::string(kDefaultAuxDriver)};
    return ParseDriverList(*configured);
}

} // namespace kv::mm
