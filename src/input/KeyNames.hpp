#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <optional>
#include <string>

namespace mog {

// The key a settings file names, by the library's own key names ("Left", "A", "Num1",
// "Return"...), in any mix of capitals; none for a name no key has.
std::optional<sf::Keyboard::Key> keyNamed(const std::string& name);

// The name the settings file uses for a key; empty for a key outside the table.
std::string keyName(sf::Keyboard::Key key);

} // namespace mog
