// Two games running at once share the player's files: each save takes the lock, reads the
// file again and adds its own change, so that neither game undoes the other's.

#include "EnvironmentVariable.hpp"
#include "FileText.hpp"
#include "ScratchFolder.hpp"
#include "os/FileLock.hpp"
#include "save/PlayerFile.hpp"
#include "save/Records.hpp"
#include "save/RecordsFormat.hpp"
#include "settings/SettingsFile.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using mog::test::contentsOf;
using mog::test::EnvironmentVariable;
using mog::test::messagesIn;
using mog::test::put;
using mog::test::ScratchFolder;
using Result = std::pair<int, int>;

// One game's records in a process of its own (tests/tools/end_runs), told which runs to end
// through its standard input.
class Game {
public:
    Game()
    {
        int input[2];
        int output[2];
        // Closed on exec, so that the other game never holds this one's input open.
        EXPECT_EQ(::pipe2(input, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::string tool = GUTTERBITE_END_RUNS;
        char* arguments[] = {tool.data(), nullptr};
        EXPECT_EQ(posix_spawn(&pid, tool.c_str(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        toGame = ::fdopen(input[1], "w");
        fromGame = ::fdopen(output[0], "r");
    }

    ~Game()
    {
        if (toGame)
            std::fclose(toGame);
        std::fclose(fromGame);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The next line the game says, without its line break.
    std::string says()
    {
        char line[64] = "";
        if (!std::fgets(line, sizeof line, fromGame))
            return "nothing";
        return std::string(line).substr(0, std::string(line).find('\n'));
    }

    void play(const Result& run)
    {
        std::fprintf(toGame, "%d %d\n", run.first, run.second);
        std::fflush(toGame);
    }

    // Lets the game end what it was told and waits until it has.
    void finish()
    {
        std::fclose(toGame);
        toGame = nullptr;
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
    std::FILE* toGame = nullptr;
    std::FILE* fromGame = nullptr;
};

// The results the records file holds, in its order.
std::vector<Result> resultsIn(const fs::path& path)
{
    const mog::ParsedRecords parsed = mog::parseRecords(contentsOf(path));
    EXPECT_EQ(parsed.problem, "");
    std::vector<Result> results;
    for (const mog::RunResult& run : parsed.runs)
        results.emplace_back(run.level, run.eaten);
    return results;
}

// The ten best of these results, best first.
std::vector<Result> tenBest(std::vector<Result> results)
{
    std::sort(results.begin(), results.end(), std::greater<>());
    results.resize(std::min<std::size_t>(results.size(), 10));
    return results;
}

class TwoGames : public ::testing::Test {
protected:
    ScratchFolder home{"gutterbite-two-games"};
    EnvironmentVariable data{"XDG_DATA_HOME", home.root.string()};
    const fs::path records = home.root / "gutterbite" / "records";

    // Results that put both games' runs among the ten best by turns, the last one the same
    // for both: two runs in the same minute that are still two.
    static std::vector<Result> runsOf(int game, int count)
    {
        std::vector<Result> runs;
        for (int i = 0; i < count - 1; ++i)
            runs.emplace_back(1 + (i * (game == 0 ? 3 : 5)) % 11, i % 7);
        runs.emplace_back(11, 5);
        return runs;
    }
};

TEST_F(TwoGames, EndingRunsInTurnKeepEachOthersRuns)
{
    // Both start on the same file: an older best, which both read.
    fs::create_directories(records.parent_path());
    put(records, mog::recordsHeader + "\nlevel 4 eaten 30 on 2026-12-01 20:15\n");
    Game games[2];
    for (Game& game : games)
        ASSERT_EQ(game.says(), "ready");

    std::vector<Result> all = {{4, 30}};
    const int turns = 12;
    const std::vector<Result> runs[2] = {runsOf(0, turns), runsOf(1, turns)};
    for (int turn = 0; turn < turns; ++turn) {
        for (int game = 0; game < 2; ++game) {
            games[game].play(runs[game][turn]);
            ASSERT_EQ(games[game].says(), "saved") << "game " << game << ", turn " << turn;
            all.push_back(runs[game][turn]);
            ASSERT_EQ(resultsIn(records), tenBest(all)) << "game " << game << ", turn " << turn;
        }
    }
}

TEST_F(TwoGames, EndingRunsAtTheSameMomentKeepEveryRunAmongTheTenBest)
{
    const int runsEach = 60;
    Game games[2];
    for (Game& game : games)
        ASSERT_EQ(game.says(), "ready");
    std::vector<Result> all;
    const auto start = std::chrono::steady_clock::now();
    for (int game = 0; game < 2; ++game) {
        for (const Result& run : runsOf(game, runsEach)) {
            games[game].play(run);
            all.push_back(run);
        }
    }
    for (Game& game : games)
        game.finish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const std::vector<Result> kept = resultsIn(records);
    EXPECT_EQ(kept, tenBest(all));
    std::printf("2 games ended %d runs each (%d saves each) at the same moment in %.2f s; the file kept %zu\n",
                runsEach,
                2 * runsEach,
                seconds,
                kept.size());
}

// Two games in this one process: the locks of two separately opened lock files exclude each
// other as those of two processes do. The first game's save stalls inside the lock, as on a
// busy disk, while the second game saves.
class StalledSave : public ::testing::Test {
protected:
    ScratchFolder folder{"gutterbite-stalled"};
    mog::Records first;
    mog::Records second;
    std::promise<void> inside;
    std::promise<void> goOn;

    void SetUp() override
    {
        first.file.path = folder.root / "records";
        second.file.path = first.file.path;
    }

    // Runs the first game's next save on a thread of its own and returns once it is inside
    // the lock; it goes on at goOn.
    std::thread stallFirst(const std::function<void()>& save)
    {
        first.file.insideLock = [this] {
            first.file.insideLock = nullptr;
            inside.set_value();
            goOn.get_future().wait();
        };
        std::thread saving(save);
        inside.get_future().wait();
        return saving;
    }
};

TEST_F(StalledSave, TheOtherGamesSaveWaitsInMemoryAndBothGamesRunsAreKept)
{
    first.load();
    second.load();
    first.startRun();
    first.reachLevel(3);
    std::thread saving = stallFirst([this] { first.endRun(); });
    second.startRun();
    second.reachLevel(2);
    second.endRun();
    EXPECT_TRUE(second.saveOwed);
    EXPECT_EQ(second.best.size(), 1u) << "the game over shows the run all the same";
    goOn.set_value();
    saving.join();
    EXPECT_EQ(resultsIn(first.file.path), (std::vector<Result>{{3, 0}}));

    second.saveAgain();
    EXPECT_FALSE(second.saveOwed);
    EXPECT_EQ(resultsIn(first.file.path), (std::vector<Result>{{3, 0}, {2, 0}}));
    first.startRun();
    first.endRun();
    EXPECT_EQ(resultsIn(first.file.path), (std::vector<Result>{{3, 0}, {2, 0}, {1, 0}}));
}

TEST_F(StalledSave, TwoGamesStartingOnADamagedFileSetItAsideOnceUnderTheLock)
{
    const std::string damaged = mog::recordsHeader + "\nlevel 4 eaten 30 on 2026-12-01 20:15\njunk\n";
    put(first.file.path, damaged);
    ::testing::internal::CaptureStderr();
    // The second game starts while the first, at its start, is about to set the file aside.
    std::thread starting = stallFirst([this] { first.load(); });
    second.load();
    EXPECT_TRUE(second.saveOwed);
    goOn.set_value();
    starting.join();
    second.saveAgain();
    const std::vector<std::string> told = messagesIn(::testing::internal::GetCapturedStderr());

    EXPECT_FALSE(second.saveOwed);
    EXPECT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    const std::vector<fs::path> copies = mog::test::badCopies(folder.root, "records");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(contentsOf(copies[0]), damaged);
    EXPECT_EQ(resultsIn(first.file.path), (std::vector<Result>{{4, 30}}));
    EXPECT_EQ(second.best.size(), 1u);
}

// A settings file beside the test's own, as two games and the player's editor see it.
class SharedSettings : public ::testing::Test {
protected:
    ScratchFolder folder{"gutterbite-settings"};
    const fs::path path = folder.root / "settings";

    mog::SettingsFile started()
    {
        mog::SettingsFile file;
        file.file.path = path;
        file.load();
        return file;
    }

    // Turns an on-off setting on or off in the game, as the options screen does.
    static void turn(mog::SettingsFile& game, bool mog::Settings::*setting, const std::string& name, bool on)
    {
        mog::Settings changed = game.inForce;
        changed.*setting = on;
        game.change(changed, {name});
    }
};

TEST_F(SharedSettings, TwoGamesChangingDifferentSettingsKeepBothChanges)
{
    put(path, "# mine\nsound = on\nspeed = 90\n");
    mog::SettingsFile first = started();
    mog::SettingsFile second = started();
    turn(first, &mog::Settings::sound, mog::soundSetting, false);
    // The player edits the file by hand while both games run.
    put(path, contentsOf(path) + "calm = on\n");
    turn(second, &mog::Settings::fullscreen, mog::fullscreenSetting, true);
    EXPECT_EQ(contentsOf(path), "# mine\nsound = off\nspeed = 90\ncalm = on\nfullscreen = on\n");
    turn(first, &mog::Settings::sound, mog::soundSetting, true);
    EXPECT_EQ(contentsOf(path), "# mine\nsound = on\nspeed = 90\ncalm = on\nfullscreen = on\n");
}

TEST_F(SharedSettings, ASaveNeverWritesWithoutTheLockAndNeverWaitsForIt)
{
    put(path, "sound = on\n");
    mog::PlayerFile file("settings", path);
    const mog::FileLock otherGame(folder.root / ".settings.lock", std::chrono::milliseconds(0));
    ASSERT_TRUE(otherGame.held);

    ::testing::internal::CaptureStderr();
    bool merged = false;
    const auto start = std::chrono::steady_clock::now();
    const mog::SaveOutcome outcome = file.update([&](const std::optional<std::string>&) {
        merged = true;
        return "sound = off\n";
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_EQ(outcome, mog::SaveOutcome::Busy);
    EXPECT_FALSE(merged);
    EXPECT_EQ(contentsOf(path), "sound = on\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_LT(seconds, 0.05) << "a step of the game is 33 ms";
}

} // namespace
