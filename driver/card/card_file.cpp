#include "card/card_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace korvn {

namespace {

// A lock held longer than this belongs to a process that hangs (stopped in
// a debugger, say): the exchange fails instead of hanging with it.  A lock
// of a process that died is gone with it.
constexpr time_t kLockPatienceSeconds = 1;
// While another process holds the card, the wait between two attempts grows
// from the first to the last; exchanges last microseconds.
constexpr long kFirstRetryNanoseconds = 2'000;
constexpr long kLastRetryNanoseconds = 200'000;

CardStatus Fault(CardFault fault, int error = 0) { return CardStatus{fault, error, 0, 0}; }

CardStatus FromImageFault(ImageFault fault, const CardImage& card)
{
    switch (fault) {
    case ImageFault::None:
        return {};
    case ImageFault::BadMagic:
        return Fault(CardFault::Foreign);
    case ImageFault::BadVersion:
        return CardStatus{CardFault::WrongVersion, 0, 0, card.version};
    case ImageFault::BadSize:
    case ImageFault::BadFields:
        break;
    }
    return Fault(CardFault::BadFields);
}

// Says why a file of the wrong size is not a card, from its first bytes.
CardStatus DiagnoseWrongSize(int fd, std::uint64_t fileSize)
{
    std::uint32_t header[2] = {};
    const ssize_t got = pread(fd, header, sizeof header, 0);
    if (got >= 4 && header[0] != kCardMagic)
        return Fault(CardFault::Foreign);
    if (got >= 8 && header[1] != kCardVersion)
        return CardStatus{CardFault::WrongVersion, 0, fileSize, header[1]};
    return CardStatus{CardFault::WrongSize, 0, fileSize, 0};
}

int TryLock(int fd)
{
    int result;
    do
        result = flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result;
}

// The exclusive lock of the file, waiting at most the patience.
CardStatus LockWholeFile(int fd)
{
    if (TryLock(fd) == 0)
        return {};
    if (errno != EWOULDBLOCK)
        return Fault(CardFault::LockBroken, errno);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const time_t deadline = now.tv_sec + kLockPatienceSeconds;
    long wait = kFirstRetryNanoseconds;
    for (;;) {
        const timespec pause{0, wait};
        nanosleep(&pause, nullptr);
        wait = wait * 2 > kLastRetryNanoseconds ? kLastRetryNanoseconds : wait * 2;
        if (TryLock(fd) == 0)
            return {};
        if (errno != EWOULDBLOCK)
            return Fault(CardFault::LockBroken, errno);
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec > deadline)
            return Fault(CardFault::Busy);
    }
}

void UnlockWholeFile(int fd) { flock(fd, LOCK_UN); }

// Counts the forks of this process, as seen by the child: a file opened
// under another count was opened by an ancestor and shares its lock.
unsigned forkGeneration = 0;

void CountFork() { ++forkGeneration; }

void WatchForks()
{
    // Handlers of a module go away with it when it is unloaded.
    static const bool watching = pthread_atfork(nullptr, nullptr, CountFork) == 0;
    (void)watching;
}

CardStatus WritePowerOnImage(int fd)
{
    if (fchmod(fd, 0600) != 0 || ftruncate(fd, sizeof(CardImage)) != 0)
        return Fault(CardFault::CannotCreate, errno);
    void* map = mmap(nullptr, sizeof(CardImage), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED)
        return Fault(CardFault::CannotCreate, errno);
    InitialiseCard(*static_cast<CardImage*>(map));
    munmap(map, sizeof(CardImage));
    if (fsync(fd) != 0)
        return Fault(CardFault::CannotCreate, errno);
    return {};
}

// Publishes `temp` at `path` only if nothing is there yet, so two processes
// creating the card at once end up sharing one file.
CardStatus PublishIfMissing(const std::string& temp, const std::string& path)
{
    if (link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST)
        return {};
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return Fault(CardFault::CannotCreate, errno);
    // File systems without hard links.
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0 || errno == EEXIST)
        return {};
    return Fault(CardFault::CannotCreate, errno);
}

// Renames `temp` over `path` while holding the lock of the file it
// replaces, if there is one that can be opened and locked: an exchange
// under way on the old file ends before it, and the next finds the new file.
CardStatus ReplaceUnderTheOldLock(const std::string& temp, const std::string& path)
{
    const int old = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat info {};
    const bool lockable = old >= 0 && fstat(old, &info) == 0 && S_ISREG(info.st_mode);
    const bool locked = lockable && LockWholeFile(old).Ok();
    CardStatus status;
    if (rename(temp.c_str(), path.c_str()) != 0)
        status = Fault(CardFault::CannotCreate, errno);
    if (locked)
        UnlockWholeFile(old);
    if (old >= 0)
        close(old);
    return status;
}

}  // namespace

