#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace mog::test {

// A stand-in font image: every printable cell solid white, the blank empty, and fade cell
// 32 - n covering the first 4n pixels of its 5 by 7 cell (level 9 and above: all of it).
inline sf::Texture makeTestFont()
{
    sf::Image image;
    image.create(640, 7, sf::Color::Transparent);
    for (int code = 23; code < 127; ++code) {
        if (code == 32)
            continue;
        const int covered = code < 32 ? std::min(35, 4 * (32 - code)) : 35;
        for (int i = 0; i < covered; ++i)
            image.setPixel(static_cast<unsigned>(5 * code + i % 5), static_cast<unsigned>(i / 5), sf::Color::White);
    }
    sf::Texture texture;
    texture.loadFromImage(image);
    return texture;
}

} // namespace mog::test
