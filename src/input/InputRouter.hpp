#pragma once

#include "input/Action.hpp"
#include "input/GamepadMapper.hpp"
#include "input/HeldKeys.hpp"
#include "input/KeyBindings.hpp"
#include "input/KeyOwner.hpp"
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
// window: it does nothing, no press, repeat or release, until it is let go. So does a key held
// while the keys change hands (a new binding, a wait for a key), and the key a wait took.
class InputRouter {
public:
    GamepadMapper gamepad;
    // The window events read along with the one being routed and waiting behind it. A gain of
    // focus handled late has the keys' events since the gain here.
    std::vector<sf::Event> waiting;
    // Whether a key is down now, asked when the window gains the focus and of a release that may
    // be half of a repeat; tests fake the keyboard.
    std::function<bool(sf::Keyboard::Key)> keyIsDown;
    // Whether the keys go to a menu now (the title menu, the pause menu, the options), where the
    // arrow keys, Return and Escape keep their own actions (KeyBindings).
    std::function<bool()> onAMenu;

    InputRouter();

    // Anything the player does with the keys or a pad, a stick resting near its middle aside.
    static bool isPlayerInput(const sf::Event& event);

    // The keys and buttons the player gave the actions. When the keys change, those held now
    // would stand for other actions: they belong to no screen until let go (letGoOfKeysDown).
    RoutedInput bind(const Bindings<sf::Keyboard::Key>& keys, const Bindings<unsigned>& buttons,
                     const KeyOwner& screen);
    // Whether the key or pad event comes from outside the game, as play sees it: a key that
    // belongs to no screen until it is let go, or a pad in the background.
    bool fromOutside(const sf::Event& event) const;
    // What the window event comes to while the screen `screen` is the current one.
    RoutedInput route(const sf::Event& event, const KeyOwner& screen);
    // The repeated arrow presses of the leaning sticks, as time goes by.
    RoutedInput repeatArrows(sf::Time elapsed, const KeyOwner& screen);
    // A step has run: the releases of the keys tapped before it (TappedKeys).
    RoutedInput stepRun(const KeyOwner& screen);
    // The options open over the screen: the keys held now do nothing more, there or on the
    // screen once the options close, until pressed again.
    void disownHeldKeys();
    // The keys held on `from` go on for `to`: their repeats and releases go there now.
    void handHeldKeys(const KeyOwner& from, const KeyOwner& to);
    // The player's keys down now belong to no screen until they are let go, as if they had
    // gone down in another window: the screen `screen` gets their releases now.
    RoutedInput letGoOfKeysDown(const KeyOwner& screen);
    // A layer took this key press for itself (a wait for a key): its repeats and its release
    // go nowhere.
    void keepOutsideUntilUp(const sf::Event& event);

private:
    Bindings<sf::Keyboard::Key> boundKeys;
    KeyBindings keyBindings;
    HeldKeys heldKeys;
    TappedKeys tappedKeys;
    bool focused = true;
    // The player's keys that belong to no screen until they are let go: down when the window
    // gained the focus, or held when the keys changed hands.
    std::array<bool, sf::Keyboard::KeyCount> outsideUntilUp{};
    // The player's keys that were down when the window lost the focus: held on through it, the
    // one press of such a key waiting behind the gain is its auto-repeat.
    std::array<bool, sf::Keyboard::KeyCount> downAtLoss{};
    // The window's own keys held now, by the key they stand for.
    std::array<bool, sf::Keyboard::KeyCount> windowKeysDown{};

    void loseFocus(const KeyOwner& screen, RoutedInput& routed);
    void gainFocus();
    void markHeldThroughWaiting();
    bool heldOutside(const sf::Event& event);
    bool halfOfARepeat(const sf::Event& event, const sf::Event& translated, const KeyOwner& screen) const;
    void pass(const sf::Event& event, const KeyOwner& screen, RoutedInput& routed);
    // The key events that the screen they belong to gets.
    void toScreen(const std::vector<sf::Event>& events, const KeyOwner& screen, RoutedInput& routed);
    void takeWindowKey(const sf::Event& event, RoutedInput& routed);
};

} // namespace mog
