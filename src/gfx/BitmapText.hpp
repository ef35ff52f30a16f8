#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <cstdint>
#include <string>

namespace mog {

// The font image is one row of 5 by 7 cells; code c sits at x = 5c.
constexpr int glyphWidth = 5;
constexpr int glyphHeight = 7;

// Colour modes of drawText; any other value keeps the sprite's current colour.
constexpr std::int32_t rainbowColours = 1;
constexpr std::int32_t whiteColour = 0;
constexpr std::int32_t blackColour = -1;

// Points the sprite at the font cell of one character code.
void selectGlyph(sf::Sprite& fontSprite, int code);

// Draws text glyph by glyph from (x, y), advancing 1.2 glyph widths per character.
void drawText(sf::RenderTarget& target, sf::Sprite& fontSprite, const std::string& text,
              std::int32_t x, std::int32_t y, std::int32_t colourMode);

// Tiles the canvas with the black fade pattern for level 0 (blank) to 9 (solid).
void drawFadeOverlay(sf::RenderTarget& target, sf::Sprite& fontSprite, std::int32_t level);

} // namespace mog
