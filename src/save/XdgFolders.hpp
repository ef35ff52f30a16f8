#pragma once

#include <filesystem>
#include <string>

namespace mog {

// The game's own folder under a base folder of the XDG rules: $VARIABLE/gutterbite when the
// variable holds an absolute path (empty or relative values are ignored), else
// $HOME/underHome/gutterbite. Empty when there is neither: no folder, and the game plays on.
std::filesystem::path xdgGameFolder(const char* variable, const char* underHome);

// Why HOME gives no folder, for messages: "HOME is not set", "HOME is empty", or
// "HOME is relative (\"...\")" with its value escaped.
std::string homeProblem();

// Where the records are kept: $XDG_DATA_HOME/gutterbite, by default ~/.local/share/gutterbite.
std::filesystem::path dataFolder();
// Where the settings are kept: $XDG_CONFIG_HOME/gutterbite, by default ~/.config/gutterbite.
std::filesystem::path configFolder();

} // namespace mog
