#pragma once

#include "input/Action.hpp"

#include <SFML/Window/Event.hpp>

#include <array>

namespace mog {

// The keys the player bound to the game's actions, turned into the keys the screens and the
// window answer to, so that a bound key acts exactly as the key it stands for everywhere.
// A key no action has passes as it is; an action's own key that the player bound elsewhere
// does nothing. With two keys of one action down, letting go of one keeps the action held.
// In the menus (the title menu, the pause menu, the options) the arrow keys, Return and Escape
// keep their own actions unless the player gave them to another action the menus answer to:
// whoever gave Up to bite can still move through a menu with it.
class KeyBindings {
public:
    // Every key stands for itself.
    KeyBindings();
    explicit KeyBindings(const Bindings<sf::Keyboard::Key>& keys);

    // Turns a key event into the event of the key it stands for, on a menu or in play; false
    // for a key that does nothing, or for the release of a key while another key of its action
    // is still down. Any other event stays as it is.
    bool translate(sf::Event& event, bool onAMenu);
    // The window lost the focus: the keys held now come up elsewhere.
    void letGoOfAll();

    // The player's keys down now.
    std::array<bool, sf::Keyboard::KeyCount> held;

private:
    std::array<sf::Keyboard::Key, sf::Keyboard::KeyCount> standsFor;

    sf::Keyboard::Key standingFor(std::size_t key, bool onAMenu) const;
    bool anotherHeldFor(sf::Keyboard::Key gameKey, bool onAMenu) const;
};

} // namespace mog
