#pragma once

#include "save/PlayerFile.hpp"
#include "save/Settings.hpp"

#include <string>
#include <utility>
#include <vector>

namespace mog {

// The settings file of the config folder: read at start-up, and read again and rewritten
// under the lock whenever the player changes a setting, so that only that setting's lines
// change: lines the game does not know, comments, and changes made by hand or by another game
// running at the same time stay as they stood.
class SettingsFile {
public:
    PlayerFile file;
    // The text the file holds, as last read or written.
    std::string text;
    // The lines of the file the game does not use, as last read or written: refused lines,
    // and lines that name no setting.
    std::size_t unusedLines = 0;
    // Only a file that was read is written: an Application that never started (as in tests
    // that drive the loop by hand) saves nothing.
    bool loaded = false;

    SettingsFile();

    // The settings the file gives. Each refused line is told on stderr by its line. A file that
    // is not text, or too large, is moved aside, and its sound lines are kept and written back.
    Settings load();
    // Gives a setting a new value in the file.
    void change(const std::string& name, const std::string& value);
    // Gives several settings their new values, by name, in one save.
    void change(const std::vector<std::pair<std::string, std::string>>& values);

private:
    // Moves a file that is not text aside and gives its sound lines; `cut` when its last
    // line was cut short.
    std::string setAsideKeepingSoundLines(const std::string& read, bool cut);
    // Reads the settings the text gives, and counts the lines it does not use.
    Settings readCounting(std::vector<SettingsComplaint>& complaints);
};

} // namespace mog
