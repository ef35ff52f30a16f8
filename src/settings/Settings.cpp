/*
 * Turns a settings file's text into a Settings value and gives single settings back as the file
 * writes them. readSettings offers each line that has a "=" to readValue, then to a reader for
 * keys and one for buttons. The two readers gather their bindings apart from the settings until
 * the last line is read, because a clash between two actions can be judged only then. What is
 * refused becomes a complaint with its line's number.
 */
#include "settings/Settings.hpp"

#include "input/KeyNames.hpp"
#include "settings/SettingLine.hpp"

#include <SFML/Window/Joystick.hpp>
#include <algorithm>
#include <cctype>
#include <optional>

namespace mog {

namespace {

// The cast matters: where char is signed, a byte above 127 is negative, and std::isdigit is
// undefined for that.
bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// How the file names each kind of input: keys by name, gamepad buttons by number.
template <typename Input>
struct InputNames;

template <>
struct InputNames<sf::Keyboard::Key> {
    static std::string nameOf(sf::Keyboard::Key key) { return keyName(key); }
    static std::string written(sf::Keyboard::Key key) { return keyName(key); }
    static std::optional<sf::Keyboard::Key> named(const std::string& text) { return keyNamed(text); }
    static std::string unknown(const std::string& text) { return "no key is called " + quoted(text); }
};

template <>
struct InputNames<unsigned> {
    static std::string nameOf(unsigned button) { return "button " + std::to_string(button); }
    static std::string written(unsigned button) { return std::to_string(button); }

    static std::optional<unsigned> named(const std::string& text)
    {
        // Two characters at most keep std::stoul from overflowing and still let "06" through as 6.
        // The check for digits also turns away a sign, which std::stoul would accept.
        if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), isDigit))
            return std::nullopt;
        const auto button = static_cast<unsigned>(std::stoul(text));
        if (button >= sf::Joystick::ButtonCount)
            return std::nullopt;
        return button;
    }

    static std::string unknown(const std::string& text)
    {
        return quoted(text) + " is not a button number from 0 to " + std::to_string(sf::Joystick::ButtonCount - 1);
    }
};

// The inputs as a message names them ("button 3"), or as a binding's line gives them ("3").
template <typename Input>
std::string joined(const std::vector<Input>& inputs, std::string (*name)(Input))
{
    std::string list;
    for (const Input input : inputs)
        list += (list.empty() ? "" : ", ") + name(input);
    return list;
}

template <typename Input>
std::string listed(const std::vector<Input>& inputs)
{
    // In a message an empty binding reads "none"; joined alone gives "", which is what a binding's
    // line holds.
    return inputs.empty() ? "none" : joined(inputs, InputNames<Input>::nameOf);
}

// One kind of binding, keys or gamepad buttons, as the file's lines give it.
template <typename Input>
class BindingReader {
public:
    const std::string prefix;
    Bindings<Input> bound;
    // The line each action's binding came from; 0 for its default.
    std::array<std::size_t, actionCount> lineOf{};

    // The parameter is copied into `bound` and then moved into the member `defaults`. Members are
    // initialised in the order they are declared, so `bound` must stay declared before `defaults`,
    // or it would copy from an emptied parameter.
    BindingReader(std::string prefix, Bindings<Input> defaults)
        : prefix(std::move(prefix)),
          bound(defaults),
          defaults(std::move(defaults))
    {
    }

    // Reads "a, b, c" for an action; a line that names an unknown one is refused, and so is
    // one that leaves an action that must keep a key without one.
    void read(std::size_t action, const std::string& value, std::size_t line,
              std::vector<SettingsComplaint>& complaints)
    {
        // The inputs are gathered here and reach `bound` only after the last check, so a bad name
        // halfway through a line leaves the action's whole earlier binding in place.
        std::vector<Input> inputs;
        std::size_t start = 0;
        // An empty value skips the loop and gives no inputs. The "<=" lets a comma at the end
        // count as one more, empty name: for "3," the first pass ends at 1, start becomes 2, which
        // equals the size, and the second pass reads "", which is no button number.
        while (!value.empty() && start <= value.size()) {
            const std::size_t end = std::min(value.find(',', start), value.size());
            const std::string name = trimmed(value.substr(start, end - start));
            const std::optional<Input> input = InputNames<Input>::named(name);
            if (!input) {
                complaints.push_back({line, InputNames<Input>::unknown(name) + keeps(action, bound[action])});
                return;
            }
            // A repeated input is dropped and the order kept; the order matters because
            // boundKeyName shows the first key.
            if (std::find(inputs.begin(), inputs.end(), *input) == inputs.end())
                inputs.push_back(*input);
            start = end + 1;
        }
        if (inputs.empty() && mustKeepOne(action)) {
            complaints.push_back(
                {line, std::string(actions[action].name) + " must keep a key" + keeps(action, bound[action])});
            return;
        }
        // A later good line for the same action replaces the earlier binding whole, without a
        // complaint, and its number is the one that counts when clashes are settled.
        bound[action] = inputs;
        lineOf[action] = line;
    }

