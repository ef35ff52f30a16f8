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

// "key." or "pad." for a binding, and nothing for any other setting.
std::string kindOf(const std::string& name)
{
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? "" : name.substr(0, dot + 1);
}

// The keys or buttons a binding's value names, each as the file writes it, so that "enter"
// and "Return", or "06" and "6", are the same input.
std::vector<std::string> inputsIn(const std::string& kind, const std::string& value)
{
    std::vector<std::string> inputs;
    for (std::size_t start = 0; !value.empty() && start <= value.size();) {
        const std::size_t end = std::min(value.find(',', start), value.size());
        inputs.push_back(inputAsWritten(kind, trimmed(value.substr(start, end - start))));
        start = end + 1;
    }
    return inputs;
}

bool shareAnInput(const std::string& kind, const std::string& a, const std::string& b)
{
    const std::vector<std::string> inputs = inputsIn(kind, b);
    for (const std::string& input : inputsIn(kind, a)) {
        if (std::find(inputs.begin(), inputs.end(), input) != inputs.end())
            return true;
    }
    return false;
}

// Whether the binding `name` holds what `value` names, as the text reads it or on one of its
// lines: a line refused in the end may still have had a later line of another action refused.
bool holds(const std::string& text, const Settings& read, const std::string& name, const std::string& value)
{
    const std::string kind = kindOf(name);
    if (shareAnInput(kind, settingValue(read, name), value))
        return true;
    const std::vector<std::string> lines = linesOf(withoutByteOrderMark(text));
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        const SettingLine parts = takeApart(line);
        return parts.isSetting && parts.name == name && shareAnInput(kind, parts.value, value);
    });
}

// The other bindings that hold a key or button the game gives one of `wrong`: those keep it
// from that binding.
std::vector<std::string> holdersOf(const std::vector<std::string>& wrong, const std::string& text, const Settings& read,
                                   const Settings& inForce)
{
    std::vector<std::string> holders;
    for (const std::string& name : settingNames()) {
        const bool holder = std::any_of(wrong.begin(), wrong.end(), [&](const std::string& other) {
            return other != name && !kindOf(other).empty() && kindOf(other) == kindOf(name) &&
                holds(text, read, name, settingValue(inForce, other));
        });
        if (holder)
            holders.push_back(name);
    }
    return holders;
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
    // holds what the change gave, or a refused line leaves that action a default that does:
    // that action is put as the game has it, and must read so from then on, which may in turn
    // turn off a line that holds what it has. Each setting's lines are turned off once and it
    // gains a line once, at most.
    std::vector<std::string> mustRead = names;
    for (std::size_t round = 0; round <= 2 * settingNames().size(); ++round) {
        const Settings after = readSettings(written, complaints);
        std::vector<std::string> wrong;
        for (const std::string& name : settingNames()) {
            const std::string now = settingValue(after, name);
            const bool named = std::find(mustRead.begin(), mustRead.end(), name) != mustRead.end();
            if (now != settingValue(inForce, name) && (named || now != settingValue(before, name)))
                wrong.push_back(name);
        }
        if (wrong.empty())
            break;
        std::string next = written;
        for (const std::string& name : wrong)
            next = turnOff(next, name, settingValue(inForce, name));
        if (next == written) {
            for (const std::string& name : holdersOf(wrong, written, after, inForce)) {
                next = turnOff(next, name, settingValue(inForce, name));
                mustRead.push_back(name);
            }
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
