#pragma once

#include "save/PlayerFile.hpp"
#include "settings/Settings.hpp"

#include <optional>
#include <string>
#include <vector>

namespace mog {

// The settings file of the config folder: read at start-up, and read again and rewritten
// under the lock whenever the player changes a setting, so that only that setting's lines
// change: lines the game does not know, comments, and changes made by hand or by another game
// running at the same time stay as they stood. Read back, the file gives the settings in force.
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
    // The settings in force in the game, which the file is to read back as, all but the
    // window's mode: `fullscreen` is the window as it is.
    Settings inForce;
    // The window's mode the file keeps. One that --windowed or --fullscreen chose is that game's
    // alone: until the player changes the mode, the file keeps the one it had, even when it is
    // written whole.
    bool fullscreenInFile = false;
    // The settings changed in the game and not yet written: a save that fails leaves them for
    // the next one.
    std::vector<std::string> unsaved;
    // Set while a save waits for another game's lock, or for the file another program holds:
    // it is tried again on later steps.
    bool saveOwed = false;
    // Set while the file another program held at the load is not read yet: its settings are
    // not in force, and nothing is written over it.
    bool readOwed = false;

    SettingsFile();

    // The settings the file gives, now in force. Each refused line is told on stderr by its
    // line. A file that is not text, too large or no file at all is moved aside under the
    // lock, and its sound lines are kept and written back. A file whose text the system kept
    // from the game is left as it is.
    Settings load();
    // Puts these settings in force and saves them, the settings `names` changed.
    void change(const Settings& settings, const std::vector<std::string>& names);
    // Saves the settings in force, the settings `names` changed.
    void changed(const std::vector<std::string>& names);
    // Tries the save that found the lock or the file busy once more, without waiting, or else
    // the read that is owed. True when the file was read at last: the settings it gives, with
    // this game's changes over them, are in force.
    bool saveAgain();

private:
    // The settings a read gives are in force, the window's mode with them.
    void take(const Settings& read);
    void save();
    // The settings in force with the window's mode the file keeps.
    Settings toWrite() const;
    // What the save writes over the text the file holds now.
    std::string merged(const std::optional<std::string>& now);
    // Reads the settings the text gives, and counts the lines it does not use.
    Settings readCounting(std::vector<SettingsComplaint>& complaints);
};

} // namespace mog
