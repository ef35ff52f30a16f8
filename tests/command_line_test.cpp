#include "FileText.hpp"
#include "ScratchFolder.hpp"
#include "shell/CommandLine.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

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

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// Runs the built game with these arguments, its folders in a scratch home, and collects
// what it printed; none of these runs opens a window.
Outcome runGame(const std::string& arguments)
{
    mog::test::ScratchFolder home;
    const std::string command = "env HOME=" + home.root.string() +
        " XDG_CONFIG_HOME=" + (home.root / "config").string() + " XDG_DATA_HOME=" + (home.root / "data").string() +
        " " GUTTERBITE_GAME " " + arguments + " >" + (home.root / "out").string() + " 2>" +
        (home.root / "err").string();
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = contentsOf(home.root / "out");
    outcome.err = contentsOf(home.root / "err");
    EXPECT_FALSE(std::filesystem::exists(home.root / "config")) << "nothing written for " << arguments;
    EXPECT_FALSE(std::filesystem::exists(home.root / "data")) << "nothing written for " << arguments;
    return outcome;
}

TEST(CommandLine, TheGameAnswersHelpVersionAndMistakes)
{
    const Outcome help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, mog::usage);
    EXPECT_EQ(help.err, "");

    const Outcome version = runGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "gutterbite " GUTTERBITE_VERSION "\n");
    EXPECT_EQ(version.err, "");

    const Outcome unknown = runGame("--bogus");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "gutterbite: no option is called \"--bogus\"\n" + mog::usage);

    const Outcome both = runGame("--fullscreen --windowed");
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_EQ(both.err, "gutterbite: --fullscreen and --windowed do not go together\n" + mog::usage);
}

} // namespace
