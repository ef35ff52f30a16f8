#include "settings/Settings.hpp"

#include "input/KeyNames.hpp"

#include <SFML/Window/Joystick.hpp>
#include <algorithm>
#include <cctype>
#include <optional>

namespace mog {

namespace {

const std::string newFileHeader = "# Gutterbite's settings; the manual page, gutterbite(6), lists them all.\n";
// Some editors begin a UTF-8 file with this byte-order mark; it is no part of the first line.
const std::string byteOrderMark = "\xEF\xBB\xBF";

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A line taken apart: the setting's name and value, and its comment from the "#" on with the
// blanks before it.
struct SettingLine {
    std::string name;
    std::string value;
    std::string comment;
    std::string blanksBeforeComment;
    // False for a blank line, a comment alone, or a line with no "=".
    bool isSetting = false;
    bool blank = false;
};

SettingLine takeApart(const std::string& line)
{
    SettingLine parts;
    const std::size_t hash = line.find('#');
    const std::string beforeHash = line.substr(0, hash);
    const std::string content = trimmed(beforeHash);
    if (hash != std::string::npos) {
        parts.comment = trimmed(line.substr(hash));
        const std::size_t blanks = beforeHash.find_last_not_of(" \t");
        parts.blanksBeforeComment = beforeHash.substr(blanks == std::string::npos ? 0 : blanks + 1);
    }
    parts.blank = content.empty();
    const std::size_t equals = content.find('=');
    if (equals == std::string::npos)
        return parts;
    parts.name = trimmed(content.substr(0, equals));
    parts.value = trimmed(content.substr(equals + 1));
    parts.isSetting = true;
    return parts;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The line end of the text's first line, which lines the game adds take too: "\r\n" for a
// file from an editor that ends its lines so.
std::string lineEndOf(const std::string& text)
{
    const std::size_t end = text.find('\n');
    return end != std::string::npos && end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
}

// The text's lines, each with its own end; a last line without one gets `lineEnd`.
std::vector<std::string> endedLinesOf(const std::string& text, const std::string& lineEnd)
{
    std::vector<std::string> lines = linesOf(text);
    for (std::size_t index = 0; index < lines.size(); ++index)
        lines[index] += index + 1 < lines.size() || text.back() == '\n' || text.back() == '\r' ? "\n" : lineEnd;
    return lines;
}

// "\r\n" or "\n": how a line of endedLinesOf ends.
std::string endOf(const std::string& line)
{
    return line.size() > 1 && line[line.size() - 2] == '\r' ? "\r\n" : "\n";
}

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
        std::vector<Input> inputs;
        std::size_t start = 0;
        while (!value.empty() && start <= value.size()) {
            const std::size_t end = std::min(value.find(',', start), value.size());
            const std::string name = trimmed(value.substr(start, end - start));
            const std::optional<Input> input = InputNames<Input>::named(name);
            if (!input) {
                complaints.push_back({line, InputNames<Input>::unknown(name) + keeps(action, bound[action])});
                return;
            }
            if (std::find(inputs.begin(), inputs.end(), *input) == inputs.end())
                inputs.push_back(*input);
            start = end + 1;
        }
        if (inputs.empty() && mustKeepOne(action)) {
            complaints.push_back(
                {line, std::string(actions[action].name) + " must keep a key" + keeps(action, bound[action])});
            return;
        }
        bound[action] = inputs;
        lineOf[action] = line;
    }

    // One key or button for two actions: the later line is refused, or the line against a
    // default, until none is left. A refused line's action takes its default back, which
    // can clash in turn.
    void refuseClashes(std::vector<SettingsComplaint>& complaints)
    {
        std::size_t refused = 0;
        std::size_t holder = 0;
        Input input{};
        while (findClash(refused, holder, input)) {
            complaints.push_back({lineOf[refused],
                                  InputNames<Input>::nameOf(input) + " is already " + settingName(holder) + "'s" +
                                      keeps(refused, defaults[refused])});
            bound[refused] = defaults[refused];
            lineOf[refused] = 0;
        }
    }

private:
    const Bindings<Input> defaults;

    std::string settingName(std::size_t action) const { return prefix + actions[action].name; }

