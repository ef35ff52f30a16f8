#pragma once

#include <SFML/Window/Event.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace mog {

// Which keys are down, and on which screen each went down. A key belongs to the screen that
// saw it go down: another screen ignores its auto-repeats and its release, so a key held
// through a change of screen does nothing until it is pressed again. No screen gets the
// release of a key it never saw go down.
class HeldKeys {
public:
    HeldKeys();

    // Records a key event for the screen `module` and says whether that screen should get it.
    // Anything that is not a key event passes.
    bool admit(const sf::Event& event, std::int32_t module);

    // The releases the screen `module` never saw, for every key it saw go down (the window
    // lost the focus and the real releases went elsewhere); all keys are then up.
    std::vector<sf::Event> releaseAll(std::int32_t module);
    // The keys down now belong to no screen: their repeats and releases go nowhere.
    void disownAll();
    // Whether the key is down and went down on a screen other than `module`, or belongs to none.
    bool heldElsewhere(sf::Keyboard::Key key, std::int32_t module) const;

private:
    static constexpr std::int32_t up = -1;
    static constexpr std::int32_t noScreen = -2;
    std::array<std::int32_t, sf::Keyboard::KeyCount> downOn;
};

} // namespace mog
