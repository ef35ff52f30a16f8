#include "shell/GamepadMapper.hpp"

namespace mog {

namespace {

sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key key)
{
    sf::Event event;
    event.type = type;
    event.key = {key, false, false, false, false};
    return event;
}

// The arrow for each way an axis leans: {towards negative, towards positive}. Sticks point
// down for positive Y; the D-pad's vertical axis points up for positive values.
struct AxisArrows {
    sf::Keyboard::Key negative;
    sf::Keyboard::Key positive;
};

bool arrowsFor(sf::Joystick::Axis axis, AxisArrows& arrows)
{
    switch (axis) {
    case sf::Joystick::X:
    case sf::Joystick::PovX:
        arrows = {sf::Keyboard::Left, sf::Keyboard::Right};
        return true;
    case sf::Joystick::Y:
        arrows = {sf::Keyboard::Up, sf::Keyboard::Down};
        return true;
    case sf::Joystick::PovY:
        arrows = {sf::Keyboard::Down, sf::Keyboard::Up};
        return true;
    default:
        return false;
    }
}

std::int8_t leaningOf(float position)
{
    if (position <= -GamepadMapper::deadZone)
        return -1;
    if (position >= GamepadMapper::deadZone)
        return 1;
    return 0;
}

} // namespace

std::vector<sf::Event> GamepadMapper::translate(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::JoystickButtonPressed:
    case sf::Event::JoystickButtonReleased:
        return translateButton(event);
    case sf::Event::JoystickMoved:
        return translateAxis(event.joystickMove);
    default:
        return {};
    }
}

std::vector<sf::Event> GamepadMapper::translateButton(const sf::Event& event) const
{
    const auto type = event.type == sf::Event::JoystickButtonPressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    switch (event.joystickButton.button) {
    case faceButton:
        return {keyEvent(type, sf::Keyboard::Space)};
    case startButton:
        return {keyEvent(type, sf::Keyboard::Return)};
    case backButton:
        return {keyEvent(type, sf::Keyboard::Escape)};
    default:
        return {};
    }
}

std::vector<sf::Event> GamepadMapper::translateAxis(const sf::Event::JoystickMoveEvent& move)
{
    AxisArrows arrows{};
    if (move.joystickId >= sf::Joystick::Count || !arrowsFor(move.axis, arrows))
        return {};
    std::int8_t& was = leaning[move.joystickId][move.axis];
    const std::int8_t now = leaningOf(move.position);
    std::vector<sf::Event> keys;
    if (was != 0 && now != was)
        keys.push_back(keyEvent(sf::Event::KeyReleased, was < 0 ? arrows.negative : arrows.positive));
    if (now != 0 && now != was)
        keys.push_back(keyEvent(sf::Event::KeyPressed, now < 0 ? arrows.negative : arrows.positive));
    was = now;
    return keys;
}

} // namespace mog
