#include "input/HeldKeys.hpp"

#include "input/KeyEvent.hpp"

namespace mog {

bool HeldKeys::admit(const sf::Event& event, const KeyOwner& owner)
{
    if (!isKnownKeyEvent(event))
        return true;
    const bool pressed = event.type == sf::Event::KeyPressed;
    const KeyOwner*& downHere = downOn[static_cast<std::size_t>(event.key.code)];
    if (pressed) {
        // A first press makes the key this owner's; its repeats go where it went down.
        if (!downHere)
            downHere = &owner;
        return downHere == &owner;
    }
    // Only the owner that saw the key go down gets its release: a key that went down in
    // another window, or before the game started, was never this screen's to let go.
    const bool admitted = downHere == &owner;
    downHere = nullptr;
    return admitted;
}

std::vector<sf::Event> HeldKeys::releaseAll(const KeyOwner& owner)
{
    std::vector<sf::Event> releases;
    for (std::size_t key = 0; key < downOn.size(); ++key) {
        if (downOn[key] == &owner)
            releases.push_back(keyEvent(sf::Event::KeyReleased, static_cast<sf::Keyboard::Key>(key)));
        downOn[key] = nullptr;
    }
    return releases;
}

void HeldKeys::disownAll()
{
    for (const KeyOwner*& owner : downOn) {
        if (owner)
            owner = &nobody;
    }
}

void HeldKeys::handOver(const KeyOwner& from, const KeyOwner& to)
{
    for (const KeyOwner*& owner : downOn) {
        if (owner == &from)
            owner = &to;
    }
}

bool HeldKeys::heldElsewhere(sf::Keyboard::Key key, const KeyOwner& owner) const
{
    const KeyOwner* downHere = downOn[static_cast<std::size_t>(key)];
    return downHere && downHere != &owner;
}

} // namespace mog
