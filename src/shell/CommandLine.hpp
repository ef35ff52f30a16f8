#pragma once

#include <optional>
#include <string>

namespace mog {

// gutterbite [--fullscreen | --windowed] [--help] [--version]
inline const std::string usage = "Usage: gutterbite [--fullscreen | --windowed] [-h | --help] [--version]\n"
                                 "Lurk under the street and bite the passers-by.\n"
                                 "\n"
                                 "  --fullscreen  start in fullscreen, this time only\n"
                                 "  --windowed    start in a window, this time only\n"
                                 "  -h, --help    show this help and end\n"
                                 "  --version     show the version and end\n"
                                 "\n"
                                 "Keys (the settings can give them others):\n"
                                 "  arrows  steer under the street; up or down at a hole climbs into it\n"
                                 "  Space   bite                  Return  call a car; take a menu choice\n"
                                 "  P       pause and play on     Escape  back to the menu; quit from it\n"
                                 "  M       sound off and on      F11     fullscreen and back\n"
                                 "\n"
                                 "Settings: $XDG_CONFIG_HOME/gutterbite/settings (~/.config/gutterbite/settings).\n"
                                 "Records: $XDG_DATA_HOME/gutterbite/records (~/.local/share/gutterbite/records).\n"
                                 "The manual page, gutterbite(6), tells more.\n";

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
