/*
 * Translates gamepad events into key events, with a table for the buttons and a remembered leaning
 * for the axes of each pad. A button goes straight through the table, whereas an axis sends keys
 * only when its leaning changes, so many moves to one side make a single press. A disconnect takes
 * the same path with the axes set to 0, which releases the arrows still held. Events must arrive
 * in order, as each leaning is compared with the one before.
 */
#include "shell/GamepadMapper.hpp"

#include "shell/KeyEvent.hpp"

namespace mog {

namespace {

// The arrow for each way an axis leans: {towards negative, towards positive}. Sticks point
// down for positive Y; which way the D-pad's vertical axis points depends on the platform.
struct AxisArrows {
    sf::Keyboard::Key negative;
    sf::Keyboard::Key positive;
};

bool arrowsFor(sf::Joystick::Axis axis, bool povUpIsPositive, AxisArrows& arrows)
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
        arrows = povUpIsPositive ? AxisArrows{sf::Keyboard::Down, sf::Keyboard::Up}
                                 : AxisArrows{sf::Keyboard::Up, sf::Keyboard::Down};
        return true;
    default:
        return false;
    }
}

std::int8_t leaningOf(float position)
{
    // The edge itself counts as leaning: -50 gives -1, 50 gives 1 and 49 gives 0.
    if (position <= -GamepadMapper::deadZone)
        return -1;
    if (position >= GamepadMapper::deadZone)
        return 1;
    return 0;
}

} // namespace

// The bindings of a default Settings apply until buttonKeys is assigned anew.
GamepadMapper::GamepadMapper()
    : buttonKeys(buttonKeysFor(Settings().buttons))
{
}

GamepadMapper::ButtonKeys GamepadMapper::buttonKeysFor(const std::array<std::vector<unsigned>, actionCount>& buttons)
{
    ButtonKeys keys;
    // Buttons that no action names stay Unknown, and translateButton makes no event for them.
    keys.fill(sf::Keyboard::Unknown);
    for (std::size_t action = 0; action < actionCount; ++action) {
        // Button numbers must be below sf::Joystick::ButtonCount, the size of the table. A button
        // listed under two actions gets the key of the later one.
        for (const unsigned button : buttons[action])
            keys[button] = actions[action].key;
    }
    return keys;
}

std::vector<sf::Event> GamepadMapper::translate(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::JoystickButtonPressed:
    case sf::Event::JoystickButtonReleased:
        return translateButton(event);
    case sf::Event::JoystickMoved:
        return translateAxis(event.joystickMove);
    case sf::Event::JoystickDisconnected:
        return releaseArrows(event.joystickConnect.joystickId);
    default:
        return {};
    }
}

std::vector<sf::Event> GamepadMapper::translateButton(const sf::Event& event) const
{
    const auto type = event.type == sf::Event::JoystickButtonPressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    const unsigned button = event.joystickButton.button;
    if (button >= buttonKeys.size() || buttonKeys[button] == sf::Keyboard::Unknown)
        return {};
    return {keyEvent(type, buttonKeys[button])};
}

std::vector<sf::Event> GamepadMapper::translateAxis(const sf::Event::JoystickMoveEvent& move)
{
    std::vector<sf::Event> keys;
    // The pad's number indexes leaning, so one out of range gives no keys.
    if (move.joystickId >= sf::Joystick::Count)
        return keys;
    lean(move.joystickId, move.axis, leaningOf(move.position), keys);
    return keys;
}

// A pad pulled out while it leans would otherwise hold its arrows down for ever.
std::vector<sf::Event> GamepadMapper::releaseArrows(unsigned joystickId)
{
    std::vector<sf::Event> keys;
    if (joystickId >= sf::Joystick::Count)
        return keys;
    for (std::size_t axis = 0; axis < sf::Joystick::AxisCount; ++axis)
        lean(joystickId, static_cast<sf::Joystick::Axis>(axis), 0, keys);
    return keys;
}

// Moves one axis to a new leaning, adding the arrow releases and presses that makes.
void GamepadMapper::lean(unsigned joystickId, sf::Joystick::Axis axis, std::int8_t now, std::vector<sf::Event>& keys)
{
    AxisArrows arrows{};
    // The axes Z, R, U and V have no arrows and leave here, so their leaning stays 0.
    if (!arrowsFor(axis, povUpIsPositive, arrows))
        return;
    std::int8_t& was = leaning[joystickId][axis];
    // The release comes before the press, so opposite arrows are not held together by one axis: X
    // going from -80 to 80 gives Left released, then Right pressed.
    if (was != 0 && now != was)
        keys.push_back(keyEvent(sf::Event::KeyReleased, was < 0 ? arrows.negative : arrows.positive));
    if (now != 0 && now != was)
        keys.push_back(keyEvent(sf::Event::KeyPressed, now < 0 ? arrows.negative : arrows.positive));
    was = now;
}

} // namespace mog
