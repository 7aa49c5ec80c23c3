// The text of `kvcard show`: one "name value" item per line, in a fixed
// order, for scripts.
#ifndef KV_DRIVER_KVCARD_SHOW_H
#define KV_DRIVER_KVCARD_SHOW_H

#include "card/card_image.h"

#include <cstdint>
#include <string>

namespace kvcard {

std::string FormatCardShow(const korvn::CardImage& card);
// "voice,midi,..." in device order, or "none".
std::string FormatSources(std::uint32_t installedSources);

}  // namespace kvcard

#endif
