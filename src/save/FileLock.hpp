#pragma once

#include <chrono>
#include <filesystem>
#include <system_error>

namespace mog {

// An advisory lock (flock) on a lock file, held from construction to destruction, so that two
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
    int fd = -1;
};

} // namespace mog
