#include "os/FileLock.hpp"

#include <windows.h>

#include <thread>

namespace mog {

namespace {
// How often a busy lock is tried again: short beside a save, long beside a system call.
constexpr std::chrono::milliseconds retryEvery(5);

HANDLE asHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// Other games may open, read and even replace the lock file while it is open here; only the
// lock on its first byte keeps them out. A lock file made read-only can still be locked
// through a handle that only reads.
HANDLE openLockFile(const std::filesystem::path& lockFile)
{
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE file = CreateFileW(
        lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, shareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED)
        return file;
    const HANDLE readOnly =
        CreateFileW(lockFile.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (readOnly == INVALID_HANDLE_VALUE)
        SetLastError(ERROR_ACCESS_DENIED);
    return readOnly;
}

std::error_code lastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}
} // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience)
    : handle(reinterpret_cast<std::intptr_t>(openLockFile(lockFile)))
{
    if (asHandle(handle) == INVALID_HANDLE_VALUE) {
        error = lastError();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        OVERLAPPED firstByte{};
        if (LockFileEx(asHandle(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &firstByte)) {
            held = true;
            return;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION) {
            error = lastError();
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
    if (asHandle(handle) != INVALID_HANDLE_VALUE)
        CloseHandle(asHandle(handle));
}

} // namespace mog
