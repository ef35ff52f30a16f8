// The settings reader and writer on any text: they must neither crash nor read out of bounds;
// what the reader gives is always a set of settings the game can use; and a change saved over
// the text, of any setting, bindings included, reads back as the settings in force, every
// other setting as it was, with every line the player wrote still there or turned into a
// comment.
#include "settings/Rebinding.hpp"
#include "settings/Settings.hpp"

#include <SFML/Window/Joystick.hpp>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// No key or button in two actions, every one a real one, and a speed and hearts of the lists.
void checkUsable(const mog::Settings& settings, std::size_t lines,
                 const std::vector<mog::SettingsComplaint>& complaints)
{
    check(std::find(mog::Settings::speeds.begin(), mog::Settings::speeds.end(), settings.speed) !=
          mog::Settings::speeds.end());
    const auto& hearts = mog::Settings::heartChoices;
    check(std::find(hearts.begin(), hearts.end(), settings.hearts) != hearts.end());
    std::set<int> keys, buttons;
    for (std::size_t action = 0; action < mog::actionCount; ++action) {
        for (const sf::Keyboard::Key key : settings.keys[action])
            check(key >= 0 && key < sf::Keyboard::KeyCount && keys.insert(key).second);
        for (const unsigned button : settings.buttons[action])
            check(button < sf::Joystick::ButtonCount && buttons.insert(static_cast<int>(button)).second);
    }
    for (const mog::SettingsComplaint& complaint : complaints)
        check(complaint.line >= 1 && complaint.line <= lines && !complaint.reason.empty());
}

// The change the input picks, by a hash of it, so that a crash comes back from its input.
std::uint64_t hashOf(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// The settings with one of them changed as the game can change it: the names of those changed.
std::vector<std::string> changeOne(mog::Settings& settings, std::uint64_t pick)
{
    const std::vector<std::string>& names = mog::settingNames();
    const std::string& name = names[pick % names.size()];
    pick /= names.size();
    bool* onOff[] = {&settings.sound, &settings.fullscreen, &settings.calm, &settings.hints, &settings.classic};
    const std::string onOffNames[] = {
        mog::soundSetting, mog::fullscreenSetting, mog::calmSetting, mog::hintsSetting, mog::classicSetting};
    for (std::size_t index = 0; index < std::size(onOffNames); ++index) {
        if (name == onOffNames[index]) {
            *onOff[index] = !*onOff[index];
            return {name};
        }
    }
    if (name == mog::speedSetting)
        settings.speed = mog::Settings::speeds[pick % mog::Settings::speeds.size()];
    else if (name == mog::heartsSetting)
        settings.hearts = mog::Settings::heartChoices[pick % mog::Settings::heartChoices.size()];
    else if (name == mog::musicSetting)
        settings.music = static_cast<std::int32_t>(pick % (mog::Settings::fullVolume + 1));
    else if (name == mog::effectsSetting)
        settings.effects = static_cast<std::int32_t>(pick % (mog::Settings::fullVolume + 1));
    else if (pick % 8 == 0)
        return mog::resetControls(settings).changed;
    else if (name.rfind(mog::keyPrefix, 0) == 0)
        return mog::bindKey(settings,
                            mog::actionOf(mog::actions[pick % mog::actionCount].key),
                            static_cast<sf::Keyboard::Key>(pick / 8 % sf::Keyboard::KeyCount))
            .changed;
    else
        return mog::bindButton(
                   settings, pick % mog::actionCount, static_cast<unsigned>(pick / 8 % sf::Joystick::ButtonCount))
            .changed;
    return {name};
}

// The lines of a text, without their line ends; a byte-order mark belongs to the file, not to
// its first line, and the writer keeps it at the file's start.
std::vector<std::string> linesOf(const std::string& text)
{
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    std::vector<std::string> lines;
    std::size_t start = text.rfind(byteOrderMark, 0) == 0 ? byteOrderMark.size() : 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Every line of the text is in the written one, as it was or as a comment, but for the lines
// of the settings changed.
void checkKept(const std::string& text, const std::string& written, const std::vector<std::string>& changed)
{
    const std::vector<std::string> after = linesOf(written);
    std::multiset<std::string> left(after.begin(), after.end());
    for (const std::string& line : linesOf(text)) {
        const std::size_t equals = line.find('=');
        const std::string name = line.substr(0, equals);
        const auto trimmedName = name.substr(0, name.find_last_not_of(" \t") + 1);
        const bool ofChanged = std::any_of(changed.begin(), changed.end(), [&](const std::string& setting) {
            return trimmedName.find(setting) != std::string::npos;
        });
        const auto same = left.find(line);
        if (same != left.end()) {
            left.erase(same);
            continue;
        }
        const bool commented = std::any_of(
            after.begin(), after.end(), [&](const std::string& kept) { return kept.rfind("# " + line, 0) == 0; });
        check(ofChanged || commented);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::vector<mog::SettingsComplaint> complaints;
    const mog::Settings settings = mog::readSettings(text, complaints);
    checkUsable(settings, lines, complaints);

    mog::Settings inForce = settings;
    const std::vector<std::string> changed = changeOne(inForce, hashOf(text));
    const std::string written = mog::writeSettings(text, inForce, changed);
    std::vector<mog::SettingsComplaint> again;
    const mog::Settings reread = mog::readSettings(written, again);
    for (const std::string& name : mog::settingNames())
        check(mog::settingValue(reread, name) == mog::settingValue(inForce, name));
    checkKept(text, written, changed);
    return 0;
}
