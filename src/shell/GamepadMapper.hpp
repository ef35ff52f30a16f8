#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace mog {

// Turns gamepad events into the key events the screens already understand: stick and
// D-pad to the arrows, the first face button to Space, Start to Return and Back to
// Escape, each pressed and released like a key.
class GamepadMapper {
public:
    // Button numbers of the usual layout (first face button, Back, Start).
    static constexpr unsigned faceButton = 0;
    static constexpr unsigned backButton = 6;
    static constexpr unsigned startButton = 7;
    // How far a stick must lean, out of 100, to count as a held arrow.
    static constexpr float deadZone = 50.f;

    // The key events for one window event; none for anything that is not a gamepad event
    // or does not change what is held.
    std::vector<sf::Event> translate(const sf::Event& event);

private:
    // Which way each axis of each pad leans now: -1, 0 or +1.
    std::array<std::array<std::int8_t, sf::Joystick::AxisCount>, sf::Joystick::Count> leaning{};

    std::vector<sf::Event> translateButton(const sf::Event& event) const;
    std::vector<sf::Event> translateAxis(const sf::Event::JoystickMoveEvent& move);
};

} // namespace mog
