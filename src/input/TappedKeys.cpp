#include "input/TappedKeys.hpp"

#include "input/KeyEvent.hpp"

namespace mog {

std::vector<sf::Event> TappedKeys::pass(const sf::Event& event, bool holdsTaps)
{
    if (!isKnownKeyEvent(event))
        return {event};
    const auto key = static_cast<std::size_t>(event.key.code);
    if (event.type == sf::Event::KeyReleased) {
        down[key] = false;
        releaseHeldBack[key] = downSinceStep[key];
        if (releaseHeldBack[key])
            return {};
        return {event};
    }
    std::vector<sf::Event> now;
    // Tapped twice before a step: the first tap ends here, and the second is held for the step.
    if (releaseHeldBack[key])
        now.push_back(keyEvent(sf::Event::KeyReleased, event.key.code));
    releaseHeldBack[key] = false;
    // A press of a key already down is its auto-repeat.
    downSinceStep[key] = downSinceStep[key] || (!down[key] && holdsTaps);
    down[key] = true;
    now.push_back(event);
    return now;
}

std::vector<sf::Event> TappedKeys::stepRun()
{
    std::vector<sf::Event> releases;
    for (std::size_t key = 0; key < releaseHeldBack.size(); ++key) {
        if (releaseHeldBack[key])
            releases.push_back(keyEvent(sf::Event::KeyReleased, static_cast<sf::Keyboard::Key>(key)));
    }
    releaseHeldBack.fill(false);
    downSinceStep.fill(false);
    return releases;
}

void TappedKeys::letGoOfAll()
{
    down.fill(false);
    downSinceStep.fill(false);
    releaseHeldBack.fill(false);
}

} // namespace mog
