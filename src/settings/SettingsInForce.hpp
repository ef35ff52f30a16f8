#pragma once

#include "settings/Settings.hpp"
#include "settings/SettingsChanger.hpp"
#include "settings/SettingsFile.hpp"

#include <functional>
#include <string>
#include <vector>

namespace mog {

// Puts the player's settings in force and saves them: the options change them through it, and
// so do the window's own keys. What a setting acts on (the sound, the keys, the flashing text,
// the window) the game hands it as calls.
class SettingsInForce : public SettingsChanger {
public:
    // The file, and in it the settings in force.
    SettingsFile& file;
    // Puts the settings in force in the sound, the keys and the flashing text: all but the
    // window's mode.
    std::function<void()> apply;
    // Opens the window again in the mode the settings now give.
    std::function<void()> rebuildWindow;

    explicit SettingsInForce(SettingsFile& file);

    const Settings& current() const override;
    void change(const Settings& changed, const std::vector<std::string>& names) override;
    std::size_t unusedLines() const override;
    // F11 and M set a setting the window or the sound has taken already: it is only saved.
    void set(bool Settings::*setting, bool on, const std::string& name);
    // A save that found another game's lock is tried again, or the read of a file another
    // program held at the start: read at last, it puts its settings in force.
    void saveAgain();
    // The settings a quit could not save, as the quit's line names them; empty when none.
    std::string unsaved() const;
};

} // namespace mog
