/*
 * Builds the card state path from the environment in three steps, appending into a buffer that is
 * cleared on each call.
 */
#include "card/card_path.h"

#include <unistd.h>

#include <cstdlib>

namespace korvn {

void ResolveCardStatePath(std::string& path)
{
    path.clear();
    const char* card = std::getenv("KV_CARD");
    if (card != nullptr && *card != '\0') {
        path.append(card);
        return;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty or relative XDG_RUNTIME_DIR is passed over rather than resolved against the working
    // directory.
    if (runtime != nullptr && runtime[0] == '/') {
        path.append(runtime).append("/korvan16-card");
        return;
    }
    path.append("/tmp/korvan16-card-").append(std::to_string(getuid()));
}

std::string CardStatePath()
{
    std::string path;
    ResolveCardStatePath(path);
    return path;
}

}  // namespace korvn
