#pragma once

#include "input/Action.hpp"
#include "save/RunRules.hpp"

#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mog {

// The settings' names in the file; the key bindings are "key." and "pad." and an action's name.
inline const std::string soundSetting = "sound";
inline const std::string fullscreenSetting = "fullscreen";
inline const std::string speedSetting = "speed";
inline const std::string heartsSetting = "hearts";
inline const std::string calmSetting = "calm";
inline const std::string hintsSetting = "hints";
inline const std::string classicSetting = "classic";
inline const std::string musicSetting = "music";
inline const std::string effectsSetting = "effects";
inline const std::string keyPrefix = "key.";
inline const std::string padPrefix = "pad.";

// What the player can set, at its defaults until a settings file says otherwise.
struct Settings {
    static constexpr std::int32_t fullSpeed = 100;
    // The slower paces, in percent of full speed.
    static constexpr std::array<std::int32_t, 6> speeds = {100, 90, 80, 70, 60, 50};
    static constexpr std::int32_t fullVolume = 100;
    // The hearts a run can start with, as the records know them.
    static constexpr std::int32_t classicHearts = mog::classicHearts;
    static constexpr std::array<std::int32_t, 3> heartChoices = mog::heartChoices;

    bool sound = true;
    bool fullscreen = false;
    std::int32_t speed = fullSpeed;
    // The hearts each run starts with; a change takes effect at the next run.
    std::int32_t hearts = classicHearts;
    bool calm = false;
    // Hints that teach the keys on the first levels, and captions on the demo.
    bool hints = true;
    // Every screen drawn as the game first drew it: no edges round the text, no progress in
    // the corner, no hints.
    bool classic = false;
    // The volumes of the music and of the effects, 0 to fullVolume; M mutes both all the same.
    std::int32_t music = fullVolume;
    std::int32_t effects = fullVolume;
    // The keys and the gamepad buttons of each action, in the order of actions.
    Bindings<sf::Keyboard::Key> keys;
    Bindings<unsigned> buttons;

    Settings();
};

// A line of a settings file that was refused: its number, from 1, and what was wrong with it
// and what was done instead.
struct SettingsComplaint {
    std::size_t line;
    std::string reason;
};

// The settings a file's text gives: "name = value" lines, blank lines and "#" comments, also
// after a value. A line that does not read is refused with a complaint and changes nothing;
// so does a binding that names an unknown key or gives a key or button another action has,
// which leaves that action with its defaults.
Settings readSettings(const std::string& text, std::vector<SettingsComplaint>& complaints);

// The settings file's text with the setting `name` at `value`: every line that sets it says
// the new value and every other line stays as it stood; a file without such a line gains one
// at its end.
std::string rewriteSettings(const std::string& text, const std::string& name, const std::string& value);

// Every setting's name as the file writes it, the bindings' "key." and "pad." names among them.
const std::vector<std::string>& settingNames();

// The text as the game saves a change: the settings `names` rewritten at their values in
// `inForce`, and every line this would bring to life against `inForce` turned into a comment
// that says why. Read back, it gives inForce's value for every setting named and for every
// one the text gave as inForce does; the others read as before, but for a binding of another
// action that holds a key or button the change gave, which is turned off too.
std::string writeSettings(const std::string& text, const Settings& inForce, const std::vector<std::string>& names);

// A new file's text that reads as these settings: a line for each one away from its default.
std::string settingsText(const Settings& settings);

// A key or button of a binding of the kind `kind` ("key." or "pad.") as the file writes it:
// "Return" for "enter", "6" for "06"; a name that is none, in lower case.
std::string inputAsWritten(const std::string& kind, const std::string& name);

// The value of the setting `name` as the file writes it: "on", "70", "Left, A", or "" for an
// action with no gamepad button.
std::string settingValue(const Settings& settings, const std::string& name);

// The name of the first key the player bound to the action whose own key is `ownKey`, as
// the screens show it ("Q" for a pause moved to Q); the own key's name for a key no action has.
std::string boundKeyName(const Settings& settings, sf::Keyboard::Key ownKey);

// "on" or "off".
const char* onOff(bool on);

} // namespace mog
