/*
 * Words the help for Windows; %APPDATA% is shown as written, not expanded, and each doubled
 * backslash prints as one.
 */
#include "os/PlayerGuide.hpp"

namespace mog {

std::string playerGuide()
{
    return "README.txt, beside gutterbite.exe,";
}

std::string playerFilesHelp()
{
    return "Settings: %APPDATA%\\Gutterbite\\settings.\n"
           "Records: %APPDATA%\\Gutterbite\\records.\n"
           "Messages of the last start: %APPDATA%\\Gutterbite\\messages.txt.\n"
           "README.txt, beside gutterbite.exe, tells more.\n";
}

} // namespace mog
