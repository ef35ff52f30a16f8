// The settings reader and rewriter on any text: they must neither crash nor read out of
// bounds; what the reader gives is always a set of settings the game can use, and a rewrite
// changes the one setting it writes and nothing else.
#include "save/Settings.hpp"

#include <SFML/Window/Joystick.hpp>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// No key or button in two actions, every one a real one, and a speed of the list.
void checkUsable(const mog::Settings& settings, std::size_t lines,
                 const std::vector<mog::SettingsComplaint>& complaints)
{
    check(std::find(mog::Settings::speeds.begin(), mog::Settings::speeds.end(), settings.speed) !=
          mog::Settings::speeds.end());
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

bool sameExceptSound(const mog::Settings& a, const mog::Settings& b)
{
    return a.fullscreen == b.fullscreen && a.speed == b.speed && a.calm == b.calm && a.keys == b.keys &&
        a.buttons == b.buttons;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::vector<mog::SettingsComplaint> complaints;
    const mog::Settings settings = mog::readSettings(text, complaints);
    checkUsable(settings, lines, complaints);

    for (const bool sound : {false, true}) {
        const std::string rewritten = mog::rewriteSettings(text, mog::soundSetting, mog::onOff(sound));
        std::vector<mog::SettingsComplaint> again;
        const mog::Settings reread = mog::readSettings(rewritten, again);
        check(reread.sound == sound && sameExceptSound(reread, settings));
    }
    return 0;
}
