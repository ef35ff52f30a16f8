#pragma once

#include <SFML/Window/Event.hpp>

#include <array>
#include <vector>

namespace mog {

// Keys tapped faster than the game steps, as on-screen keyboards and switch-access software
// tap them. A key that went down and up again between two steps would be up before any step
// saw it: its release is held back until a step has run, so that the tap acts for that step.
// A key that a step has seen down goes up as its release comes.
class TappedKeys {
public:
    // The key events to pass on now for one event on its way to the screens: none for a
    // release held back, and the held-back release before a new press of the same key. Any
    // other event passes as it is. A press is held for a step only where `holdsTaps` says so.
    std::vector<sf::Event> pass(const sf::Event& event, bool holdsTaps);
    // A step has run: the releases held back, to pass on now.
    std::vector<sf::Event> stepRun();
    // The window lost the focus: every key is up, and nothing is held back.
    void letGoOfAll();

private:
    std::array<bool, sf::Keyboard::KeyCount> down{};
    // Down since the last step: no step has seen these keys down yet.
    std::array<bool, sf::Keyboard::KeyCount> downSinceStep{};
    std::array<bool, sf::Keyboard::KeyCount> releaseHeldBack{};
};

} // namespace mog
