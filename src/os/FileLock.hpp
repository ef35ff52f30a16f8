#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace mog {

// An exclusive lock on a lock file (flock on Linux, LockFileEx on Windows), held from construction to destruction, so that two
// games saving the same file take turns. A game killed while it holds one lets it go at once.
// Locks taken through two separately opened lock files exclude each other, even in one process.
class FileLock {
public:
    // Whether the lock is held.
    bool held = false;
    // Whether another holder kept it for the whole patience.
    bool busy = false;
    // Why the lock file could not be opened or locked (a folder that can't be written...).
    std::error_code error;

    // Tries to take the lock until it is had or the patience runs out; a patience of zero
    // tries once.
    FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    // The open lock file: a descriptor, or on Windows a handle; -1 when none is open.
    std::intptr_t handle = -1;
};

} // namespace mog
