/*
 * Keeps the headless host's test-set state: a 256-entry virtual keyboard and a list of other
 * programs' windows. A foreign window's id is its index plus one, so 0 never names a window and
 * FindForeignWindow can return it for no match. The lookup, query and activation methods all turn
 * the id back into an index and ignore ids out of range.
 */
#include "host/headless_host.h"

#include <strings.h>

namespace kv::host {

// A size of zero or below on either side falls back to 1024 or 768 for that side alone.
HeadlessHost::HeadlessHost(int screenWidth, int screenHeight)
    : screen_{screenWidth > 0 ? screenWidth : 1024, screenHeight > 0 ? screenHeight : 768} {}

bool HeadlessHost::SetKey(UINT vk, bool down) {
    if (vk >= keys_.size()) return false;
    bool was = keys_[vk];
    keys_[vk] = down;
    return was;
}

ForeignId HeadlessHost::AddForeign(const char *className, const char *title, bool iconic) {
    foreign_.push_back(Foreign{className != nullptr ? className : "", title != nullptr ? title : "", iconic, 0});
    return foreign_.size();
}

const HeadlessHost::Foreign *HeadlessHost::GetForeign(ForeignId id) const {
    return id >= 1 && id <= foreign_.size() ? &foreign_[id - 1] : nullptr;
}

ForeignId HeadlessHost::FindForeignWindow(const char *className, const char *title) {
    for (size_t i = 0; i < foreign_.size(); ++i) {
        const Foreign &f = foreign_[i];
        if (className != nullptr && strcasecmp(f.className.c_str(), className) != 0) continue;
        if (title != nullptr && f.title != title) continue;
        return i + 1;
    }
    return 0;
}

bool HeadlessHost::ForeignWindowIconic(ForeignId id) {
    const Foreign *f = GetForeign(id);
    return f != nullptr && f->iconic;
}

void HeadlessHost::ActivateForeignWindow(ForeignId id, bool restore) {
    if (id < 1 || id > foreign_.size()) return;
    Foreign &f = foreign_[id - 1];
    ++f.activations;
    if (restore) f.iconic = false;
}

HeadlessHost *CurrentHeadless() { return dynamic_cast<HeadlessHost *>(&Current()); }

}  // namespace kv::host