    // One key or button for two actions: the later line is refused, or the line against a
    // default, until none is left. A refused line's action takes its default back, which
    // can clash in turn.
    void refuseClashes(std::vector<SettingsComplaint>& complaints)
    {
        // Each pass puts one action back to its default and its line to 0. As defaults share
        // nothing, a clash has at least one action with a line above 0, and findClash picks the
        // higher line, so the loop ends after at most actionCount passes.
        std::size_t refused = 0;
        std::size_t holder = 0;
        Input input{};
        while (findClash(refused, holder, input)) {
            // This must come before the resets below, while lineOf still holds the refused line's
            // number.
            complaints.push_back({lineOf[refused],
                                  InputNames<Input>::nameOf(input) + " is already " + settingName(holder) + "'s" +
                                      keeps(refused, defaults[refused])});
            bound[refused] = defaults[refused];
            lineOf[refused] = 0;
        }
    }

private:
    // Kept unchanged beside `bound`, both to restore a refused action and to tell in a message
    // whether it is at its default.
    const Bindings<Input> defaults;

    std::string settingName(std::size_t action) const { return prefix + actions[action].name; }

    // What a refused line leaves the action with: its default, or what an earlier line gave.
    std::string keeps(std::size_t action, const std::vector<Input>& kept) const
    {
        // The comparison is by content, so an earlier line that spelled out the default is also
        // reported as "its default".
        return "; " + settingName(action) + " keeps " + (kept == defaults[action] ? "its default, " : "") +
            listed(kept);
    }

    // The prefix tells the two kinds of reader apart: a "pad." line may leave its action with no
    // button, whichever action it is.
    bool mustKeepOne(std::size_t action) const { return prefix == keyPrefix && alwaysKeepsAKey(action); }

    bool findClash(std::size_t& refused, std::size_t& holder, Input& input) const
    {
        for (std::size_t a = 0; a < actionCount; ++a) {
            for (std::size_t b = a + 1; b < actionCount; ++b) {
                for (const Input shared : bound[a]) {
                    if (std::find(bound[b].begin(), bound[b].end(), shared) == bound[b].end())
                        continue;
                    // Defaults never share: at least one of the two came from a line.
                    refused = lineOf[a] > lineOf[b] ? a : b;
                    holder = refused == a ? b : a;
                    input = shared;
                    return true;
                }
            }
        }
        return false;
    }
};

std::optional<std::size_t> actionNamed(const std::string& name)
{
    // The match is exact, capitals included.
    for (std::size_t action = 0; action < actionCount; ++action) {
        if (name == actions[action].name)
            return action;
    }
    return std::nullopt;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return text;
}

// What a refused line leaves a setting at: its default, or what an earlier line gave.
std::string keeps(const std::string& kept, const std::string& byDefault)
{
    return std::string("; it keeps ") + (kept == byDefault ? "its default, " : "") + kept;
}

// "100, 90 and 80".
template <std::size_t count>
std::string listed(const std::array<std::int32_t, count>& choices)
{
    std::string text = std::to_string(choices.front());
    for (std::size_t i = 1; i < count; ++i)
        text += (i + 1 == count ? " and " : ", ") + std::to_string(choices[i]);
    return text;
}

