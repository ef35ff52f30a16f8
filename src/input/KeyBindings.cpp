#include "input/KeyBindings.hpp"

#include "input/KeyEvent.hpp"

namespace mog {

KeyBindings::KeyBindings()
{
    held.fill(false);
    for (std::size_t key = 0; key < standsFor.size(); ++key)
        standsFor[key] = static_cast<sf::Keyboard::Key>(key);
}

KeyBindings::KeyBindings(const Bindings<sf::Keyboard::Key>& keys)
    : KeyBindings()
{
    for (const Action& action : actions)
        standsFor[static_cast<std::size_t>(action.key)] = sf::Keyboard::Unknown;
    for (std::size_t action = 0; action < actionCount; ++action) {
        for (const sf::Keyboard::Key key : keys[action])
            standsFor[static_cast<std::size_t>(key)] = actions[action].key;
    }
}

bool KeyBindings::translate(sf::Event& event)
{
    // Keys the library does not know are bound to nothing.
    if (!isKnownKeyEvent(event))
        return true;
    const bool pressed = event.type == sf::Event::KeyPressed;
    const auto code = static_cast<std::size_t>(event.key.code);
    held[code] = pressed;
    event.key.code = standsFor[code];
    return event.key.code != sf::Keyboard::Unknown && (pressed || !anotherHeldFor(event.key.code));
}

void KeyBindings::letGoOfAll()
{
    held.fill(false);
}

bool KeyBindings::anotherHeldFor(sf::Keyboard::Key gameKey) const
{
    for (std::size_t key = 0; key < held.size(); ++key) {
        if (held[key] && standsFor[key] == gameKey)
            return true;
    }
    return false;
}

} // namespace mog
