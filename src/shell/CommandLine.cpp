/*
 * Turns the program's arguments into a CommandLine value and builds the help text, printing
 * nothing itself. The reader walks the arguments from left to right and returns at the first help,
 * version or mistake, so what follows goes unread. A mistake is reported in a fresh CommandLine,
 * which drops a window mode read before it.
 */
#include "shell/CommandLine.hpp"

#include "os/PlayerGuide.hpp"
#include "os/Printable.hpp"

namespace mog {

namespace {
CommandLine mistaken(const std::string& mistake)
{
    CommandLine line;
    line.request = CommandLine::Mistake;
    line.mistake = mistake;
    return line;
}
} // namespace

std::string usage()
{
    return "Usage: gutterbite [--fullscreen | --windowed] [-h | --help] [--version]\n"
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
           "\n" +
        playerFilesHelp();
}

CommandLine readCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    // Starts at 1 because argv[0] is by custom the program's name; with no arguments the request
    // stays Play.
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (option == "-h" || option == "--help" || option == "--version") {
            line.request = option == "--version" ? CommandLine::Version : CommandLine::Help;
            return line;
        }
        if (option == "--fullscreen" || option == "--windowed") {
            const bool fullscreen = option == "--fullscreen";
            // Repeating the same option is accepted, and only its opposite is a mistake:
            // --windowed twice gives false, --windowed --fullscreen ends here.
            if (line.fullscreen && *line.fullscreen != fullscreen)
                return mistaken("--fullscreen and --windowed do not go together");
            line.fullscreen = fullscreen;
        } else if (!option.empty() && option[0] == '-') {
            // A lone "-" gets this message, while an empty argument gets the one below.
            return mistaken("no option is called \"" + printable(option) + "\"");
        } else {
            return mistaken("\"" + printable(option) + "\" is not an option; the game takes no file or other argument");
        }
    }
    return line;
}

} // namespace mog
