/*
 * Rewrites the player's keys as the game keys they stand for, through a table built once from the
 * bindings. Each event first updates the held keys, stored under the player's own key; the table
 * and the menu exception then give the game key, and a release is dropped while another held key
 * gives the same one.
 */
#include "input/KeyBindings.hpp"

#include "input/KeyEvent.hpp"

#include <algorithm>

namespace mog {

namespace {
// The keys every menu answers to, and the one action no menu answers to (bite, on Space).
constexpr std::array<sf::Keyboard::Key, 6> menuKeys = {
    sf::Keyboard::Left, sf::Keyboard::Right, sf::Keyboard::Up, sf::Keyboard::Down, chooseKey, sf::Keyboard::Escape};
constexpr sf::Keyboard::Key biteKey = sf::Keyboard::Space;
} // namespace

KeyBindings::KeyBindings()
{
    held.fill(false);
    for (std::size_t key = 0; key < standsFor.size(); ++key)
        standsFor[key] = static_cast<sf::Keyboard::Key>(key);
}

KeyBindings::KeyBindings(const Bindings<sf::Keyboard::Key>& keys)
    : KeyBindings()
{
    // All the actions' own keys are cleared before any is bound: in a single pass, clearing a
    // later action's key could wipe a binding just made to it.
    for (const Action& action : actions)
        standsFor[static_cast<std::size_t>(action.key)] = sf::Keyboard::Unknown;
    for (std::size_t action = 0; action < actionCount; ++action) {
        for (const sf::Keyboard::Key key : keys[action])
            standsFor[static_cast<std::size_t>(key)] = actions[action].key;
    }
}

bool KeyBindings::translate(sf::Event& event, bool onAMenu)
{
    // Keys the library does not know are bound to nothing.
    if (!isKnownKeyEvent(event))
        return true;
    const bool pressed = event.type == sf::Event::KeyPressed;
    const auto code = static_cast<std::size_t>(event.key.code);
    // Recorded before the search below, so that a key being released does not count itself as
    // still held.
    held[code] = pressed;
    event.key.code = standingFor(code, onAMenu);
    return event.key.code != sf::Keyboard::Unknown && (pressed || !anotherHeldFor(event.key.code, onAMenu));
}

sf::Keyboard::Key KeyBindings::standingFor(std::size_t key, bool onAMenu) const
{
    const auto own = static_cast<sf::Keyboard::Key>(key);
    // With Up bound to bite, standsFor gives Space: a menu gets Up, play gets Space.
    const bool idleOnMenus = standsFor[key] == sf::Keyboard::Unknown || standsFor[key] == biteKey;
    const bool menuKey = std::find(menuKeys.begin(), menuKeys.end(), own) != menuKeys.end();
    return onAMenu && menuKey && idleOnMenus ? own : standsFor[key];
}

void KeyBindings::letGoOfAll()
{
    held.fill(false);
}

bool KeyBindings::anotherHeldFor(sf::Keyboard::Key gameKey, bool onAMenu) const
{
    for (std::size_t key = 0; key < held.size(); ++key) {
        if (held[key] && standingFor(key, onAMenu) == gameKey)
            return true;
    }
    return false;
}

} // namespace mog
