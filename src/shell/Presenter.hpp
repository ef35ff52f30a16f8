#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>
#include <vector>

namespace mog {

// Shows the finished canvas in the window: every canvas pixel a hard-edged block, the picture a
// little above the middle, over a backdrop of faint random stripes, one per block row.
class Presenter {
public:
    // The backdrop's stripe colours, top to bottom; a frozen picture keeps them.
    std::vector<sf::Color> stripeColours;

    // Paints the backdrop and the canvas into the window's back buffer; the canvas's sprite as
    // placed there. A frozen picture keeps its stripes; calm, only new rows draw new colours.
    sf::Sprite paint(sf::RenderTarget& window, const sf::Texture& canvas, sf::Vector2u block, bool frozen, bool calm);

private:
    void paintStripes(sf::RenderTarget& window, unsigned rows, unsigned rowHeight, bool frozen, bool calm);
};

} // namespace mog
