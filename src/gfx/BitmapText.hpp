#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace mog {

class FlashColour;

// The font image is one row of 5 by 7 cells; code c sits at x = 5c.
constexpr int glyphWidth = 5;
constexpr int glyphHeight = 7;

// Colour modes of drawText: a random palette colour per glyph, white, black, or the colour
// the sprite already has (any other value does the same as keepColour).
constexpr std::int32_t rainbowColours = 1;
constexpr std::int32_t whiteColour = 0;
constexpr std::int32_t blackColour = -1;
constexpr std::int32_t keepColour = 2;

// Draws text glyph by glyph from (x, y), advancing 1.2 glyph widths per character. Rainbow
// glyphs take their colours from flashes when it is given, else a new random one each.
void drawText(sf::RenderTarget& target, sf::Sprite& fontSprite, const std::string& text, std::int32_t x, std::int32_t y,
              std::int32_t colourMode, FlashColour* flashes = nullptr);

// The mark after a menu's chosen item, pointing at it, this many pixels of the font's own size
// after the item.
inline const std::string choiceMark = "<";
constexpr std::int32_t choiceMarkGap = 2;

// The colour of the edge round text drawn over the street: it reads against any light glyph.
inline const sf::Color textEdgeColour = sf::Color::Black;

// Draws text as drawText does in the sprite's colour, with a one-pixel edge all round in
// edgeColour, so that it reads over any picture. The sprite keeps the glyphs' colour, as
// drawText's keepColour leaves it. Draws no random numbers.
void drawEdgedText(sf::RenderTarget& target, sf::Sprite& fontSprite, const std::string& text, std::int32_t x,
                   std::int32_t y, sf::Color edgeColour = textEdgeColour);

// Adds under the glyphs of a font image of one row of cells the edge drawEdgedText draws
// round each, so that it takes one quad a glyph instead of eight. The pictures stay the same
// to the pixel; a font with glyphs other than opaque white on clear is left as it is (its
// edges are then drawn glyph by glyph, eight times).
void addEdgedGlyphs(sf::Texture& font);

// The width drawText gives one line of text: one advance per character, the gap after the
// last glyph included, so that 15 characters at scale 1 take 90 pixels.
int textWidth(const sf::Sprite& fontSprite, const std::string& text);

// Breaks every line of text drawn from x that would run past the right edge: the last
// space before which the line still fits becomes a line break, and the rest goes on the
// next line, to be broken again if need be. Every character keeps its place in the text,
// so a message that types itself out shows the same characters. A line with no such
// space is left as it is.
std::string breakLines(const sf::Sprite& fontSprite, const std::string& text, std::int32_t x, std::int32_t right);

// The lines breakLines makes of the text, each on its own.
std::vector<std::string> brokenLines(const sf::Sprite& fontSprite, const std::string& text, std::int32_t x,
                                     std::int32_t right);

// Tiles the canvas with the black fade pattern for level 0 (blank) to 9 (solid).
void drawFadeOverlay(sf::RenderTarget& target, sf::Sprite& fontSprite, std::int32_t level);

} // namespace mog
