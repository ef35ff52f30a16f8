#pragma once

#include "input/KeyEvent.hpp"

namespace mog::test {

// The tests build their key events as the game's gamepad and focus handling do.
using mog::keyEvent;

// Short names for the two kinds of key event, for lists of events.
constexpr sf::Event::EventType pressed = sf::Event::KeyPressed;
constexpr sf::Event::EventType released = sf::Event::KeyReleased;

// An event that carries nothing but its type, such as the window losing the focus.
inline sf::Event windowEvent(sf::Event::EventType type)
{
    sf::Event event;
    event.type = type;
    return event;
}

} // namespace mog::test
