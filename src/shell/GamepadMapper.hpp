#pragma once

#include "save/Settings.hpp"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace mog {

// Turns gamepad events into the key events the screens already understand: stick and
// D-pad to the arrows, and each button to the key of its action (by default the first face
// button to Space, the fourth to P, Start to Return and Back to Escape), each pressed and
// released like a key. A pad that is pulled out lets go of its arrows.
class GamepadMapper {
public:
    // Button numbers of the usual layout (first and fourth face buttons, Back, Start).
    static constexpr unsigned faceButton = 0;
    static constexpr unsigned pauseButton = 3;
    static constexpr unsigned backButton = 6;
    static constexpr unsigned startButton = 7;
    // How far a stick must lean, out of 100, to count as a held arrow.
    static constexpr float deadZone = 50.f;
    // The operating systems disagree on the D-pad's vertical axis: up is positive on
    // Windows and negative elsewhere (Linux reports it as the kernel does).
#if defined(_WIN32)
    static constexpr bool platformPovUpIsPositive = true;
#else
    static constexpr bool platformPovUpIsPositive = false;
#endif
    bool povUpIsPositive = platformPovUpIsPositive;
    // The key each button stands for; Unknown for a button that does nothing.
    using ButtonKeys = std::array<sf::Keyboard::Key, sf::Joystick::ButtonCount>;
    ButtonKeys buttonKeys;

    GamepadMapper();

    // The keys of the buttons bound to each action, in the order of actions.
    static ButtonKeys buttonKeysFor(const std::array<std::vector<unsigned>, actionCount>& buttons);

    // The key events for one window event; none for anything that is not a gamepad event
    // or does not change what is held.
    std::vector<sf::Event> translate(const sf::Event& event);

private:
    // Which way each axis of each pad leans now: -1, 0 or +1.
    std::array<std::array<std::int8_t, sf::Joystick::AxisCount>, sf::Joystick::Count> leaning{};

    std::vector<sf::Event> translateButton(const sf::Event& event) const;
    std::vector<sf::Event> translateAxis(const sf::Event::JoystickMoveEvent& move);
    std::vector<sf::Event> releaseArrows(unsigned joystickId);
    void lean(unsigned joystickId, sf::Joystick::Axis axis, std::int8_t now, std::vector<sf::Event>& keys);
};

} // namespace mog
