#pragma once

#include <SFML/Graphics/Color.hpp>

namespace mog {

// The least contrast a glyph keeps against its edge, as a ratio of relative luminances:
// the usual threshold for small text to read well.
constexpr double readableContrast = 4.5;

// How much lighter the lighter colour is than the darker, from 1 (the same) to 21 (white on
// black), with each colour weighed by its relative luminance as the web's accessibility
// guidelines define it.
double contrastRatio(sf::Color first, sf::Color second);

// The colour a glyph of this palette colour is drawn in over the dark edge of street text:
// the colour itself, or its lighter twin when the colour would read too faintly on the edge.
sf::Color readableOnEdge(sf::Color glyph);

} // namespace mog
