/*
 * Keeps the table of actions and works out the default bindings and the key lookup from it. An
 * action is known by its row number, so the bindings built here line up with the table index for
 * index.
 */
#include "input/Action.hpp"

#include "input/PadButtons.hpp"

namespace mog {

// A row too many fails to compile, but a row too few leaves a last action with a null name.
const std::array<Action, actionCount> actions = {{
    {"left", sf::Keyboard::Left, noButton},
    {"right", sf::Keyboard::Right, noButton},
    {"up", sf::Keyboard::Up, noButton},
    {"down", sf::Keyboard::Down, noButton},
    {"bite", sf::Keyboard::Space, PadButtons::face},
    {"car", chooseKey, PadButtons::start},
    {"pause", sf::Keyboard::P, PadButtons::pause},
    {"back", sf::Keyboard::Escape, PadButtons::back},
    {"fullscreen", sf::Keyboard::F11, noButton},
    {"mute", sf::Keyboard::M, noButton},
}};

Bindings<sf::Keyboard::Key> defaultKeys()
{
    Bindings<sf::Keyboard::Key> keys;
    for (std::size_t action = 0; action < actionCount; ++action)
        keys[action] = {actions[action].key};
    return keys;
}

Bindings<unsigned> defaultButtons()
{
    Bindings<unsigned> buttons;
    for (std::size_t action = 0; action < actionCount; ++action) {
        // Cast to unsigned, noButton would become a huge number, and GamepadMapper::buttonKeysFor
        // indexes an array with these.
        if (actions[action].defaultButton != noButton)
            buttons[action] = {static_cast<unsigned>(actions[action].defaultButton)};
    }
    return buttons;
}

std::size_t actionOf(sf::Keyboard::Key ownKey)
{
    for (std::size_t action = 0; action < actionCount; ++action) {
        if (actions[action].key == ownKey)
            return action;
    }
    // One past the last row, so it must be ruled out before indexing actions or passing it to
    // alwaysKeepsAKey.
    return actionCount;
}

bool alwaysKeepsAKey(std::size_t action)
{
    // Lest the player be stranded: on the splash and the menu without car or back, or paused
    // without pause.
    const sf::Keyboard::Key key = actions[action].key;
    return key == chooseKey || key == sf::Keyboard::P || key == sf::Keyboard::Escape;
}

} // namespace mog
