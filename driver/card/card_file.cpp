#include "card/card_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace korvn {

namespace {

// A lock held longer than this is taken for a stale one (a copied file, a
// file kept across a reboot): the exchange fails instead of hanging, and
// recreating the file mends it.
constexpr time_t kLockPatienceSeconds = 1;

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

CardStatus WritePowerOnImage(int fd)
{
    if (fchmod(fd, 0600) != 0 || ftruncate(fd, sizeof(CardImage)) != 0)
        return Fault(CardFault::CannotCreate, errno);
    void* map = mmap(nullptr, sizeof(CardImage), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED)
        return Fault(CardFault::CannotCreate, errno);
    const bool initialised = InitialiseCard(*static_cast<CardImage*>(map));
    munmap(map, sizeof(CardImage));
    if (!initialised)
        return Fault(CardFault::LockBroken);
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

}  // namespace

CardStatus CreatePowerOnCard(const std::string& path, bool replaceExisting)
{
    std::string temp = path + ".new-XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return Fault(CardFault::CannotCreate, errno);
    CardStatus status = WritePowerOnImage(fd);
    close(fd);
    if (status.Ok()) {
        if (replaceExisting) {
            if (rename(temp.c_str(), path.c_str()) != 0)
                status = Fault(CardFault::CannotCreate, errno);
        } else {
            status = PublishIfMissing(temp, path);
        }
    }
    unlink(temp.c_str());  // gone already after a rename
    return status;
}

CardStatus CardFile::Open(const std::string& path)
{
    Close();
    path_ = path;
    // When missing, the card is created and opened in a second round; what
    // opens then is ours or the one of a process that created it first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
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
        return status;
    }
    return Fault(CardFault::CannotOpen, ENOENT);
}

void CardFile::Close()
{
    if (image_ != nullptr)
        munmap(image_, sizeof(CardImage));
    if (fd_ >= 0)
        close(fd_);
    image_ = nullptr;
    fd_ = -1;
}

CardStatus CardFile::Lock()
{
    if (image_ == nullptr)
        return Fault(CardFault::CannotOpen, EBADF);
    // Touching the mapping of a file cut shorter since it was mapped would
    // raise SIGBUS; one fstat guards against that and notices a file that
    // was replaced under us.
    struct stat info {};
    if (fstat(fd_, &info) != 0)
        return Fault(CardFault::CannotOpen, errno);
    if (info.st_nlink == 0)
        return Fault(CardFault::Replaced);
    if (static_cast<std::uint64_t>(info.st_size) != sizeof(CardImage))
        return DiagnoseWrongSize(fd_, static_cast<std::uint64_t>(info.st_size));
    CardStatus status = FromImageFault(CheckImageHeader(*image_), *image_);
    if (!status.Ok())
        return status;

    pthread_mutex_t* mutex = &image_->lock.mutex;
    int locked = pthread_mutex_trylock(mutex);
    if (locked == EBUSY) {
        timespec deadline{};
        clock_gettime(CLOCK_MONOTONIC, &deadline);
        deadline.tv_sec += kLockPatienceSeconds;
        do
            locked = pthread_mutex_clocklock(mutex, CLOCK_MONOTONIC, &deadline);
        while (locked == EINTR);
    }
    if (locked == EOWNERDEAD) {
        // Its holder died mid-exchange.  Every field is a whole value and a
        // torn log entry is skipped by readers, so the card stays usable.
        pthread_mutex_consistent(mutex);
        locked = 0;
    }
    if (locked == ETIMEDOUT)
        return Fault(CardFault::Busy);
    if (locked != 0)
        return Fault(CardFault::LockBroken, locked);
    status = FromImageFault(CheckImage(*image_), *image_);
    if (!status.Ok())
        Unlock();
    return status;
}

void CardFile::Unlock() { pthread_mutex_unlock(&image_->lock.mutex); }

}  // namespace korvn
