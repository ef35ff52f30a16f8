#pragma once

#include <SFML/System/Vector2.hpp>

namespace mog {

// The canvas every screen draws on, in its own pixels.
constexpr unsigned canvasPixelsWide = 167;
constexpr unsigned canvasPixelsHigh = 92;

// The size in window pixels of one canvas pixel for a window of the given size: the largest
// whole block that lets the canvas fit and keeps the 7 by 8 proportions of the game's own
// window as nearly as whole numbers allow. Never less than 1 by 1.
sf::Vector2u blockSize(unsigned windowWidth, unsigned windowHeight);

} // namespace mog
