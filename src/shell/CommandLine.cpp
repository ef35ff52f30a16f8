#include "shell/CommandLine.hpp"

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

CommandLine readCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (option == "-h" || option == "--help" || option == "--version") {
            line.request = option == "--version" ? CommandLine::Version : CommandLine::Help;
            return line;
        }
        if (option == "--fullscreen" || option == "--windowed") {
            const bool fullscreen = option == "--fullscreen";
            if (line.fullscreen && *line.fullscreen != fullscreen)
                return mistaken("--fullscreen and --windowed do not go together");
            line.fullscreen = fullscreen;
        } else if (!option.empty() && option[0] == '-') {
            return mistaken("no option is called \"" + printable(option) + "\"");
        } else {
            return mistaken("\"" + printable(option) + "\" is not an option; the game takes no file or other argument");
        }
    }
    return line;
}

} // namespace mog
