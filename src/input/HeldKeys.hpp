#pragma once

#include "input/KeyOwner.hpp"

#include <SFML/Window/Event.hpp>

#include <array>
#include <vector>

namespace mog {

// Which keys are down, and on which screen or layer (owner) each went down. A key belongs to the
// owner that saw it go down: another ignores its auto-repeats and its release, so a key held
// through a change of screen does nothing until it is pressed again. No owner gets the release
// of a key it never saw go down, unless the keys were handed to it.
class HeldKeys {
public:
    // Records a key event for `owner` and says whether it should get it. Anything that is not a
    // key event passes.
    bool admit(const sf::Event& event, const KeyOwner& owner);

    // The releases `owner` never saw, for every key it saw go down (the window lost the focus
    // and the real releases went elsewhere); all keys are then up.
    std::vector<sf::Event> releaseAll(const KeyOwner& owner);
    // The keys down now belong to no one: their repeats and releases go nowhere.
    void disownAll();
    // The keys down on `from` now belong to `to`, their repeats and releases with them.
    void handOver(const KeyOwner& from, const KeyOwner& to);
    // Whether the key is down and went down on another owner than `owner`, or belongs to none.
    bool heldElsewhere(sf::Keyboard::Key key, const KeyOwner& owner) const;

private:
    // The owner of each key down; none for a key that is up.
    std::array<const KeyOwner*, sf::Keyboard::KeyCount> downOn{};
    // The owner of the keys disowned until let go.
    inline static const KeyOwner nobody{};
};

} // namespace mog
