#pragma once

#include <SFML/Window/Event.hpp>

#include <vector>

namespace mog {

// What one window event comes to, as the keys the game ships with.
struct RoutedInput {
    // The window's own keys pressed (F11, M).
    std::vector<sf::Keyboard::Key> windowKeys;
    // The events for the current screen.
    std::vector<sf::Event> screenEvents;
    // Whether the player did something with a key, a button or a stick, whatever it comes to.
    bool playerActed = false;
};

} // namespace mog
