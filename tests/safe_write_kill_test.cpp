// The safe writing under fire: a child process rewrites the records file again and again,
// under the lock as the game does, and is killed with SIGKILL at a random moment, 200 times
// over; a lock held by a killed child must not hold up the next one. After every kill the file
// must be one of the two files the child writes, whole.

#include "FileText.hpp"
#include "FolderNames.hpp"
#include "KillTestRecords.hpp"
#include "ScratchFolder.hpp"
#include "os/SafeFile.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using mog::test::contentsOf;

constexpr int kills = 200;
// The child is killed this long after it was started, at random: its start-up takes a few
// milliseconds, a save a few more.
constexpr int longestWaitMicroseconds = 40000;

pid_t startRewriting(const fs::path& path)
{
    std::string tool = GUTTERBITE_REWRITE_RECORDS;
    std::string file = path.string();
    char* arguments[] = {tool.data(), file.data(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, tool.c_str(), nullptr, nullptr, arguments, environ), 0);
    return child;
}

TEST(SafeWriteKill, AfterEveryKillTheRecordsAreTheOldOrTheNewWhole)
{
    mog::test::ScratchFolder folder("gutterbite-kill");
    const fs::path path = folder.root / "gutterbite" / "records";
    const std::string texts[2] = {mog::test::killTestRecords(0), mog::test::killTestRecords(1)};
    ASSERT_FALSE(mog::writeSafely(path, texts[0]));

    // A fixed seed: the same moments on every run.
    std::mt19937 random(18);
    std::uniform_int_distribution<int> wait(0, longestWaitMicroseconds);
    int found[2] = {0, 0};
    int killedMidWrite = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= kills; ++kill) {
        const pid_t child = startRewriting(path);
        ASSERT_GT(child, 0);
        ::usleep(static_cast<useconds_t>(wait(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself before kill " << kill;

        const std::string text = contentsOf(path);
        ASSERT_TRUE(text == texts[0] || text == texts[1]) << "after kill " << kill << " the file holds:\n" << text;
        ++found[text == texts[1] ? 1 : 0];
        // Its temporary file left behind: the kill came between its creation and the rename.
        if (fs::exists(path.parent_path() / (".records.tmp-" + std::to_string(child))))
            ++killedMidWrite;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The next save clears what the killed writers left; the lock file stays for the next one.
    ASSERT_FALSE(mog::writeSafely(path, texts[0]));
    EXPECT_EQ(mog::test::namesIn(path.parent_path()), (std::vector<std::string>{".records.lock", "records"}));

    std::printf("%d kills in %.1f s: %d left the ten-run file, %d the three-run file; %d came mid-write\n",
                kills,
                seconds,
                found[0],
                found[1],
                killedMidWrite);
    EXPECT_GT(found[1], 0) << "no kill came after a write: the test tests nothing";
    EXPECT_GT(killedMidWrite, 0) << "no kill came during a write: the test tests nothing";
}

} // namespace
