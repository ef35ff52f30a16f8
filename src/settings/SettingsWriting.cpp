#include "settings/Settings.hpp"

#include "os/PlayerGuide.hpp"
#include "settings/SettingLine.hpp"

#include <algorithm>

namespace mog {

// The settings file's text as the game writes it: only the lines of the settings changed are
// rewritten, and every other line, comment and line end of the player's stays as it stood.

namespace {
// A new file's first line, pointing to where the settings are all told.
std::string newFileHeader()
{
    return "# Gutterbite's settings; " + playerGuide() + " lists them all.\n";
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

} // namespace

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
        rewritten += (text.empty() ? newFileHeader() : "") + setting + lineEnd;
    return rewritten;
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
    std::string text = newFileHeader();
    for (const std::string& name : settingNames()) {
        const std::string value = settingValue(settings, name);
        if (value != settingValue(shipped, name))
            text = rewriteSettings(text, name, value);
    }
    return text;
}

} // namespace mog
