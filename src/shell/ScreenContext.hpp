#pragma once

#include "audio/SoundEffects.hpp"
#include "gfx/FlashColour.hpp"
#include "input/KeyOwner.hpp"
#include "save/Records.hpp"
#include "settings/SettingsChanger.hpp"
#include "shell/Layer.hpp"

#include <SFML/System/Time.hpp>
#include <functional>

namespace mog {

// What the screens share, and what they may ask of the loop, without reaching into the whole
// Application.
struct ScreenContext {
    // The settings in force, and the way to change and save them.
    SettingsChanger& settings;
    SoundEffects& sounds;
    // The player's runs, as the screens report them.
    Records& records;
    // The colours of flashing text, calm or not.
    FlashColour& flashes;
    // Whether the window has the focus, as the screens follow it.
    const bool& focused;
    // The real time between two steps at the speed the settings ask for.
    std::function<sf::Time()> stepPace;
    // A new picture at the next step, even while the game rests.
    std::function<void()> showAtOnce;
    // The options, opened over the current screen until the player leaves them.
    std::function<void()> openOptions;
    // A layer of the screen's own (the pause), opened over it with the keys held on the screen:
    // their repeats and releases go to the layer now.
    std::function<void(Layer&)> openLayer;
    // The keys held on one screen or layer go on for another (the pause gives the game back its
    // keys).
    std::function<void(const KeyOwner& from, const KeyOwner& to)> handHeldKeys;
    // The keys down now belong to no screen until let go: a wait for a key takes only a fresh
    // press, never the key that asked for it nor one still held from before.
    std::function<void()> letGoOfKeysDown;
};

} // namespace mog
