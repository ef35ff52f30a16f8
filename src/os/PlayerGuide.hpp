#pragma once

#include <string>

namespace mog {

// Where the player reads all about the game, as the settings file's first line names it before
// its verb, commas and all: on Linux the manual page, on Windows the README.txt of the zip.
std::string playerGuide();

// The lines of --help that say where the player's files are and where to read more, in the
// system's own words.
std::string playerFilesHelp();

} // namespace mog
