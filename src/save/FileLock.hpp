#pragma once

#include <chrono>
#include <filesystem>

namespace mog {

// An advisory lock (flock) on a lock file, held from construction to destruction, so that two
// games saving the same file take turns. A game killed while it holds one lets it go at once.
class FileLock {
public:
    // Whether the lock is held.
    bool held = false;
    // Whether another holder kept it for the whole patience; false when the lock file could
    // not be opened at all (a folder that can't be written, where a save fails anyway).
    bool busy = false;

    // Tries to take the lock until it is had or the patience runs out.
    FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd = -1;
};

} // namespace mog
