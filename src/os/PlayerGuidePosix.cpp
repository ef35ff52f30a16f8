/*
 * Words the help for the manual page and the XDG folders; the paths are fixed text, not looked up.
 */
#include "os/PlayerGuide.hpp"

namespace mog {

std::string playerGuide()
{
    return "the manual page, gutterbite(6),";
}

std::string playerFilesHelp()
{
    return "Settings: $XDG_CONFIG_HOME/gutterbite/settings (~/.config/gutterbite/settings).\n"
           "Records: $XDG_DATA_HOME/gutterbite/records (~/.local/share/gutterbite/records).\n"
           "The manual page, gutterbite(6), tells more.\n";
}

} // namespace mog
