#pragma once

#include <filesystem>
#include <string>

namespace mog {

// Where the player's files are kept. On Linux, by the XDG rules: the records in
// $XDG_DATA_HOME/gutterbite (by default ~/.local/share/gutterbite), the settings in
// $XDG_CONFIG_HOME/gutterbite (by default ~/.config/gutterbite); empty or relative values are
// ignored. On Windows, both in %APPDATA%\Gutterbite. Empty when the system gives no folder:
// then nothing is kept, and the game plays on.
std::filesystem::path dataFolder();
std::filesystem::path configFolder();

// Why there is no folder, for messages: on Linux "HOME is not set", "HOME is empty", or
// "HOME is relative (\"...\")" with its value escaped.
std::string folderProblem();

} // namespace mog
