#pragma once

#include <SFML/Graphics/Color.hpp>
#include <cstdint>

namespace mog {

// The colours of flashing text: a random palette colour for every flashing message or
// glyph of every picture. Calm, each colour is drawn just the same, so the game's random
// sequence does not change, but the text shows one colour that changes at most once every
// calmSteps steps: three times a second at full speed, the usual limit for people who are
// sensitive to flashing.
class FlashColour {
public:
    static constexpr std::int64_t calmSteps = 10;

    bool calm = false;

    // One fixed step of the game.
    void step();
    // The colour for the next flashing message or glyph.
    sf::Color next();

private:
    std::int64_t steps = 0;
    sf::Color held;
    // The step at which the held colour was drawn; long ago at first.
    std::int64_t heldSince = -calmSteps;
};

} // namespace mog
