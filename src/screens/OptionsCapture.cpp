#include "screens/Options.hpp"

#include "gfx/BitmapText.hpp"
#include "screens/OptionsLayout.hpp"

#include <SFML/Window/Joystick.hpp>
#include <algorithm>

namespace mog {

namespace {
// A rebinding that moves another action says so for two seconds.
constexpr std::int32_t movedNoticeSteps = 60;

// The first key or button in a setting's value, with a "+" when it has more.
std::string firstOf(const std::string& value)
{
    const std::size_t comma = value.find(',');
    return comma == std::string::npos ? value : value.substr(0, comma) + "+";
}

// "Action pause: now Left": the action by its name in the settings, the key by its own, so that
// the two never read alike ("Up moved to Up"). Shorter where that would not fit on one line, so
// that the controls list below stays where it is.
std::string movedNotice(const sf::Sprite& font, const std::string& action, const std::string& now, bool pad)
{
    const std::string lost = pad ? "no button" : "no key";
    const std::string place = (pad ? "pad " : "") + firstOf(now);
    const std::string said = action + (now.empty() ? ": " + lost : ": now " + place);
    if (textWidth(font, "Action " + said) <= rightEdge - markX)
        return "Action " + said;
    return said;
}
} // namespace

void Options::chooseControl()
{
    context->sounds.play(Effect::MenuChoose);
    if (controlLine == resetLine) {
        Settings changed = context->settings.current();
        const Rebinding reset = resetControls(changed);
        if (!reset.changed.empty())
            context->settings.change(changed, reset.changed);
        return;
    }
    capturing = true;
    context->letGoOfKeysDown();
}

bool Options::capture(const sf::Event& event)
{
    if (!open || !capturing)
        return false;
    const bool key = event.type == sf::Event::KeyPressed;
    const bool button = event.type == sf::Event::JoystickButtonPressed;
    if (key && event.key.code != sf::Keyboard::Unknown)
        takeKey(event.key.code);
    // A button number beyond any pad's is no answer: the bindings have no room for it.
    else if (button && event.joystickButton.button < sf::Joystick::ButtonCount)
        takeButton(event.joystickButton.button);
    // Until the answer comes, no key or button does anything else.
    return key || button;
}

// Escape cancels, unless back is the action that asked for a key.
void Options::takeKey(sf::Keyboard::Key key)
{
    capturing = false;
    const auto action = static_cast<std::size_t>(controlLine);
    if (key == sf::Keyboard::Escape && action != actionOf(sf::Keyboard::Escape))
        return;
    Settings changed = context->settings.current();
    const Rebinding rebinding = bindKey(changed, action, key);
    notice = rebinding.refusal;
    if (!rebinding.changed.empty())
        context->settings.change(changed, rebinding.changed);
    tellMoved(rebinding, keyPrefix);
}

// The pad's back button cancels as Escape does.
void Options::takeButton(unsigned button)
{
    capturing = false;
    const auto action = static_cast<std::size_t>(controlLine);
    const std::size_t back = actionOf(sf::Keyboard::Escape);
    const std::vector<unsigned>& backButtons = context->settings.current().buttons[back];
    if (action != back && std::find(backButtons.begin(), backButtons.end(), button) != backButtons.end())
        return;
    Settings changed = context->settings.current();
    const Rebinding rebinding = bindButton(changed, action, button);
    notice = rebinding.refusal;
    if (!rebinding.changed.empty())
        context->settings.change(changed, rebinding.changed);
    tellMoved(rebinding, padPrefix);
}

// "Action pause: now Left": another action that had the key or button now has the chosen
// action's old ones, and the player learns where it went.
void Options::tellMoved(const Rebinding& rebinding, const std::string& prefix)
{
    const Settings& settings = context->settings.current();
    if (settings.classic)
        return;
    const std::string chosen = prefix + actions[static_cast<std::size_t>(controlLine)].name;
    const bool pad = prefix == padPrefix;
    for (const std::string& name : rebinding.changed) {
        if (name == chosen)
            continue;
        moved = movedNotice(glyphSprite, name.substr(prefix.size()), settingValue(settings, name), pad);
        movedSteps = movedNoticeSteps;
    }
}

} // namespace mog
