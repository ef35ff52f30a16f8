#pragma once
#include <SFML/Graphics/Image.hpp>

#include <map>
#include <string>

namespace mog::art {

// Composes one frame of the game's street, as the game layers it on its
// 167 x 92 canvas, and enlarges it to the window's 7 x 8 blocks. `images`
// holds the generated pictures by file name.
sf::Image makeStreetPreview(const std::map<std::string, sf::Image>& images);

} // namespace mog::art