    // What a refused line leaves the action with: its default, or what an earlier line gave.
    std::string keeps(std::size_t action, const std::vector<Input>& kept) const
    {
        return "; " + settingName(action) + " keeps " + (kept == defaults[action] ? "its default, " : "") +
            listed(kept);
    }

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
    for (std::size_t action = 0; action < actionCount; ++action) {
        if (name == actions[action].name)
            return action;
    }
    return std::nullopt;
}

bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

std::string withoutByteOrderMark(const std::string& text)
{
    return startsWith(text, byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

const std::string turnedOffWhy = "  # turned off by the game: in force, it would undo a change made in the game";

// The text with every line of the setting that does not say `value` turned into a comment that
// says why; a setting left without a line, and away from its default, gains one at the end.
std::string turnOff(const std::string& text, const std::string& name, const std::string& value)
{
    const std::string body = withoutByteOrderMark(text);
    std::string result = text.substr(0, text.size() - body.size());
    bool kept = false;
    for (const std::string& line : endedLinesOf(body, lineEndOf(body))) {
        const std::string end = endOf(line);
        const SettingLine parts = takeApart(line.substr(0, line.size() - end.size()));
        if (!parts.isSetting || parts.name != name || parts.value == value) {
            kept = kept || (parts.isSetting && parts.name == name);
            result += line;
            continue;
        }
        result += "# " + line.substr(0, line.size() - end.size()) + turnedOffWhy + end;
    }
    if (!kept && value != settingValue(Settings(), name))
        result = rewriteSettings(result, name, value);
    return result;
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
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    // Without its leading zeros, a number of more digits than full volume's is too loud, and
    // refused before it could overflow.
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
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
    const Settings defaults;
    const auto readOnOff = [&](bool& setting, bool byDefault) {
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
    if (!action)
        return false;
    reader.read(*action, parts.value, line, complaints);
    return true;
}

} // namespace

Settings::Settings()
    : keys(defaultKeys()),
      buttons(defaultButtons())
{
}

std::string boundKeyName(const Settings& settings, sf::Keyboard::Key ownKey)
{
    const std::size_t action = actionOf(ownKey);
    if (action < actionCount && !settings.keys[action].empty())
        return keyName(settings.keys[action].front());
    return keyName(ownKey);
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
    if (startsWith(name, keyPrefix))
        return joined(settings.keys[actionNamed(name.substr(keyPrefix.size())).value()],
                      InputNames<sf::Keyboard::Key>::written);
    return joined(settings.buttons[actionNamed(name.substr(padPrefix.size())).value()], InputNames<unsigned>::written);
}

const char* onOff(bool on)
{
    return on ? "on" : "off";
}

Settings readSettings(const std::string& text, std::vector<SettingsComplaint>& complaints)
{
    Settings settings;
    BindingReader<sf::Keyboard::Key> keys(keyPrefix, settings.keys);
    BindingReader<unsigned> buttons(padPrefix, settings.buttons);
    const std::vector<std::string> lines = linesOf(withoutByteOrderMark(text));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::size_t line = index + 1;
        const SettingLine parts = takeApart(lines[index]);
        if (parts.blank)
            continue;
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

std::string rewriteSettings(const std::string& text, const std::string& name, const std::string& value)
{
    const std::string setting = name + " = " + value;
    const std::string body = withoutByteOrderMark(text);
    const std::string lineEnd = lineEndOf(body);
    std::string rewritten = text.substr(0, text.size() - body.size());
    bool found = false;
    for (const std::string& line : endedLinesOf(body, lineEnd)) {
        const SettingLine parts = takeApart(line.substr(0, line.size() - endOf(line).size()));
        if (!parts.isSetting || parts.name != name) {
            rewritten += line;
            continue;
        }
        found = true;
        rewritten += setting + parts.blanksBeforeComment + parts.comment + endOf(line);
    }
    if (!found)
        rewritten += (text.empty() ? newFileHeader : "") + setting + lineEnd;
    return rewritten;
}

const std::vector<std::string>& settingNames()
{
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
        for (const std::string& prefix : {keyPrefix, padPrefix}) {
            for (const Action& action : actions)
                all.push_back(prefix + action.name);
        }
        return all;
    }();
    return names;
}

std::string writeSettings(const std::string& text, const Settings& inForce, const std::vector<std::string>& names)
{
    std::string written = text;
    for (const std::string& name : names)
        written = rewriteSettings(written, name, settingValue(inForce, name));
    std::vector<SettingsComplaint> complaints;
    const Settings before = readSettings(text, complaints);
    // Lines the change brought to life are turned off, round by round, as a line turned off may
    // bring another to life. Should a round find nothing to turn off, a line of another action
    // holds what the change gave, perhaps through refused lines between them: then every line of
    // that kind of binding that says otherwise than the game is turned off, and the kind reads as
    // in the game. Each setting's lines are turned off once and it gains a line once, at most.
    for (std::size_t round = 0; round <= 2 * settingNames().size(); ++round) {
        const Settings after = readSettings(written, complaints);
        std::vector<std::string> wrong;
        for (const std::string& name : settingNames()) {
            const std::string now = settingValue(after, name);
            const bool named = std::find(names.begin(), names.end(), name) != names.end();
            if (now != settingValue(inForce, name) && (named || now != settingValue(before, name)))
                wrong.push_back(name);
        }
        if (wrong.empty())
            break;
        std::string next = written;
        for (const std::string& name : wrong)
            next = turnOff(next, name, settingValue(inForce, name));
        const bool stuck = next == written;
        for (const std::string& name : settingNames()) {
            const bool ofWrongKind = std::any_of(wrong.begin(), wrong.end(), [&](const std::string& other) {
                return startsWith(name, other.substr(0, other.find('.') + 1));
            });
            if (stuck && ofWrongKind)
                next = turnOff(next, name, settingValue(inForce, name));
        }
        written = next;
    }
    return written;
}

std::string settingsText(const Settings& settings)
{
    const Settings shipped;
    std::string text = newFileHeader;
    for (const std::string& name : settingNames()) {
        const std::string value = settingValue(settings, name);
        if (value != settingValue(shipped, name))
            text = rewriteSettings(text, name, value);
    }
    return text;
}

} // namespace mog
