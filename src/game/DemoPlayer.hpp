#pragma once

#include <SFML/Window/Event.hpp>
#include <vector>

namespace mog {

class Ingame;

// Plays the demo as a person would, with key presses and releases. It reads the game's
// state, never the picture: it walks under the street to a hole that a passer-by of the
// wanted kind is about to cross, bites when a bite would catch that passer-by over the
// middle of the hole and no other kind, keeps out of a lane while a car comes along it, and
// now and then calls a car. It keeps nothing of its own, so the same state always gives the
// same keys.
class DemoPlayer {
public:
    // The key events for the coming step.
    std::vector<sf::Event> act(const Ingame& game) const;
};

} // namespace mog
