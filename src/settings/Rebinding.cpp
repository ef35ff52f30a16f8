#include "settings/Rebinding.hpp"

#include <algorithm>

namespace mog {

namespace {

template <typename Input>
bool holds(const std::vector<Input>& inputs, Input input)
{
    return std::find(inputs.begin(), inputs.end(), input) != inputs.end();
}

// Gives `input` to the action alone; an action that had it takes the action's old inputs in
// its place. The actions whose inputs changed, in the order of actions.
template <typename Input>
std::vector<std::size_t> swapIn(Bindings<Input>& bound, std::size_t action, Input input)
{
    const std::vector<Input> old = bound[action];
    std::vector<std::size_t> changed;
    for (std::size_t other = 0; other < actionCount; ++other) {
        std::vector<Input>& inputs = bound[other];
        if (other == action) {
            if (inputs != std::vector<Input>{input}) {
                inputs = {input};
                changed.push_back(other);
            }
            continue;
        }
        if (!holds(inputs, input))
            continue;
        inputs.erase(std::find(inputs.begin(), inputs.end(), input));
        for (const Input given : old) {
            if (given != input && !holds(inputs, given))
                inputs.push_back(given);
        }
        changed.push_back(other);
    }
    return changed;
}

std::vector<std::string> namesOfChanged(const std::string& prefix, const std::vector<std::size_t>& changed)
{
    std::vector<std::string> names;
    for (const std::size_t action : changed)
        names.push_back(prefix + actions[action].name);
    return names;
}

Rebinding refused(const std::string& why)
{
    return {{}, why};
}

const std::string escapeOnlyForBack = "Escape is only for back";

} // namespace

Rebinding bindKey(Settings& settings, std::size_t action, sf::Keyboard::Key key)
{
    Bindings<sf::Keyboard::Key> keys = settings.keys;
    const std::vector<std::size_t> changed = swapIn(keys, action, key);
    for (const std::size_t other : changed) {
        if (keys[other].empty() && alwaysKeepsAKey(other))
            return refused(std::string(actions[other].name) + " must keep a key");
        if (other != actionOf(sf::Keyboard::Escape) && holds(keys[other], sf::Keyboard::Escape))
            return refused(escapeOnlyForBack);
    }
    settings.keys = keys;
    return {namesOfChanged(keyPrefix, changed), ""};
}

// Without its button, car, pause or back would leave a player with only a pad stranded: no
// button could choose, open the options or go back. One the file left without a button stays so.
Rebinding bindButton(Settings& settings, std::size_t action, unsigned button)
{
    Bindings<unsigned> buttons = settings.buttons;
    const std::vector<std::size_t> changed = swapIn(buttons, action, button);
    for (const std::size_t other : changed) {
        if (buttons[other].empty() && alwaysKeepsAKey(other))
            return refused(std::string(actions[other].name) + " must keep a button");
    }
    settings.buttons = buttons;
    return {namesOfChanged(padPrefix, changed), ""};
}

Rebinding resetControls(Settings& settings)
{
    const Settings shipped;
    Rebinding reset;
    for (std::size_t action = 0; action < actionCount; ++action) {
        if (settings.keys[action] != shipped.keys[action])
            reset.changed.push_back(keyPrefix + actions[action].name);
    }
    for (std::size_t action = 0; action < actionCount; ++action) {
        if (settings.buttons[action] != shipped.buttons[action])
            reset.changed.push_back(padPrefix + actions[action].name);
    }
    settings.keys = shipped.keys;
    settings.buttons = shipped.buttons;
    return reset;
}

} // namespace mog
