#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace mog {

constexpr int noButton = -1;

// Something the player does with a key. Each action stands for the one key the screens and
// the window answer to, whatever keys and gamepad buttons the player gives it.
struct Action {
    // Its name in the settings file, after "key." and "pad.".
    const char* name;
    // The key the screens see for it, and its key by default.
    sf::Keyboard::Key key;
    // Its gamepad button by default, or noButton.
    int defaultButton;
};

constexpr std::size_t actionCount = 10;
extern const std::array<Action, actionCount> actions;

// The menus choose with the car's key: whatever the player binds to calling a car chooses in
// the title menu, the pause's menu and the options too.
constexpr sf::Keyboard::Key chooseKey = sf::Keyboard::Enter;

// The keys, or the gamepad buttons, of each action, in the order of actions.
template <typename Input>
using Bindings = std::array<std::vector<Input>, actionCount>;

Bindings<sf::Keyboard::Key> defaultKeys();
Bindings<unsigned> defaultButtons();

// The action whose own key this is (back for Escape); actionCount for a key no action has.
std::size_t actionOf(sf::Keyboard::Key ownKey);

// Whether the action must always have a key: car, pause and back.
bool alwaysKeepsAKey(std::size_t action);

} // namespace mog
