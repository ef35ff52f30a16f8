#include "game/Ingame.hpp"

#include "shell/ScreenContext.hpp"

#include <algorithm>

namespace mog {

namespace {
constexpr int objectiveX = 5;
constexpr int objectiveY = 5;
constexpr int objectiveLifetime = 300;
const std::string objectiveTitle = "Objective:\n";
// More messages than a level ever posts; past this, spent ones are let go (see below).
constexpr std::size_t keptMessages = 64;

// "arrow key" while the arrows steer, or else the keys the player bound to steer.
std::string steeringKeys(const Settings& settings)
{
    const std::string arrows = boundKeyName(settings, sf::Keyboard::Left) + " " +
        boundKeyName(settings, sf::Keyboard::Right) + " " + boundKeyName(settings, sf::Keyboard::Up) + " " +
        boundKeyName(settings, sf::Keyboard::Down);
    return arrows == "Left Right Up Down" ? "arrow key" : arrows;
}

// "space" while Space bites, or else the key the player bound to bite.
std::string biteKey(const Settings& settings)
{
    const std::string key = boundKeyName(settings, sf::Keyboard::Space);
    return key == "Space" ? "space" : key;
}
} // namespace

void Ingame::addFloatingText(const std::string& text, int x, int y, int lifetime, bool flashing, bool worldAnchored)
{
    floatingTexts.push_back({text, lifetime, x, y, flashing, worldAnchored, 0});
}

// Types a message out one character per step and erases it from its end once fewer steps
// are left than it has characters.
void Ingame::ageFloatingTexts()
{
    for (FloatingText& message : floatingTexts) {
        const auto length = static_cast<std::int32_t>(message.text.size());
        --message.lifetime;
        if (message.lifetime < length)
            --message.shownChars;
        else if (message.shownChars < length)
            ++message.shownChars;
    }
    forgetSpentMessages();
}

// A message whose lifetime has run out never shows again, but the list keeps it until the
// next level; in the endless level that would grow without end. Once the list is longer
// than any other level makes it, the oldest spent messages go. The newest stays whatever it
// is, since the eaten counter takes its colour from it.
void Ingame::forgetSpentMessages()
{
    if (floatingTexts.size() <= keptMessages)
        return;
    const auto newest = std::prev(floatingTexts.end());
    for (auto message = floatingTexts.begin(); message != newest && floatingTexts.size() > keptMessages;) {
        if (message->lifetime < 0)
            message = floatingTexts.erase(message);
        else
            ++message;
    }
}

void Ingame::postObjective()
{
    std::string text = objectiveTitle;
    if (level().eatTarget == endless)
        text += "Endless mode !\n";
    else
        text += "People to eat:" + std::to_string(level().eatTarget) + "\n";
    if (level().requiredKind != anyKind)
        text += "Only eat " + kindNames[static_cast<std::size_t>(level().requiredKind)] + "\n";
    const Settings& settings = context->settings.current();
    text += "Use " + steeringKeys(settings) + " and " + biteKey(settings) + "\n";
    addFloatingText(text, objectiveX, objectiveY, objectiveLifetime, false, false);
}

// A message is gone once its lifetime has run out: by then it has erased its last character.
bool Ingame::objectiveUp() const
{
    return fadeIn != 0 || std::any_of(floatingTexts.begin(), floatingTexts.end(), [](const FloatingText& message) {
               return message.lifetime > 0 && isObjective(message);
           });
}

bool Ingame::isObjective(const FloatingText& message)
{
    return message.text.rfind(objectiveTitle, 0) == 0;
}

} // namespace mog
