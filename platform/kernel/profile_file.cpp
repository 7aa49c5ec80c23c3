// Reading and atomically replacing profile files.

#include "kernel/profile_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace kv::kernel::profile {

namespace {

// Far above any real profile file (a few kilobytes); a bigger one is
// refused rather than read, since the parser's line index could grow to
// many times the file's size.
constexpr off_t kMaxFileSize = 4 * 1024 * 1024;

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string NonEmptyEnvironment(const char *name) {
    const char *value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string HomeDirectory() {
    std::string home = NonEmptyEnvironment("HOME");
    if (!home.empty()) return home;
    if (const passwd *entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return "/";
}

DWORD ErrorFromErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case ENOENT:
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_WRITE_FAULT;
    }
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::string ParentFolder(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// mkdir -p, giving every folder it creates mode 0700: the Windows directory
// holds settings nobody else needs to read.
bool CreateFolders(const std::string &folder) {
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    if (errno != ENOENT) return false;
    std::string parent = ParentFolder(folder);
    if (parent != folder && !CreateFolders(parent)) return false;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool LockExclusive(int fd) {
    while (flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return false;
    return true;
}

// A symbolic link is written through, so that a profile file kept
// elsewhere stays where its owner put it.
std::optional<std::string> FileToReplace(const std::string &path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char *resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return std::nullopt;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// Writes `bytes` as a new file beside `path` and renames it over `path`.
DWORD ReplaceFile(const std::string &path, std::string_view bytes, mode_t mode) {
    // Only the lock holder uses this name, so a leftover from a writer that
    // died is simply replaced.
    std::string temporary = path + ".tmp";
    unlink(temporary.c_str());
    FileDescriptor out(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!out.Valid()) return ErrorFromErrno(errno);
    int error = 0;
    if (fchmod(out.Get(), mode) != 0 || !WriteAll(out.Get(), bytes) || fsync(out.Get()) != 0) error = errno;
    if (close(out.Release()) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return ErrorFromErrno(error);
    }
    // The rename itself must reach the disk too.
    FileDescriptor folder(open(ParentFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Valid()) fsync(folder.Get());
    return ERROR_SUCCESS;
}

}  // namespace

std::string WindowsDirectory() {
    std::string windir = NonEmptyEnvironment("KV_WINDIR");
    if (!windir.empty()) return WithoutTrailingSlashes(windir);
    std::string config = NonEmptyEnvironment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    if (config.empty() || config.front() != '/') config = WithoutTrailingSlashes(HomeDirectory()) + "/.config";
    return WithoutTrailingSlashes(config) + "/korvan16";
}

std::string ProfilePath(LPCSTR fileName) {
    if (fileName == nullptr || *fileName == '\0') fileName = "win.ini";
    if (std::strchr(fileName, '/') != nullptr) return fileName;
    return WindowsDirectory() + "/" + fileName;
}

FileBytes ReadProfileFile(const std::string &path) {
    FileBytes result;
    // Non-blocking, so that a FIFO put in the file's place cannot hang us.
    FileDescriptor in(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!in.Valid()) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = errno == ENOENT ? ERROR_FILE_NOT_FOUND : ErrorFromErrno(errno);
        return result;
    }
    struct stat info {};
    if (fstat(in.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileSize) {
        result.status = ReadStatus::Failed;
        result.error = S_ISDIR(info.st_mode) ? ERROR_ACCESS_DENIED : ERROR_INVALID_DATA;
        return result;
    }
    result.bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t n = read(in.Get(), chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadStatus::Failed;
            result.error = ERROR_READ_FAULT;
            result.bytes.clear();
            return result;
        }
        if (result.bytes.size() + static_cast<size_t>(n) > static_cast<size_t>(kMaxFileSize)) {
            result.status = ReadStatus::Failed;
            result.error = ERROR_INVALID_DATA;
            result.bytes.clear();
            return result;
        }
        result.bytes.append(chunk, static_cast<size_t>(n));
    }
    result.status = ReadStatus::Ok;
    return result;
}

DWORD UpdateProfileFile(const std::string &requestedPath, const std::function<std::string(std::string_view)> &edit) {
    if (!CreateFolders(ParentFolder(requestedPath))) return ErrorFromErrno(errno);
    std::optional<std::string> target = FileToReplace(requestedPath);
    if (!target) return ERROR_PATH_NOT_FOUND;
    const std::string &path = *target;

    // The lock file stays: removing it would let two writers lock two
    // different files of the same name.
    std::string lockPath = path + ".lock";
    FileDescriptor lock(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock.Valid()) return ErrorFromErrno(errno);
    if (!LockExclusive(lock.Get())) return ErrorFromErrno(errno);

    // Read, edit and replace all inside the lock, so that two writers of
    // different keys never lose one another's change.
    FileBytes current = ReadProfileFile(path);
    if (current.status == ReadStatus::Failed) return current.error;
    std::string updated = edit(current.bytes);
    if (updated == current.bytes) return ERROR_SUCCESS;

    mode_t mode = 0600;
    struct stat info {};
    if (current.status == ReadStatus::Ok && stat(path.c_str(), &info) == 0) mode = info.st_mode & 07777;
    return ReplaceFile(path, updated, mode);
}

}  // namespace kv::kernel::profile
