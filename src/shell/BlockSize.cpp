#include "shell/BlockSize.hpp"

#include <cstdlib>

namespace mog {

namespace {
// A block is 7 wide for every 8 high in the game's own 1280 by 768 window...
constexpr long proportionWide = 7;
constexpr long proportionHigh = 8;
// ...and a height may stray this many percent from the ideal 8/7 of the width.
constexpr long tolerancePercent = 15;
} // namespace

sf::Vector2u blockSize(unsigned windowWidth, unsigned windowHeight)
{
    const long widest = static_cast<long>(windowWidth / canvasPixelsWide);
    const long tallest = static_cast<long>(windowHeight / canvasPixelsHigh);
    for (long width = widest; width >= 1; --width) {
        // Compared in sevenths of a pixel: the ideal height is 8 * width / 7.
        const long ideal = proportionHigh * width;
        long best = 0;
        for (long height = 1; height <= tallest; ++height) {
            const long miss = std::labs(proportionWide * height - ideal);
            const bool withinTolerance = 100 * miss <= tolerancePercent * ideal;
            if (withinTolerance && (best == 0 || miss <= std::labs(proportionWide * best - ideal)))
                best = height;
        }
        if (best != 0)
            return {static_cast<unsigned>(width), static_cast<unsigned>(best)};
    }
    return {1, 1};
}

} // namespace mog
