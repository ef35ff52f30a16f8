#pragma once

#include "shell/KeyEvent.hpp"

#include <string>
#include <vector>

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

// A press or release of a button of the first pad.
inline sf::Event button(bool down, unsigned number)
{
    sf::Event event;
    event.type = down ? sf::Event::JoystickButtonPressed : sf::Event::JoystickButtonReleased;
    event.joystickButton = {0, number};
    return event;
}

// One axis of a pad's stick or D-pad moved to a position from -100 to 100.
inline sf::Event moved(sf::Joystick::Axis axis, float position, unsigned pad = 0)
{
    sf::Event event;
    event.type = sf::Event::JoystickMoved;
    event.joystickMove = {pad, axis, position};
    return event;
}

// "+Left" for a press, "-Left" for a release.
inline std::string describe(const std::vector<sf::Event>& keys)
{
    std::string text;
    for (const sf::Event& key : keys) {
        text += key.type == sf::Event::KeyPressed ? "+" : "-";
        switch (key.key.code) {
        case sf::Keyboard::Left:
            text += "Left";
            break;
        case sf::Keyboard::Right:
            text += "Right";
            break;
        case sf::Keyboard::Up:
            text += "Up";
            break;
        case sf::Keyboard::Down:
            text += "Down";
            break;
        case sf::Keyboard::Space:
            text += "Space";
            break;
        case sf::Keyboard::Return:
            text += "Return";
            break;
        case sf::Keyboard::Escape:
            text += "Escape";
            break;
        case sf::Keyboard::P:
            text += "P";
            break;
        default:
            text += "?";
            break;
        }
        text += " ";
    }
    return text;
}

} // namespace mog::test
