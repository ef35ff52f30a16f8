#pragma once

#include "shell/KeyEvent.hpp"

namespace mog::test {

// The tests build their key events as the game's gamepad and focus handling do.
using mog::keyEvent;

// Short names for the two kinds of key event, for lists of events.
constexpr sf::Event::EventType pressed = sf::Event::KeyPressed;
constexpr sf::Event::EventType released = sf::Event::KeyReleased;

} // namespace mog::test
