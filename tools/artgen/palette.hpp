#pragma once
#include <SFML/Graphics/Color.hpp>

namespace mog::art {

// Every pixel we draw comes from this one small palette: the game's sixteen
// colours plus a few darker shades of them for the night-time street.
// Sprites are written as text grids, one character per pixel; colourOf maps
// such a character to its colour ('.' and ' ' are transparent).
sf::Color colourOf(char key);

// True for the characters that leave a pixel untouched.
bool isClear(char key);

} // namespace mog::art
