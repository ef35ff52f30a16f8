#pragma once

#include "settings/Settings.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace mog {

// What the options screen reads and changes the player's settings through. The game puts a
// change in force at once and saves it, rewriting only the lines of the settings named.
class SettingsChanger {
public:
    virtual const Settings& current() const = 0;
    virtual void change(const Settings& changed, const std::vector<std::string>& names) = 0;
    // The lines of the settings file the game does not use: 0 for a file that reads cleanly.
    virtual std::size_t unusedLines() const = 0;

protected:
    ~SettingsChanger() = default;
};

} // namespace mog
