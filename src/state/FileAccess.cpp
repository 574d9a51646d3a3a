#include "state/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {

namespace {

// The kernel's own limit on links followed in one path lookup.
constexpr int kMaxLinkHops = 40;
constexpr int kTempNameAttempts = 100;
// Of the target's name in a temporary name: short enough that the added letters never make a
// name too long for the folder.
constexpr std::size_t kTempStemBytes = 200;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// Closes the descriptor when it leaves scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a failing close (a write the disk refused) is seen.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

bool WriteAll(int fd, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a write must replace: the name itself, or what its symbolic links lead to, so the
// links stay links. Empty when the links go round in a circle or cannot be read.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path file)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0)
            return IsMissing(errno) ? std::optional(file) : std::nullopt;
        if (!S_ISLNK(info.st_mode))
            return file;
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec)
            return std::nullopt;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return std::nullopt;
}

// Whether the user may write this existing file. The system answers for its permission bits,
// access lists and read-only mounts; the superuser, whom it lets write anything, still leaves
// alone a file that nobody may write (every write bit cleared), as a user has marked it.
bool UserMayWrite(const std::filesystem::path& file, const struct stat& info)
{
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    return ::geteuid() != 0 || (info.st_mode & kAnyWriteBit) != 0;
}

struct TempFile {
    std::filesystem::path path;
    int fd = -1;
};

std::string RandomNamePart()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kLetters) - 2);
    std::string part;
    for (int i = 0; i < 8; ++i)
        part += kLetters[pick(entropy)];
    return part;
}

// A new file beside `target` under a name no file had: created exclusively, so nothing that
// exists is ever opened or overwritten.
std::optional<TempFile> CreateTempBeside(const std::filesystem::path& target, const TempNamePart& namePart)
{
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        // Appended piece by piece: on a chain of + GCC 12's optimiser warns of an overlapping copy
        // that cannot happen.
        std::string name = ".";
        name += target.filename().string().substr(0, kTempStemBytes);
        name += '.';
        name += namePart();
        const std::filesystem::path path = target.parent_path() / name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kNewFileMode);
        if (fd >= 0)
            return TempFile{path, fd};
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// Makes a rename in the folder last through a power cut. Some file systems cannot sync a
// folder; the rename has happened all the same, so that is no failure of the write.
void SyncFolder(const std::filesystem::path& folder)
{
    const Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

}  // namespace

FileReadStatus ReadFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes,
                             std::size_t maxBytes)
{
    bytes.clear();
    // Not blocking: opening a FIFO would otherwise wait for a writer that never comes.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return IsMissing(errno) ? FileReadStatus::Missing : FileReadStatus::Failed;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return FileReadStatus::Failed;
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return FileReadStatus::Failed;
    constexpr std::size_t kChunk = 4096;
    while (bytes.size() < maxBytes) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(kChunk, maxBytes - had));
        const ssize_t got = ::read(fd.get(), bytes.data() + had, bytes.size() - had);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        if (got < 0) {
            bytes.clear();
            return FileReadStatus::Failed;
        }
        bytes.resize(had + static_cast<std::size_t>(got));
        if (got == 0)
            break;
    }
    return FileReadStatus::Ok;
}

bool WriteFileReplacing(const std::filesystem::path& file, std::span<const uint8_t> bytes)
{
    return WriteFileReplacing(file, bytes, RandomNamePart);
}

bool WriteFileReplacing(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                        const TempNamePart& namePart)
{
    const std::optional<std::filesystem::path> target = FollowLinks(file);
    if (!target)
        return false;
    struct stat old {};
    const bool replacing = ::stat(target->c_str(), &old) == 0;
    if (!replacing && !IsMissing(errno))
        return false;
    if (replacing && (!S_ISREG(old.st_mode) || !UserMayWrite(*target, old)))
        return false;

    const std::optional<TempFile> temp = CreateTempBeside(*target, namePart);
    if (!temp)
        return false;
    Descriptor fd(temp->fd);
    const bool written = WriteAll(fd.get(), bytes) &&
                         (!replacing || ::fchmod(fd.get(), old.st_mode & kPermissionBits) == 0) &&
                         ::fsync(fd.get()) == 0;
    if (!fd.close() || !written || ::rename(temp->path.c_str(), target->c_str()) != 0) {
        ::unlink(temp->path.c_str());
        return false;
    }
    SyncFolder(target->parent_path());
    return true;
}

bool EnsureFileExists(const std::filesystem::path& file)
{
    const std::optional<std::filesystem::path> target = FollowLinks(file);
    if (!target)
        return false;
    // Exclusive, so that no FIFO, device or folder by that name is ever opened.
    Descriptor fd(::open(target->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
    if (fd.valid())
        return fd.close();
    struct stat info {};
    return errno == EEXIST && ::stat(target->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace qz
