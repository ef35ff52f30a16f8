#pragma once

#include "settings/Settings.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace mog {

// What giving an action a new key or button came to: the settings whose lines changed
// ("key.left", ...), or, when it was refused, why, and nothing changed.
struct Rebinding {
    std::vector<std::string> changed;
    std::string refusal;
};

// Makes `key` the action's only key. An action that had the key gets this action's old keys
// in its place. Refused when it would leave car, pause or back without a key, or when it
// gives Escape to any action but back.
Rebinding bindKey(Settings& settings, std::size_t action, sf::Keyboard::Key key);
// Makes `button` the action's only gamepad button, swapped the same way. Refused when it would
// leave car, pause or back without a button; any other action may be left without one.
Rebinding bindButton(Settings& settings, std::size_t action, unsigned button);
// Every action's keys and buttons as the game ships them.
Rebinding resetControls(Settings& settings);

} // namespace mog