// A whole number from 0 to full volume, written in digits; nothing for anything else.
std::optional<std::int32_t> volumeIn(const std::string& text)
{
    // Empty text has to go here: std::all_of is true for it, and text.size() - 1 below would wrap
    // round.
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    // Without its leading zeros, a number of more digits than full volume's is too loud, and
    // refused before it could overflow.
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    // "0070" has become "70", and "000" keeps its last 0. Full volume, 100, has three digits, so
    // "1000" stops here and nothing above 999 reaches std::stoi; 101 to 999 are refused after it.
    if (digits.size() > std::to_string(Settings::fullVolume).size())
        return std::nullopt;
    const std::int32_t volume = std::stoi(digits);
    if (volume > Settings::fullVolume)
        return std::nullopt;
    return volume;
}

// Reads one of the settings that are a single value; false for a name that is none of them.
bool readValue(Settings& settings, const SettingLine& parts, std::size_t line,
               std::vector<SettingsComplaint>& complaints)
{
    // Fresh defaults, needed only to word the complaints. The readers below set a setting only
    // from a good value, so a refused line leaves it as an earlier line or the default had it.
    const Settings defaults;
    const auto readOnOff = [&](bool& setting, bool byDefault) {
        // "ON" and "Off" are accepted too; the complaint quotes the value as the player wrote it.
        const std::string value = lowerCase(parts.value);
        if (value == "on" || value == "off")
            setting = value == "on";
        else
            complaints.push_back(
                {line,
                 parts.name + " is on or off, not " + quoted(parts.value) + keeps(onOff(setting), onOff(byDefault))});
    };
    const auto readVolume = [&](std::int32_t& setting, std::int32_t byDefault) {
        const std::optional<std::int32_t> volume = volumeIn(parts.value);
        if (volume)
            setting = *volume;
        else
            complaints.push_back({line,
                                  parts.name + " is a volume from 0 to " + std::to_string(Settings::fullVolume) +
                                      ", not " + quoted(parts.value) +
                                      keeps(std::to_string(setting), std::to_string(byDefault))});
    };
    // The choices are compared as text, so "070" is refused here although it would do for a
    // volume.
    const auto readChoice = [&](std::int32_t& setting, const auto& choices, std::int32_t byDefault) {
        const auto chosen = std::find_if(
            choices.begin(), choices.end(), [&](std::int32_t choice) { return parts.value == std::to_string(choice); });
        if (chosen != choices.end())
            setting = *chosen;
        else
            complaints.push_back({line,
                                  parts.name + " is one of " + listed(choices) + ", not " + quoted(parts.value) +
                                      keeps(std::to_string(setting), std::to_string(byDefault))});
    };
    if (parts.name == soundSetting)
        readOnOff(settings.sound, defaults.sound);
    else if (parts.name == fullscreenSetting)
        readOnOff(settings.fullscreen, defaults.fullscreen);
    else if (parts.name == calmSetting)
        readOnOff(settings.calm, defaults.calm);
    else if (parts.name == hintsSetting)
        readOnOff(settings.hints, defaults.hints);
    else if (parts.name == classicSetting)
        readOnOff(settings.classic, defaults.classic);
    else if (parts.name == musicSetting)
        readVolume(settings.music, defaults.music);
    else if (parts.name == effectsSetting)
        readVolume(settings.effects, defaults.effects);
    else if (parts.name == speedSetting)
        readChoice(settings.speed, Settings::speeds, defaults.speed);
    else if (parts.name == heartsSetting)
        readChoice(settings.hearts, Settings::heartChoices, defaults.hearts);
    else {
        return false;
    }
    // Also true when the value was refused: the name was known and its complaint is made, so
    // readSettings must not add that no setting has this name.
    return true;
}

// Reads a "key." or "pad." line; false for a name that is neither.
template <typename Input>
bool readBinding(BindingReader<Input>& reader, const SettingLine& parts, std::size_t line,
                 std::vector<SettingsComplaint>& complaints)
{
    if (!startsWith(parts.name, reader.prefix))
        return false;
    const std::optional<std::size_t> action = actionNamed(parts.name.substr(reader.prefix.size()));
    // The right prefix with an unknown action counts as an unknown name, so readSettings complains
    // about the whole name.
    if (!action)
        return false;
    reader.read(*action, parts.value, line, complaints);
    return true;
}

} // namespace

// The other members have their defaults in the class, so a plain Settings is the complete set that
// readSettings starts from and compares with.
Settings::Settings()
    : keys(defaultKeys()),
      buttons(defaultButtons())
{
}

