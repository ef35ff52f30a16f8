#pragma once

#include <SFML/Graphics/Color.hpp>
#include <array>
#include <cstdlib>

namespace mog {

// The sixteen colours of stripes, rainbow text and flashing messages.
inline const std::array<sf::Color, 16> palette = {{
    {0, 0, 0},
    {255, 255, 255},
    {182, 31, 33},
    {77, 240, 255},
    {180, 63, 255},
    {68, 226, 55},
    {26, 52, 255},
    {220, 215, 27},
    {202, 84, 0},
    {233, 176, 114},
    {231, 146, 147},
    {154, 247, 253},
    {224, 159, 255},
    {143, 228, 147},
    {130, 144, 255},
    {229, 222, 133},
}};

// The palette is only ever read at a random index: one rand() per pick.
inline sf::Color randomPaletteColour()
{
    return palette[std::rand() % 16];
}

} // namespace mog
