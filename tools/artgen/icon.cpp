#include "art.hpp"
#include "palette.hpp"

namespace mog::art {

// The window and desktop icon: the title menu's monster on a round patch of night sky.
sf::Image makeIcon(const sf::Image& menuMonster)
{
    constexpr int size = 64;
    sf::Image icon;
    icon.create(size, size, sf::Color::Transparent);
    const float centre = (size - 1) / 2.f;
    const float radius = size / 2.f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x - centre, dy = y - centre;
            if (dx * dx + dy * dy <= radius * radius)
                icon.setPixel(x, y, colourOf('2'));
        }
    }
    const sf::Vector2u monster = menuMonster.getSize();
    icon.copy(menuMonster, (size - monster.x) / 2, size - monster.y - 4, sf::IntRect(), true);
    return icon;
}

} // namespace mog::art
