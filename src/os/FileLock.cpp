#include "os/FileLock.hpp"

#include "os/SafeFile.hpp"
#include "os/SystemFiles.hpp"

#include <thread>

namespace mog {

namespace {
// How often a busy lock is tried again: short beside a save, long beside a system call.
constexpr std::chrono::milliseconds lockRetryEvery(5);
} // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience)
    : handle(openLockFile(lockFile, error))
{
    if (error)
        return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::error_code tried = tryLock(handle);
    while (tried == fileBusy && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(lockRetryEvery);
        tried = tryLock(handle);
    }
    held = !tried;
    busy = tried == fileBusy;
    if (!busy)
        error = tried;
}

FileLock::~FileLock()
{
    if (handle != -1)
        closeLockFile(handle);
}

} // namespace mog
