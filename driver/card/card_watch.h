// Notices, at the cost of one read of an empty queue, that something
// happened to the card state file or to the folder it lies in: a rename, a
// removal, a new file, a truncation.  What it reports is only a reason to
// look again at the path; it never says what changed.
#ifndef KV_DRIVER_CARD_WATCH_H
#define KV_DRIVER_CARD_WATCH_H

#include <string>

namespace korvn {

class CardWatch {
public:
    CardWatch() = default;
    CardWatch(const CardWatch&) = delete;
    CardWatch& operator=(const CardWatch&) = delete;
    ~CardWatch() { Stop(); }

    // Watches the file at `path` and its folder.  When the system cannot
    // watch them (no inotify, too many watchers), every Changed() is true.
    void Start(const std::string& path);
    void Stop();
    // True when anything was reported since the last call, or when nothing
    // can be watched.  Empties the queue.
    bool Changed();

private:
    int fd_ = -1;
};

}  // namespace korvn

#endif