CardStatus CreatePowerOnCard(const std::string& path, bool replaceExisting)
{
    std::string temp = path + ".new-XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return Fault(CardFault::CannotCreate, errno);
    CardStatus status = WritePowerOnImage(fd);
    close(fd);
    if (status.Ok())
        status = replaceExisting ? ReplaceUnderTheOldLock(temp, path) : PublishIfMissing(temp, path);
    unlink(temp.c_str());  // gone already after a rename
    return status;
}

CardStatus CheckPathCanHoldCard(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return Fault(CardFault::Folder);
        if (!S_ISREG(info.st_mode))
            return Fault(CardFault::NotRegularFile);
        if (info.st_uid != geteuid())
            return Fault(CardFault::NotOwner);
    }
    // Only creating a file tells whether its folder takes one (a read-only
    // or virtual file system, a folder that is not there).
    std::string probe = path + ".new-XXXXXX";
    const int fd = mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return Fault(CardFault::CannotHoldCard, errno);
    close(fd);
    unlink(probe.c_str());
    return {};
}

CardStatus CardFile::Open(const std::string& wanted)
{
    const std::string path = wanted;  // may be path_ itself
    Close();
    path_ = path;
    // When missing, the card is created and opened in a second round; what
    // opens then is ours or the one of a process that created it first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            if (errno == EISDIR)
                return Fault(CardFault::Folder);
            if (errno != ENOENT)
                return Fault(CardFault::CannotOpen, errno);
            const CardStatus created = CreatePowerOnCard(path, false);
            if (!created.Ok())
                return created;
            continue;
        }
        CardStatus status;
        struct stat info {};
        if (fstat(fd, &info) != 0)
            status = Fault(CardFault::CannotOpen, errno);
        else if (!S_ISREG(info.st_mode))
            status = Fault(CardFault::NotRegularFile);
        else if (info.st_uid != geteuid())
            status = Fault(CardFault::NotOwner);
        else if (static_cast<std::uint64_t>(info.st_size) != sizeof(CardImage))
            status = DiagnoseWrongSize(fd, static_cast<std::uint64_t>(info.st_size));
        void* map = MAP_FAILED;
        if (status.Ok()) {
            map = mmap(nullptr, sizeof(CardImage), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (map == MAP_FAILED)
                status = Fault(CardFault::CannotMap, errno);
            else
                status = FromImageFault(CheckImageHeader(*static_cast<CardImage*>(map)), *static_cast<CardImage*>(map));
        }
        if (!status.Ok()) {
            if (map != MAP_FAILED)
                munmap(map, sizeof(CardImage));
            close(fd);
            return status;
        }
        fd_ = fd;
        image_ = static_cast<CardImage*>(map);
        device_ = info.st_dev;
        inode_ = info.st_ino;
        WatchForks();
        forkGeneration_ = forkGeneration;
        // Anything that happens between the open and the start of the watch
        // is caught by the first exchange, which looks at the path anyway.
        watch_.Start(path);
        pathChecked_ = false;
        return status;
    }
    return Fault(CardFault::CannotOpen, ENOENT);
}

void CardFile::Close()
{
    watch_.Stop();
    if (image_ != nullptr)
        munmap(image_, sizeof(CardImage));
    if (fd_ >= 0)
        close(fd_);
    image_ = nullptr;
    fd_ = -1;
}

CardStatus CardFile::CheckStillAtPath() const
{
    // The path, not the open file: a file renamed away or replaced must not
    // go on as a second card beside the one at the path.  The same stat
    // guards the mapping: touching a file cut shorter since it was mapped
    // would raise SIGBUS.
    struct stat info {};
    if (stat(path_.c_str(), &info) != 0)
        return errno == ENOENT ? Fault(CardFault::Replaced) : Fault(CardFault::CannotOpen, errno);
    if (info.st_dev != device_ || info.st_ino != inode_)
        return Fault(CardFault::Replaced);
    if (static_cast<std::uint64_t>(info.st_size) != sizeof(CardImage))
        return DiagnoseWrongSize(fd_, static_cast<std::uint64_t>(info.st_size));
    return {};
}

CardStatus CardFile::Lock()
{
    if (image_ == nullptr)
        return Fault(CardFault::CannotOpen, EBADF);
    if (forkGeneration_ != forkGeneration) {
        const CardStatus reopened = Open(path_);
        if (!reopened.Ok())
            return reopened;
    }
    CardStatus status = LockWholeFile(fd_);
    if (!status.Ok())
        return status;
    // Under the lock: whoever replaces the file at the path holds the old
    // one's lock while doing so, so what is seen here is settled.
    if (watch_.Changed() || !pathChecked_) {
        status = CheckStillAtPath();
        pathChecked_ = status.Ok();
    }
    if (status.Ok())
        status = FromImageFault(CheckImage(*image_), *image_);
    if (!status.Ok())
        Unlock();
    return status;
}

void CardFile::Unlock() { UnlockWholeFile(fd_); }

}  // namespace korvn
