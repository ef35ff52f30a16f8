#pragma once

#include "input/Action.hpp"
#include "os/PadAxes.hpp"

#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace mog {

// Turns gamepad events into the key events the screens already understand: stick and
// D-pad to the arrows, and each button to the key of its action (by default the first face
// button to Space, the fourth to P, Start to Return and Back to Escape), each pressed and
// released like a key. A leaning stick repeats its arrow as a held key does. A pad that is
// pulled out lets go of everything it holds.
//
// The pads are read whichever window has the focus: in the background they change nothing,
// and a control held when the focus goes or comes back acts only once it is let go and
// pressed again.
class GamepadMapper {
public:
    // How far a stick must lean, out of 100, to count as a held arrow.
    static constexpr float deadZone = 50.f;
    // A leaning stick presses its arrow again after this long, then this often, close to a
    // keyboard's own repeat.
    static inline const sf::Time repeatDelay = sf::milliseconds(500);
    static inline const sf::Time repeatInterval = sf::microseconds(33333);
    // Whether the D-pad's vertical axis is positive upwards, as on Windows.
    bool povUpIsPositive = povUpIsPositiveHere;
    // The key each button stands for; Unknown for a button that does nothing.
    using ButtonKeys = std::array<sf::Keyboard::Key, sf::Joystick::ButtonCount>;
    ButtonKeys buttonKeys;

    GamepadMapper();

    // The keys of the buttons bound to each action, in the order of actions.
    static ButtonKeys buttonKeysFor(const Bindings<unsigned>& buttons);

    // The key events for one window event; none for anything that is not a gamepad event
    // or does not change what is held. Follows the window's focus from its events.
    std::vector<sf::Event> translate(const sf::Event& event);

    // The repeated arrow presses of the leaning sticks, as time goes by.
    std::vector<sf::Event> repeatArrows(sf::Time elapsed);

private:
    // One axis of one pad: which way it leans now (-1, 0 or +1), whether that lean pressed
    // its arrow in this window, and the time left until the arrow's next repeat.
    struct Axis {
        std::int8_t leaning = 0;
        bool pressed = false;
        sf::Time untilRepeat;
    };
    // The key each held button pressed in this window; Unknown for none.
    using Buttons = std::array<sf::Keyboard::Key, sf::Joystick::ButtonCount>;

    bool focused = true;
    std::array<std::array<Axis, sf::Joystick::AxisCount>, sf::Joystick::Count> axes{};
    std::array<Buttons, sf::Joystick::Count> buttons{};

    std::vector<sf::Event> translateButton(const sf::Event::JoystickButtonEvent& button, bool pressed);
    std::vector<sf::Event> translateAxis(const sf::Event::JoystickMoveEvent& move);
    std::vector<sf::Event> letGo(unsigned joystickId);
    void forgetPresses();
    void lean(unsigned joystickId, sf::Joystick::Axis axis, std::int8_t now, std::vector<sf::Event>& keys);
};

} // namespace mog
