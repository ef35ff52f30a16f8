#include "shell/ProgramFolder.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <unistd.h>

namespace {

TEST(ProgramFolder, IsThePathUpToItsLastSeparator)
{
    struct Case { const char* startPath; const char* folder; };
    const Case cases[] = {
        {"/usr/lib/gutterbite/gutterbite", "/usr/lib/gutterbite/"},
        {"./gutterbite", "./"},
        {"build/gutterbite", "build/"},
        {"C:\\Games\\Gutterbite\\gutterbite.exe", "C:\\Games\\Gutterbite\\"},
        {"C:\\Games/mixed\\gutterbite.exe", "C:\\Games/mixed\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mog::programFolder(c.startPath), c.folder) << c.startPath;
}

TEST(ProgramFolder, ABareNameIsLookedUpAsTheRunningProgram)
{
    // Started through PATH: the folder of the executable actually running (this test).
    char self[PATH_MAX] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string path(self);
    const std::string expected = path.substr(0, path.rfind('/') + 1);
    EXPECT_EQ(mog::programFolder("gutterbite"), expected);
    EXPECT_EQ(mog::programFolder(""), expected);
}

} // namespace
