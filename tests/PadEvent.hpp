/*
 * Builds gamepad button, axis and connection events by hand, so that tests can pass them on
 * without a real gamepad.
 */
#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>

namespace mog::test {

// Gamepad events as the window sends them.
inline sf::Event padButton(bool pressed, unsigned button, unsigned pad = 0)
{
    sf::Event event;
    event.type = pressed ? sf::Event::JoystickButtonPressed : sf::Event::JoystickButtonReleased;
    // sf::Event keeps its details in a union, so the member filled must be the one that belongs to
    // the type.
    event.joystickButton = {pad, button};
    return event;
}

inline sf::Event padMoved(sf::Joystick::Axis axis, float position, unsigned pad = 0)
{
    sf::Event event;
    event.type = sf::Event::JoystickMoved;
    // SFML gives axis positions from -100 to 100.
    event.joystickMove = {pad, axis, position};
    return event;
}

inline sf::Event padConnection(bool connected, unsigned pad = 0)
{
    sf::Event event;
    event.type = connected ? sf::Event::JoystickConnected : sf::Event::JoystickDisconnected;
    event.joystickConnect = {pad};
    return event;
}

} // namespace mog::test
