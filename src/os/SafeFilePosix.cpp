#include "os/SafeFile.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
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

// The start of the temporary files' names: ".NAME.tmp-", then the writer's process id.
std::string temporaryPrefix(const std::filesystem::path& path)
{
    return "." + path.filename().string() + ".tmp-";
}

// A name of its own in the folder, so that two games writing at once never share one.
std::filesystem::path temporaryPath(const std::filesystem::path& path)
{
    return path.parent_path() / (temporaryPrefix(path) + std::to_string(::getpid()));
}

// A game killed while writing leaves its temporary file behind: the next write removes those
// of writers that are gone. A folder that can't be listed to the end is left as it is.
void removeLeftTemporaries(const std::filesystem::path& path)
{
    const std::string prefix = temporaryPrefix(path);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        const std::string pid = name.substr(prefix.size());
        if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (::kill(std::stoi(pid), 0) != 0 && errno == ESRCH)
            ::unlink(entry->path().c_str());
    }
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

// Writes, syncs and closes the file at temporary; removes it again when anything fails.
std::error_code writeNewFile(const std::filesystem::path& temporary, const std::string& text,
                             std::optional<mode_t> permissions)
{
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.fd < 0)
        return lastError();
    const bool permitted = !permissions || ::fchmod(file.fd, *permissions) == 0;
    if (!permitted || !writeAll(file.fd, text) || ::fsync(file.fd) != 0 || !file.close()) {
        const std::error_code error = lastError();
        ::unlink(temporary.c_str());
        return error;
    }
    return {};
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

std::error_code writeSafely(const std::filesystem::path& path, const std::string& text)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return error;
    const std::filesystem::path target = finalTarget(path, error);
    if (error)
        return error;
    const std::filesystem::path temporary = temporaryPath(target);
    error = writeNewFile(temporary, text, permissionsOf(target));
    if (error)
        return error;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = lastError();
        ::unlink(temporary.c_str());
        return error;
    }
    removeLeftTemporaries(target);
    syncFolder(target.parent_path());
    return {};
}

} // namespace mog