std::string boundKeyName(const Settings& settings, sf::Keyboard::Key ownKey)
{
    const std::size_t action = actionOf(ownKey);
    // The range check comes first because actionOf can answer with no valid index for a key that
    // no action has. An action left without keys falls back to its own key's name.
    if (action < actionCount && !settings.keys[action].empty())
        return keyName(settings.keys[action].front());
    return keyName(ownKey);
}

std::string inputAsWritten(const std::string& kind, const std::string& name)
{
    // Anything but "key." is taken as a button's kind. A name that cannot be read drops through to
    // the last line.
    if (kind == keyPrefix) {
        if (const std::optional<sf::Keyboard::Key> key = InputNames<sf::Keyboard::Key>::named(name))
            return InputNames<sf::Keyboard::Key>::written(*key);
    } else if (const std::optional<unsigned> button = InputNames<unsigned>::named(name)) {
        return InputNames<unsigned>::written(*button);
    }
    return lowerCase(name);
}

std::string settingValue(const Settings& settings, const std::string& name)
{
    if (name == soundSetting)
        return onOff(settings.sound);
    if (name == fullscreenSetting)
        return onOff(settings.fullscreen);
    if (name == calmSetting)
        return onOff(settings.calm);
    if (name == hintsSetting)
        return onOff(settings.hints);
    if (name == classicSetting)
        return onOff(settings.classic);
    if (name == speedSetting)
        return std::to_string(settings.speed);
    if (name == heartsSetting)
        return std::to_string(settings.hearts);
    if (name == musicSetting)
        return std::to_string(settings.music);
    if (name == effectsSetting)
        return std::to_string(settings.effects);
    // The name must be one that settingNames lists: for an unknown action value() throws
    // std::bad_optional_access.
    if (startsWith(name, keyPrefix))
        return joined(settings.keys[actionNamed(name.substr(keyPrefix.size())).value()],
                      InputNames<sf::Keyboard::Key>::written);
    // Whatever matched nothing above is taken as a "pad." name without a check of its prefix.
    return joined(settings.buttons[actionNamed(name.substr(padPrefix.size())).value()], InputNames<unsigned>::written);
}

const char* onOff(bool on)
{
    return on ? "on" : "off";
}

Settings readSettings(const std::string& text, std::vector<SettingsComplaint>& complaints)
{
    Settings settings;
    // Both readers start from the defaults, as no line has been read yet.
    BindingReader<sf::Keyboard::Key> keys(keyPrefix, settings.keys);
    BindingReader<unsigned> buttons(padPrefix, settings.buttons);
    // Left in place, the mark would become part of the first line's name and that setting would
    // not be recognised.
    const std::vector<std::string> lines = linesOf(withoutByteOrderMark(text));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Counting from 1 leaves 0 free to mean a default in the readers' lineOf.
        const std::size_t line = index + 1;
        const SettingLine parts = takeApart(lines[index]);
        if (parts.blank)
            continue;
        // The chain stops at the first reader that knows the name, so only a name unknown to all
        // three gets the last complaint.
        if (!parts.isSetting)
            complaints.push_back({line, "not a \"name = value\" line; it is left as it is"});
        else if (!readValue(settings, parts, line, complaints) && !readBinding(keys, parts, line, complaints) &&
                 !readBinding(buttons, parts, line, complaints))
            complaints.push_back({line, "no setting is called " + quoted(parts.name) + "; it is left as it is"});
    }
    keys.refuseClashes(complaints);
    buttons.refuseClashes(complaints);
    settings.keys = keys.bound;
    settings.buttons = buttons.bound;
    std::stable_sort(complaints.begin(), complaints.end(), [](const SettingsComplaint& a, const SettingsComplaint& b) {
        return a.line < b.line;
    });
    return settings;
}

const std::vector<std::string>& settingNames()
{
    // Built once, at the first call, so the returned reference stays good for later calls.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {soundSetting,
                                        fullscreenSetting,
                                        speedSetting,
                                        heartsSetting,
                                        calmSetting,
                                        hintsSetting,
                                        classicSetting,
                                        musicSetting,
                                        effectsSetting};
        // All the "key." names come first, then all the "pad." names, each in the order of
        // actions.
        for (const std::string& prefix : {keyPrefix, padPrefix}) {
            for (const Action& action : actions)
                all.push_back(prefix + action.name);
        }
        return all;
    }();
    return names;
}

} // namespace mog
