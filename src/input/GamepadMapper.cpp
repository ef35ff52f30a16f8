#include "input/GamepadMapper.hpp"

#include "input/KeyEvent.hpp"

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
    if (position <= -GamepadMapper::deadZone)
        return -1;
    if (position >= GamepadMapper::deadZone)
        return 1;
    return 0;
}

} // namespace

GamepadMapper::GamepadMapper()
    : buttonKeys(buttonKeysFor(defaultButtons()))
{
    forgetPresses();
}

GamepadMapper::ButtonKeys GamepadMapper::buttonKeysFor(const Bindings<unsigned>& buttons)
{
    ButtonKeys keys;
    keys.fill(sf::Keyboard::Unknown);
    for (std::size_t action = 0; action < actionCount; ++action) {
        for (const unsigned button : buttons[action])
            keys[button] = actions[action].key;
    }
    return keys;
}

std::vector<sf::Event> GamepadMapper::translate(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::JoystickButtonPressed:
        return translateButton(event.joystickButton, true);
    case sf::Event::JoystickButtonReleased:
        return translateButton(event.joystickButton, false);
    case sf::Event::JoystickMoved:
        return translateAxis(event.joystickMove);
    case sf::Event::JoystickDisconnected:
        return letGo(event.joystickConnect.joystickId);
    case sf::Event::LostFocus:
        // The window lets go of every key it held; what the pads hold now is no longer ours.
        focused = false;
        forgetPresses();
        return {};
    case sf::Event::GainedFocus:
        focused = true;
        return {};
    default:
        return {};
    }
}

std::vector<sf::Event> GamepadMapper::translateButton(const sf::Event::JoystickButtonEvent& button, bool pressed)
{
    if (button.joystickId >= sf::Joystick::Count || button.button >= sf::Joystick::ButtonCount)
        return {};
    sf::Keyboard::Key& held = buttons[button.joystickId][button.button];
    // The release goes with the key the press made, and only if the press was ours.
    const sf::Keyboard::Key key = pressed ? (focused ? buttonKeys[button.button] : sf::Keyboard::Unknown) : held;
    held = pressed ? key : sf::Keyboard::Unknown;
    if (key == sf::Keyboard::Unknown)
        return {};
    return {keyEvent(pressed ? sf::Event::KeyPressed : sf::Event::KeyReleased, key)};
}

std::vector<sf::Event> GamepadMapper::translateAxis(const sf::Event::JoystickMoveEvent& move)
{
    std::vector<sf::Event> keys;
    if (move.joystickId >= sf::Joystick::Count)
        return keys;
    lean(move.joystickId, move.axis, leaningOf(move.position), keys);
    return keys;
}

// A pad pulled out while it leans or holds a button would otherwise hold them down for ever.
std::vector<sf::Event> GamepadMapper::letGo(unsigned joystickId)
{
    std::vector<sf::Event> keys;
    if (joystickId >= sf::Joystick::Count)
        return keys;
    for (std::size_t axis = 0; axis < sf::Joystick::AxisCount; ++axis)
        lean(joystickId, static_cast<sf::Joystick::Axis>(axis), 0, keys);
    for (sf::Keyboard::Key& held : buttons[joystickId]) {
        if (held != sf::Keyboard::Unknown)
            keys.push_back(keyEvent(sf::Event::KeyReleased, held));
        held = sf::Keyboard::Unknown;
    }
    return keys;
}

// Every control still held stays held, but none of them pressed anything in this window.
void GamepadMapper::forgetPresses()
{
    for (Buttons& pad : buttons)
        pad.fill(sf::Keyboard::Unknown);
    for (auto& pad : axes) {
        for (Axis& axis : pad)
            axis.pressed = false;
    }
}

// Moves one axis to a new leaning, adding the arrow releases and presses that makes.
void GamepadMapper::lean(unsigned joystickId, sf::Joystick::Axis axis, std::int8_t now, std::vector<sf::Event>& keys)
{
    AxisArrows arrows{};
    if (!arrowsFor(axis, povUpIsPositive, arrows))
        return;
    Axis& state = axes[joystickId][axis];
    if (now == state.leaning)
        return;
    if (state.pressed)
        keys.push_back(keyEvent(sf::Event::KeyReleased, state.leaning < 0 ? arrows.negative : arrows.positive));
    state.leaning = now;
    state.pressed = now != 0 && focused;
    state.untilRepeat = repeatDelay;
    if (state.pressed)
        keys.push_back(keyEvent(sf::Event::KeyPressed, now < 0 ? arrows.negative : arrows.positive));
}

std::vector<sf::Event> GamepadMapper::repeatArrows(sf::Time elapsed)
{
    std::vector<sf::Event> keys;
    for (auto& pad : axes) {
        for (std::size_t axis = 0; axis < pad.size(); ++axis) {
            Axis& state = pad[axis];
            AxisArrows arrows{};
            if (!state.pressed || !arrowsFor(static_cast<sf::Joystick::Axis>(axis), povUpIsPositive, arrows))
                continue;
            state.untilRepeat -= elapsed;
            if (state.untilRepeat > sf::Time::Zero)
                continue;
            keys.push_back(keyEvent(sf::Event::KeyPressed, state.leaning < 0 ? arrows.negative : arrows.positive));
            state.untilRepeat = repeatInterval;
        }
    }
    return keys;
}

} // namespace mog
