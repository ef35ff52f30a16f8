#include "gfx/TextContrast.hpp"

#include "gfx/BitmapText.hpp"
#include "gfx/Palette.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace mog {

namespace {
// The palette's colours too dark for the black edge and the light ones that stand in for
// them: black becomes white, the red and the blue their pale twins.
const std::array<std::pair<std::size_t, std::size_t>, 3> lighterTwins = {{{0, 1}, {2, 10}, {6, 14}}};

// One channel's share of the light, undoing the screen's gamma.
double linearChannel(sf::Uint8 channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(sf::Color colour)
{
    return 0.2126 * linearChannel(colour.r) + 0.7152 * linearChannel(colour.g) + 0.0722 * linearChannel(colour.b);
}
} // namespace

double contrastRatio(sf::Color first, sf::Color second)
{
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

sf::Color readableOnEdge(sf::Color glyph)
{
    if (contrastRatio(glyph, textEdgeColour) >= readableContrast)
        return glyph;
    for (const auto& [dark, light] : lighterTwins) {
        if (palette[dark] == glyph)
            return palette[light];
    }
    return glyph;
}

} // namespace mog
