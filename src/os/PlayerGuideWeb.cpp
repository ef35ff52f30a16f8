/*
 * Words the help for the browser, where the page's storage stands in for file paths.
 */
#include "os/PlayerGuide.hpp"

namespace mog {

std::string playerGuide()
{
    return "README.txt, beside the game's page,";
}

std::string playerFilesHelp()
{
    return "Settings and records: in the browser's storage for the game's page.\n"
           "README.txt, beside the game's page, tells more.\n";
}

} // namespace mog
