#include "os/ProgramFolder.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <unistd.h>

namespace {

// The folder of the executable actually running (this test), whatever path it was started by.
TEST(ProgramFolder, IsTheRunningExecutablesOwnFolder)
{
    char self[PATH_MAX] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string path(self);
    const std::string expected = path.substr(0, path.rfind('/') + 1);
    for (const char* startPath : {"gutterbite",
                                  "",
                                  "/usr/games/gutterbite",
                                  "./gutterbite",
                                  "build/gutterbite",
                                  "C:\\Games\\Gutterbite\\gutterbite.exe"})
        EXPECT_EQ(mog::programFolder(startPath), expected) << startPath;
}

} // namespace
