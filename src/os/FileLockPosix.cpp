#include "os/FileLock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace mog {

namespace {
// How often a busy lock is tried again: short beside a save, long beside a system call.
constexpr std::chrono::milliseconds retryEvery(5);

// A lock file that another user made can still be locked through a read-only descriptor;
// without one, the first refusal is what the player is told.
int openLockFile(const std::filesystem::path& lockFile)
{
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EACCES)
        return fd;
    const int readOnly = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (readOnly < 0)
        errno = EACCES;
    return readOnly;
}
} // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience)
    : handle(openLockFile(lockFile))
{
    const int fd = static_cast<int>(handle);
    if (fd < 0) {
        error = {errno, std::generic_category()};
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            held = true;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            error = {errno, std::generic_category()};
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            busy = true;
            return;
        }
        std::this_thread::sleep_for(retryEvery);
    }
}

FileLock::~FileLock()
{
    // Closing the file lets the lock go.
    if (handle >= 0)
        ::close(static_cast<int>(handle));
}

} // namespace mog
