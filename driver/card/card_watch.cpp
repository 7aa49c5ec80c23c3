#include "card/card_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace korvn {

namespace {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What may make the path name another file, or no file, or cut the file
// short.  Writes through the mapping raise nothing.
constexpr std::uint32_t kFileEvents = IN_ATTRIB | IN_MODIFY | IN_MOVE_SELF | IN_DELETE_SELF;
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MOVE_SELF |
                                        IN_DELETE_SELF;

}  // namespace

void CardWatch::Start(const std::string& path)
{
    Stop();
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return;
    if (inotify_add_watch(fd_, FolderOf(path).c_str(), kFolderEvents) < 0 ||
        inotify_add_watch(fd_, path.c_str(), kFileEvents) < 0)
        Stop();
}

void CardWatch::Stop()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

bool CardWatch::Changed()
{
    if (fd_ < 0)
        return true;
    alignas(inotify_event) char events[4096];
    bool any = false;
    for (;;) {
        const ssize_t got = read(fd_, events, sizeof events);
        if (got > 0) {
            any = true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // EAGAIN: the queue is empty.  Anything else: the watch is lost, so
        // look again every time from now on.
        if (got < 0 && errno != EAGAIN)
            Stop();
        return any || fd_ < 0;
    }
}

}  // namespace korvn
