#pragma once

#include <SFML/Graphics/Sprite.hpp>

namespace mog {

// Holds on to a sprite's colour while text is drawn in colours of its own, and gives it back
// at the end of the scope, whichever colours were drawn in meanwhile.
class KeptColour {
public:
    explicit KeptColour(sf::Sprite& sprite)
        : sprite(sprite),
          colour(sprite.getColor())
    {
    }
    ~KeptColour() { sprite.setColor(colour); }
    KeptColour(const KeptColour&) = delete;
    KeptColour& operator=(const KeptColour&) = delete;

private:
    sf::Sprite& sprite;
    const sf::Color colour;
};

} // namespace mog
