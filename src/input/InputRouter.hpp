#pragma once

#include "input/Action.hpp"
#include "input/GamepadMapper.hpp"
#include "input/HeldKeys.hpp"
#include "input/KeyBindings.hpp"
#include "input/RoutedInput.hpp"
#include "input/TappedKeys.hpp"

#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace mog {

// The path of the player's input from the window to the game. The player's keys and pad
// buttons become the keys of their actions (KeyBindings, GamepadMapper). The window's own keys
// (F11, M) act once per press, never on the repeats of a held key. Every other key goes to the
// screen it went down on (HeldKeys), and a tap between two steps on the game is held down for
// one (TappedKeys). A key that is already down when the window gains the focus went down in another
// window: it does nothing, no press, repeat or release, until it is let go.
class InputRouter {
public:
    GamepadMapper gamepad;
    // The window events read along with the one being routed and waiting behind it. A gain of
    // focus handled late has the keys' events since the gain here.
    std::vector<sf::Event> waiting;
    // The screen whose steps ask which keys are held (the game): a tap there between two steps
    // is held for the next one. The others act on presses, and take a release as the player's
    // input the moment it comes.
    std::int32_t tapsHeldOn = -1;
    // Whether a key is down now, asked when the window gains the focus and of a release that may
    // be half of a repeat; tests fake the keyboard.
    std::function<bool(sf::Keyboard::Key)> keyIsDown;

    InputRouter();

    // Anything the player does with the keys or a pad, a stick resting near its middle aside.
    static bool isPlayerInput(const sf::Event& event);

    // The keys and buttons the player gave the actions.
    void bind(const Bindings<sf::Keyboard::Key>& keys, const Bindings<unsigned>& buttons);
    // Whether the key or pad event comes from outside the game, as play sees it: a key that
    // was down when the window gained the focus, or a pad in the background.
    bool fromOutside(const sf::Event& event) const;
    // What the window event comes to while the screen `screen` is the current one.
    RoutedInput route(const sf::Event& event, std::int32_t screen);
    // The repeated arrow presses of the leaning sticks, as time goes by.
    RoutedInput repeatArrows(sf::Time elapsed, std::int32_t screen);
    // A step has run: the releases of the keys tapped before it (TappedKeys).
    RoutedInput stepRun(std::int32_t screen);
    // The options open over the screen: the keys held now do nothing more, there or on the
    // screen once the options close, until pressed again.
    void disownHeldKeys();

private:
    KeyBindings keyBindings;
    HeldKeys heldKeys;
    TappedKeys tappedKeys;
    bool focused = true;
    // The player's keys that were down when the window gained the focus and are not yet let go.
    std::array<bool, sf::Keyboard::KeyCount> downBeforeFocus{};
    // The window's own keys held now, by the key they stand for.
    std::array<bool, sf::Keyboard::KeyCount> windowKeysDown{};

    void loseFocus(std::int32_t screen, RoutedInput& routed);
    void gainFocus();
    void markHeldThroughWaiting();
    bool wentDownBeforeFocus(const sf::Event& event);
    bool halfOfARepeat(const sf::Event& event, const sf::Event& translated, std::int32_t screen) const;
    void pass(const sf::Event& event, std::int32_t screen, RoutedInput& routed);
    // The key events that the screen they belong to gets.
    void toScreen(const std::vector<sf::Event>& events, std::int32_t screen, RoutedInput& routed);
    void takeWindowKey(const sf::Event& event, RoutedInput& routed);
};

} // namespace mog
