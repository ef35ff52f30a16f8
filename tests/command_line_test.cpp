#include "FileText.hpp"
#include "ScratchFolder.hpp"
#include "shell/CommandLine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mog::test::contentsOf;

TEST(CommandLine, FullscreenOrWindowedIsForThisRunOnly)
{
    struct Case {
        std::vector<const char*> arguments;
        mog::CommandLine::Request request;
        std::optional<bool> fullscreen;
    };
    const Case cases[] = {
        {{}, mog::CommandLine::Play, std::nullopt},
        {{"--fullscreen"}, mog::CommandLine::Play, true},
        {{"--windowed"}, mog::CommandLine::Play, false},
        {{"--windowed", "--windowed"}, mog::CommandLine::Play, false},
        {{"--fullscreen", "--windowed"}, mog::CommandLine::Mistake, std::nullopt},
        {{"--windowed", "--version"}, mog::CommandLine::Version, false},
        {{"--help", "--bogus"}, mog::CommandLine::Help, std::nullopt},
        {{"-h"}, mog::CommandLine::Help, std::nullopt},
        {{"-fullscreen"}, mog::CommandLine::Mistake, std::nullopt},
        {{"-"}, mog::CommandLine::Mistake, std::nullopt},
        {{""}, mog::CommandLine::Mistake, std::nullopt},
        {{"level3"}, mog::CommandLine::Mistake, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"gutterbite"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const mog::CommandLine line = mog::readCommandLine(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(c.arguments.empty() ? "none" : c.arguments[0]);
        EXPECT_EQ(line.request, c.request);
        if (c.request == mog::CommandLine::Play) {
            EXPECT_EQ(line.fullscreen, c.fullscreen);
        }
        EXPECT_EQ(line.mistake.empty(), c.request != mog::CommandLine::Mistake);
    }
}

TEST(CommandLine, AMistakeShowsTheArgumentWithItsControlBytesEscaped)
{
    for (const char* argument : {"--\x1b[2J", "\x1b]0;title\x07"}) {
        const char* argv[] = {"gutterbite", argument};
        const std::string mistake = mog::readCommandLine(2, argv).mistake;
        EXPECT_NE(mistake.find("\\x1b"), std::string::npos) << mistake;
        EXPECT_TRUE(std::none_of(mistake.begin(), mistake.end(), [](char c) { return c >= 0 && c < ' '; })) << mistake;
    }
}

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// Runs the built game with these arguments, its folders under home ("config", "data"), and
// collects what it printed. `environment` is put before the game on env's command line.
Outcome runGameIn(const fs::path& home, const std::string& arguments, const std::string& environment = "")
{
    // A game that hangs fails the test instead of holding it up.
    const std::string command = "timeout 60 env " + environment + " HOME=" + home.string() +
        " XDG_CONFIG_HOME=" + (home / "config").string() + " XDG_DATA_HOME=" + (home / "data").string() +
        " " GUTTERBITE_GAME " " + arguments + " >" + (home / "out").string() + " 2>" + (home / "err").string();
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = contentsOf(home / "out");
    outcome.err = contentsOf(home / "err");
    return outcome;
}

// The same in a scratch home of its own, for runs that open no window and write nothing.
Outcome runGame(const std::string& arguments, const std::string& environment = "")
{
    mog::test::ScratchFolder home;
    const Outcome outcome = runGameIn(home.root, arguments, environment);
    EXPECT_FALSE(fs::exists(home.root / "config")) << "nothing written for " << arguments;
    EXPECT_FALSE(fs::exists(home.root / "data")) << "nothing written for " << arguments;
    return outcome;
}

TEST(CommandLine, TheGameAnswersHelpVersionAndMistakes)
{
    const Outcome help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, mog::usage());
    EXPECT_EQ(help.err, "");

    EXPECT_EQ(runGame("-h").out, mog::usage());

    const Outcome version = runGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "gutterbite " GUTTERBITE_VERSION "\n");
    EXPECT_EQ(version.err, "");

    const Outcome unknown = runGame("--bogus");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "gutterbite: no option is called \"--bogus\"\n" + mog::usage());

    const Outcome both = runGame("--fullscreen --windowed");
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_EQ(both.err, "gutterbite: --fullscreen and --windowed do not go together\n" + mog::usage());
}

// Without a display the game says so in one line and ends before it reads, or moves, any of
// the player's files; the help and the version need no display.
TEST(NoDisplay, TheGameSaysSoAndLeavesThePlayersFilesAlone)
{
    mog::test::ScratchFolder home;
    const fs::path records = home.root / "data" / "gutterbite" / "records";
    fs::create_directories(records.parent_path());
    mog::test::put(records, "not records\n");

    const Outcome outcome = runGameIn(home.root, "", "-u DISPLAY");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "gutterbite: cannot open a window: no display (DISPLAY is not set)\n");
    EXPECT_EQ(contentsOf(records), "not records\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(records.parent_path()), fs::directory_iterator()), 1);

    EXPECT_EQ(runGameIn(home.root, "", "DISPLAY=:99999").err,
              "gutterbite: cannot open a window: no display (DISPLAY is \":99999\", and it does not answer)\n");
    EXPECT_EQ(runGameIn(home.root, "", "DISPLAY=\"$(printf '\\033[2J:99999')\"").err,
              "gutterbite: cannot open a window: no display (DISPLAY is \"\\x1b[2J:99999\", and it does not answer)\n")
        << "a name from the environment is shown escaped";
    EXPECT_EQ(runGame("--help", "-u DISPLAY").out, mog::usage());
    EXPECT_EQ(runGame("--version", "-u DISPLAY").exitCode, 0);
}

// An X display that takes connections and never answers them: a socket in the abstract
// namespace where the window library looks first for display :number, which leaves the
// displays of the real servers and their files alone.
class SilentDisplay {
public:
    std::string name;

    SilentDisplay()
    {
        listener = socket(AF_UNIX, SOCK_STREAM, 0);
        for (int number = 7000 + getpid() % 1000; name.empty() && number < 9000; ++number) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
            path.copy(address.sun_path + 1, path.size());
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(listener, 4) == 0)
                name = ":" + std::to_string(number);
        }
    }
    ~SilentDisplay() { close(listener); }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

private:
    int listener = -1;
};

// A display that never answers holds the start a few seconds, not for ever; a name with
// control bytes in it is shown escaped.
TEST(NoDisplay, ADisplayThatNeverAnswersIsGivenUpOn)
{
    const SilentDisplay display;
    ASSERT_FALSE(display.name.empty());
    const auto start = std::chrono::steady_clock::now();
    const Outcome outcome = runGame("", "DISPLAY=" + display.name);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err,
              "gutterbite: cannot open a window: no display (DISPLAY is \"" + display.name +
                  "\", and it does not answer)\n");
    EXPECT_GE(waited, std::chrono::seconds(4));
    EXPECT_LT(waited, std::chrono::seconds(30));

    EXPECT_EQ(runGame("", "DISPLAY=$(printf ':\\033[2J')").err,
              "gutterbite: cannot open a window: no display (DISPLAY is \":\\x1b[2J\", and it does not answer)\n");
}

} // namespace
