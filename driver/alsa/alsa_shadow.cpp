/*
 * Keeps one shadow register file per ALSA device on disk. ShadowFilePath chooses where it lives.
 * Open finds the file and checks it; when it is missing or its header does not match, Open builds
 * a new one at the card's power-on values in a temporary file and links or renames it into place.
 * Lock takes a whole-file write lock and then rechecks that the open file is still linked and full
 * size. Callers must Open, then Lock, before any Read or Write of an 8-byte record.
 */
#include "alsa/alsa_shadow.h"

#include "card/card_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kvalsa {

namespace {

constexpr std::uint32_t kShadowMagic = 0x5356564B;  // the bytes "KVVS"
constexpr std::uint32_t kShadowVersion = 1;

struct ShadowHeader {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint32_t size;
    std::uint32_t reserved;
};
// 16 + 256 * 8 = 2064 bytes; CheckFile and Lock both reject a file of any other size.
constexpr off_t kFileSize = sizeof(ShadowHeader) + kShadowRegisterCount * sizeof(ShadowRecord);

// reg is at most 255, so the last record starts at 16 + 255 * 8 = 2056 and ends exactly at
// kFileSize.
off_t RecordOffset(std::uint8_t reg) { return sizeof(ShadowHeader) + reg * sizeof(ShadowRecord); }

bool WriteFreshImage(int fd)
{
    // Header and records are built in one zeroed block and written with a single pwrite, so every
    // record starts with written and fingerprint at 0.
    struct Image {
        ShadowHeader header;
        ShadowRecord records[kShadowRegisterCount];
    } image{};
    static_assert(sizeof(Image) == kFileSize);
    image.header = {kShadowMagic, kShadowVersion, static_cast<std::uint32_t>(kFileSize), 0};
    std::uint8_t powerOn[korvn::kRegisterCount];
    korvn::SetPowerOnRegisters(powerOn);
    for (unsigned reg = 0; reg < kShadowRegisterCount; ++reg)
        image.records[reg].value = powerOn[reg];
    // fsync runs before CreateFresh links or renames the file, so the path only ever names a
    // complete image.
    return fchmod(fd, 0600) == 0 && pwrite(fd, &image, sizeof image, 0) == static_cast<ssize_t>(sizeof image) &&
           fsync(fd) == 0;
}

// Writes a fresh file beside `path` and publishes it: in place of whatever
// is there when `replace` is set, else only where nothing is yet (a process
// that created it first wins, and both then share its file).
bool CreateFresh(const std::string& path, bool replace)
{
    std::string temp = path + ".new-XXXXXX";
    // mkostemp fills in the XXXXXX suffix; the temporary file sits beside path, so link and rename
    // stay on one file system.
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool done = WriteFreshImage(fd);
    close(fd);
    if (done) {
        if (replace)
            done = rename(temp.c_str(), path.c_str()) == 0;
        else
            done = link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST;
    }
    // After a rename the temporary name is already gone and this unlink just fails; after a link
    // it drops the extra name.
    unlink(temp.c_str());
    return done;
}

// Replaceable means the file is ours but its size or header is wrong, so a fresh one may overwrite
// it; Refused, meaning not a regular file or not owned by the effective user, is left untouched.
enum class Check { Usable, Replaceable, Refused };

Check CheckFile(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid())
        return Check::Refused;
    ShadowHeader header{};
    // The size is checked first, so a short file is replaced instead of being read partially.
    if (info.st_size != kFileSize || pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header))
        return Check::Replaceable;
    if (header.magic != kShadowMagic || header.version != kShadowVersion || header.size != kFileSize)
        return Check::Replaceable;
    return Check::Usable;
}

bool LockWhole(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    int result;
    do
        result = fcntl(fd, type == F_UNLCK ? F_OFD_SETLK : F_OFD_SETLKW, &lock);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

}  // namespace

std::string ShadowFilePath(const std::string& device)
{
    // A non-empty override is returned as given, without the character filtering below.
    if (const char* path = std::getenv("KV_ALSA_SHADOW"); path != nullptr && *path != '\0')
        return path;
    std::string name = device;
    // For example, "hw:1,0" becomes "hw_1_0", so no slash or colon reaches the file name.
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        if (!plain)
            c = '_';
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/')
        return std::string(runtime) + "/korvan16-alsa-" + name;
    // The real user id keeps the files of different users apart in the shared /tmp.
    return "/tmp/korvan16-alsa-" + std::to_string(getuid()) + "-" + name;
}

bool ShadowFile::Open(const std::string& path)
{
    Close();
    // Example: the first round gets ENOENT and links a fresh file, and the second round opens it
    // as Usable. A Replaceable file is overwritten and reopened in the next round.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            if (errno != ENOENT || !CreateFresh(path, false))
                return false;
            continue;
        }
        const Check check = CheckFile(fd);
        if (check == Check::Usable) {
            fd_ = fd;
            path_ = path;
            return true;
        }
        close(fd);
        // Only remembered values are lost by replacing a spoilt file.
        if (check == Check::Refused || !CreateFresh(path, true))
            return false;
    }
    return false;
}

void ShadowFile::Close()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

bool ShadowFile::Lock()
{
    if (fd_ < 0 || !LockWhole(fd_, F_WRLCK))
        return false;
    // Checked under the lock: a file unlinked, cut or replaced since it was
    // opened is no longer the one the other processes use.
    struct stat info {};
    // An st_nlink of 0 means the file was unlinked, for instance renamed over by another process's
    // CreateFresh(path, true).
    if (fstat(fd_, &info) != 0 || info.st_nlink == 0 || info.st_size != kFileSize) {
        Unlock();
        return false;
    }
    return true;
}

void ShadowFile::Unlock() { LockWhole(fd_, F_UNLCK); }

bool ShadowFile::Read(std::uint8_t reg, ShadowRecord& record) const
{
    // The return is false on a short read, for example when the file was cut since Lock checked
    // it.
    return pread(fd_, &record, sizeof record, RecordOffset(reg)) == static_cast<ssize_t>(sizeof record);
}

bool ShadowFile::Write(std::uint8_t reg, const ShadowRecord& record)
{
    return pwrite(fd_, &record, sizeof record, RecordOffset(reg)) == static_cast<ssize_t>(sizeof record);
}

}  // namespace kvalsa
