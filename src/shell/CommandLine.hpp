#pragma once

#include <optional>
#include <string>

namespace mog {

// gutterbite [--fullscreen | --windowed] [--help] [--version], the keys, and where the
// player's files are on this system.
std::string usage();

// What the command line asks for. The options are read in order: the first --help,
// --version or mistake decides.
struct CommandLine {
    enum Request { Play, Help, Version, Mistake };
    Request request = Play;
    // Fullscreen or windowed for this run, whatever the settings say; none to follow them.
    std::optional<bool> fullscreen;
    // What was wrong, for a mistake.
    std::string mistake;
};

CommandLine readCommandLine(int argc, const char* const* argv);

} // namespace mog
