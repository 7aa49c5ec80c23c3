// Runs one kvcard command line: exit status 0 done, 1 the card cannot be
// used, 2 bad arguments.
#ifndef KV_DRIVER_KVCARD_COMMANDS_H
#define KV_DRIVER_KVCARD_COMMANDS_H

#include <string_view>
#include <vector>

namespace kvcard {

int RunKvcard(const std::vector<std::string_view>& args);

}  // namespace kvcard

#endif
