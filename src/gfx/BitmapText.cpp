#include "gfx/BitmapText.hpp"

#include "gfx/Palette.hpp"

namespace mog {

namespace {
// The fade patterns run from code 31 (lightest) down to 23 (solid); level 0 is the blank.
constexpr int blankCode = 32;
} // namespace

void selectGlyph(sf::Sprite& fontSprite, int code)
{
    fontSprite.setTextureRect({glyphWidth * code, 0, glyphWidth, glyphHeight});
}

void drawText(sf::RenderTarget& target, sf::Sprite& fontSprite, const std::string& text,
              std::int32_t x, std::int32_t y, std::int32_t colourMode)
{
    for (const char byte : text) {
        selectGlyph(fontSprite, static_cast<signed char>(byte));
        fontSprite.setPosition(static_cast<float>(x), static_cast<float>(y));
        if (colourMode == rainbowColours)
            fontSprite.setColor(randomPaletteColour());
        else if (colourMode == whiteColour)
            fontSprite.setColor(sf::Color::White);
        else if (colourMode == blackColour)
            fontSprite.setColor(sf::Color::Black);
        target.draw(fontSprite);
        x = static_cast<std::int32_t>(x + 1.2 * fontSprite.getGlobalBounds().width);
    }
}

void drawFadeOverlay(sf::RenderTarget& target, sf::Sprite& fontSprite, std::int32_t level)
{
    const sf::Vector2u size = target.getSize();
    for (unsigned y = 0; y < size.y; y += glyphHeight) {
        for (unsigned x = 0; x < size.x; x += glyphWidth) {
            fontSprite.setColor(sf::Color::Black);
            selectGlyph(fontSprite, blankCode - level);
            fontSprite.setPosition(static_cast<float>(x), static_cast<float>(y));
            target.draw(fontSprite);
        }
    }
}

} // namespace mog
