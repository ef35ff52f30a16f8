#include "SyncFault.hpp"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::atomic<mog::test::FailingSync> failing{mog::test::FailingSync::None};

bool isFolder(int fd)
{
    struct stat status { };
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

bool fails(int fd)
{
    const mog::test::FailingSync now = failing;
    return now != mog::test::FailingSync::None && isFolder(fd) == (now == mog::test::FailingSync::Folders);
}
} // namespace

// Stands in for the C library's fsync() in the whole test program, the game's code included.
extern "C" int fsync(int fd)
{
    using Sync = int (*)(int);
    static const auto librarySync = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    if (fails(fd)) {
        errno = EIO;
        return -1;
    }
    return librarySync(fd);
}

namespace mog::test {

SyncFault::SyncFault(FailingSync which)
{
    failing = which;
}

SyncFault::~SyncFault()
{
    failing = FailingSync::None;
}

} // namespace mog::test
