/*
 * Picks flashing text's colours, timing the calm held one by the count step() keeps.
 */
#include "gfx/FlashColour.hpp"

#include "gfx/Palette.hpp"

namespace mog {

void FlashColour::step()
{
    ++steps;
}

sf::Color FlashColour::next()
{
    const sf::Color drawn = randomPaletteColour();
    if (!calm)
        return drawn;
    // A first calm call at step 0 passes, since 0 - (-10) is 10; that colour then holds through
    // step 9.
    if (steps - heldSince >= calmSteps) {
        held = drawn;
        heldSince = steps;
    }
    return held;
}

} // namespace mog
