// Where the card state file lives.
#ifndef KV_DRIVER_CARD_PATH_H
#define KV_DRIVER_CARD_PATH_H

#include <string>

namespace korvn {

// $KV_CARD, else $XDG_RUNTIME_DIR/korvan16-card, else
// /tmp/korvan16-card-<uid>.  Fills `path` in place so that the driver's
// per-exchange check allocates nothing once the buffer has grown.
void ResolveCardStatePath(std::string& path);
std::string CardStatePath();

}  // namespace korvn

#endif
