#include "os/SafeFile.hpp"
#include "os/SystemFiles.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mog {

namespace {
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// A file descriptor closed when it goes.
class Descriptor {
public:
    int fd;

    explicit Descriptor(int descriptor)
        : fd(descriptor)
    {
    }
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Closes it now, as a write's last check: false, with errno set, when the close fails.
    bool close()
    {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }
};

// Reads until maxBytes are in or the file ends; false, with errno set, on a read error.
bool readUpTo(int fd, std::string& text, std::size_t maxBytes)
{
    char buffer[4096];
    while (text.size() < maxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes - text.size());
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// True when one more byte can be read: the file is over the bound.
bool moreToRead(int fd)
{
    char extra;
    ssize_t got;
    do {
        got = ::read(fd, &extra, 1);
    } while (got < 0 && errno == EINTR);
    return got > 0;
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        written += static_cast<std::size_t>(put);
    }
    return true;
}

// Puts the rename on the disk as far as the folder lets it. The new file is in its place by
// then, whatever this does: a folder that cannot be synced (some file systems cannot) fails no
// save.
void syncFolder(const std::filesystem::path& folder)
{
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

// The permission bits the new file takes: the old file's, or none to keep 0666 less the
// umask for a file that is new.
std::optional<mode_t> permissionsOf(const std::filesystem::path& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_mode & 07777;
}

} // namespace

BoundedText readBounded(const std::filesystem::path& path, std::size_t maxBytes)
{
    BoundedText result;
    // Non-blocking, so that a FIFO put in the file's place cannot hold the game up.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0) {
        result.found = errno != ENOENT;
        if (result.found)
            result.error = lastError();
        return result;
    }
    result.found = true;
    struct stat status { };
    if (::fstat(file.fd, &status) != 0) {
        result.error = lastError();
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.notAFile = true;
        result.error =
            std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
        return result;
    }
    if (!readUpTo(file.fd, result.text, maxBytes)) {
        result.error = lastError();
        return result;
    }
    result.overBound = result.text.size() == maxBytes && moreToRead(file.fd);
    return result;
}

std::error_code writeNewFile(const std::filesystem::path& file, const std::string& text,
                             const std::filesystem::path& replacing)
{
    const std::optional<mode_t> permissions = permissionsOf(replacing);
    Descriptor written(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (written.fd < 0)
        return lastError();
    const bool permitted = !permissions || ::fchmod(written.fd, *permissions) == 0;
    if (!permitted || !writeAll(written.fd, text) || ::fsync(written.fd) != 0 || !written.close()) {
        const std::error_code error = lastError();
        ::unlink(file.c_str());
        return error;
    }
    return {};
}

std::error_code replaceInOneStep(const std::filesystem::path& file, const std::filesystem::path& target)
{
    if (::rename(file.c_str(), target.c_str()) != 0)
        return lastError();
    syncFolder(target.parent_path());
    return {};
}

unsigned long thisProcess()
{
    return static_cast<unsigned long>(::getpid());
}

bool processIsGone(unsigned long id)
{
    return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

// A lock file that another user made can still be locked through a read-only descriptor;
// without one, the first refusal is what the player is told.
std::intptr_t openLockFile(const std::filesystem::path& lockFile, std::error_code& error)
{
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            errno = EACCES;
    }
    if (fd < 0)
        error = lastError();
    return fd;
}

std::error_code tryLock(std::intptr_t lockFile)
{
    int locked;
    do {
        locked = ::flock(static_cast<int>(lockFile), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0)
        return {};
    return errno == EWOULDBLOCK ? fileBusy : lastError();
}

void closeLockFile(std::intptr_t lockFile)
{
    ::close(static_cast<int>(lockFile));
}

} // namespace mog
