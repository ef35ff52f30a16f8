#include "input/HeldKeys.hpp"

#include "input/KeyEvent.hpp"

namespace mog {

HeldKeys::HeldKeys()
{
    downOn.fill(up);
}

bool HeldKeys::admit(const sf::Event& event, std::int32_t module)
{
    if (!isKnownKeyEvent(event))
        return true;
    const bool pressed = event.type == sf::Event::KeyPressed;
    const sf::Keyboard::Key key = event.key.code;
    std::int32_t& owner = downOn[static_cast<std::size_t>(key)];
    if (pressed) {
        // A first press makes the key this screen's; its repeats go where it went down.
        if (owner == up)
            owner = module;
        return owner == module;
    }
    // Only the screen that saw the key go down gets its release: a key that went down in
    // another window, or before the game started, was never this screen's to let go.
    const bool admitted = owner == module;
    owner = up;
    return admitted;
}

std::vector<sf::Event> HeldKeys::releaseAll(std::int32_t module)
{
    std::vector<sf::Event> releases;
    for (std::size_t key = 0; key < downOn.size(); ++key) {
        if (downOn[key] == module)
            releases.push_back(keyEvent(sf::Event::KeyReleased, static_cast<sf::Keyboard::Key>(key)));
        downOn[key] = up;
    }
    return releases;
}

void HeldKeys::disownAll()
{
    for (std::int32_t& owner : downOn) {
        if (owner != up)
            owner = noScreen;
    }
}

bool HeldKeys::heldElsewhere(sf::Keyboard::Key key, std::int32_t module) const
{
    const std::int32_t owner = downOn[static_cast<std::size_t>(key)];
    return owner != up && owner != module;
}

} // namespace mog
