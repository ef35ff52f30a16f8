#pragma once

#include <filesystem>

#if defined(_WIN32) || defined(__EMSCRIPTEN__)
namespace mog::test {

// Windows has no read-only folders: its folders' read-only mark keeps nothing out. Nor has the
// browser build, whose programs all run as root. The tests that need one skip.
class ReadOnlyFolder {
public:
    bool works = false;

    explicit ReadOnlyFolder(const std::filesystem::path&) { }
};

} // namespace mog::test
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mog::test {

// Makes a folder read-only while it lives: nothing can be made, renamed or removed in it.
// Root ignores permission bits, so for root the folder is made immutable instead; where the
// file system can't do that, works is false and the test has to skip.
class ReadOnlyFolder {
public:
    bool works = false;

    explicit ReadOnlyFolder(std::filesystem::path path)
        : folder(std::move(path))
    {
        works = geteuid() == 0 ? setImmutable(true) : ::chmod(folder.c_str(), 0555) == 0;
    }

    ~ReadOnlyFolder()
    {
        if (!works)
            return;
        if (geteuid() == 0)
            setImmutable(false);
        else
            ::chmod(folder.c_str(), 0755);
    }

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder;

    bool setImmutable(bool on)
    {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
};

} // namespace mog::test
#endif
