/*
 * Paints one whole window picture: dim random stripes over the full window first, then the
 * canvas's pixels on top as scaled blocks, then the window's display(). The canvas must have been
 * displayed beforehand, since its texture is what gets read.
 */
#pragma once

#include "gfx/Palette.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>

namespace mog::bench {

// The reference the game's presenter is measured against: read the canvas back, then one
// rectangle per stripe and per canvas pixel, each its own draw call.
inline void presentPixelByPixel(mog::Application& app)
{
    const sf::Image picture = app.canvas.getTexture().copyToImage();
    sf::RectangleShape block;
    const sf::Vector2u size = app.window.getSize();
    const auto scaleX = static_cast<unsigned>(app.pixelScaleX);
    const auto scaleY = static_cast<unsigned>(app.pixelScaleY);
    app.window.clear(sf::Color::Black);
    block.setSize({static_cast<float>(size.x), static_cast<float>(scaleY)});
    for (unsigned y = 0; y < size.y; y += scaleY) {
        block.setPosition(0.f, static_cast<float>(y));
        // Alpha 64 lets about a quarter of the colour through over the black.
        block.setFillColor(mog::randomPaletteColour() * sf::Color(255, 255, 255, 64));
        app.window.draw(block);
    }
    // A 1280 by 768 window, a 167 by 92 canvas and scales 7 and 8 give 55 and 14. The sums are
    // unsigned, so the scaled canvas must fit, with 4 rows to spare.
    const unsigned offsetX = (size.x - scaleX * app.canvasWidth()) >> 1;
    const unsigned offsetY = ((size.y - scaleY * app.canvasHeight()) >> 1) - 2;
    block.setSize({static_cast<float>(scaleX), static_cast<float>(scaleY)});
    for (unsigned r = 0; r < app.canvasHeight(); ++r) {
        for (unsigned c = 0; c < app.canvasWidth(); ++c) {
            block.setPosition(static_cast<float>(offsetX + c * scaleX), static_cast<float>(offsetY + r * scaleY));
            block.setFillColor(picture.getPixel(c, r));
            app.window.draw(block);
        }
    }
    app.window.display();
}

} // namespace mog::bench
