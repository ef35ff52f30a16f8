#include "os/Console.hpp"
#include "os/DisplayCheck.hpp"
#include "os/EndRequests.hpp"
#include "os/ProgramFolder.hpp"
#include "shell/Application.hpp"
#include "shell/CommandLine.hpp"

#include <iostream>

namespace {
// The exit code of a command line the game does not understand, as usual.
constexpr int misusedExitCode = 2;
} // namespace

int main(int argc, char** argv)
{
    const mog::CommandLine options = mog::readCommandLine(argc, argv);
    // --help and --version only print: the messages of the last start stay for the player.
    const mog::Console console(options.request != mog::CommandLine::Help &&
                               options.request != mog::CommandLine::Version);
    switch (options.request) {
    case mog::CommandLine::Help:
        std::cout << mog::usage();
        return 0;
    case mog::CommandLine::Version:
        std::cout << "gutterbite " << GUTTERBITE_VERSION << "\n";
        return 0;
    case mog::CommandLine::Mistake:
        std::cerr << "gutterbite: " << options.mistake << "\n" << mog::usage();
        return misusedExitCode;
    case mog::CommandLine::Play:
        break;
    }
    // Open until the game ends, so that the display never loses its last client meanwhile.
    const mog::DisplayCheck display;
    if (!display.problem.empty()) {
        std::cerr << "gutterbite: cannot open a window: " << display.problem << "\n";
        return 1;
    }
    if (!mog::enterProgramFolder(argc > 0 ? argv[0] : ""))
        return 1;
    // SIGTERM and Ctrl+C end the game as closing its window does: the run under way is kept.
    const mog::EndRequests endRequests;
    mog::Application app;
    app.endAsked = [&endRequests] {
        return endRequests.asked();
    };
    app.fullscreenThisRun = options.fullscreen;
    if (!app.init())
        return 1;
    app.run();
    return 0;
}
