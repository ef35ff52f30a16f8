#pragma once

#include "save/PlayerFile.hpp"
#include "save/Settings.hpp"

#include <string>

namespace mog {

// The settings file of the config folder: read once at start-up, and rewritten from the text
// it held whenever the player changes a setting, so that lines the game does not know and
// comments stay as they stood.
class SettingsFile {
public:
    PlayerFile file;
    // The text the file holds, as read or last written.
    std::string text;
    // Only a file that was read is written: an Application that never started (as in tests
    // that drive the loop by hand) saves nothing.
    bool loaded = false;

    SettingsFile();

    // The settings the file gives. Each refused line is told on stderr by its line. A file that
    // is not text, or too large, is moved aside, and its sound lines are kept and written back.
    Settings load();
    // Gives a setting a new value in the file.
    void change(const std::string& name, const std::string& value);
};

} // namespace mog
