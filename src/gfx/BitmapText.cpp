#include "gfx/BitmapText.hpp"

#include "gfx/FlashColour.hpp"
#include "gfx/Palette.hpp"

#include <SFML/Graphics/Vertex.hpp>
#include <algorithm>
#include <sstream>

namespace mog {

namespace {
// The fade patterns run from code 31 (lightest) down to 23 (solid); level 0 is the blank.
constexpr int blankCode = 32;
// Points the sprite at the font cell of one character code.
void selectGlyph(sf::Sprite& fontSprite, int code)
{
    fontSprite.setTextureRect({glyphWidth * code, 0, glyphWidth, glyphHeight});
}

// Each glyph is followed by a gap of a fifth of its width.
constexpr double advancePerGlyphWidth = 1.2;

// The sprite's glyph cell as drawn, whatever texture rectangle it holds now.
float drawnGlyphWidth(const sf::Sprite& fontSprite)
{
    return glyphWidth * fontSprite.getScale().x;
}

int glyphAdvance(const sf::Sprite& fontSprite)
{
    return static_cast<int>(advancePerGlyphWidth * drawnGlyphWidth(fontSprite));
}

// Whether the glyphs of the first length characters, drawn from x, end by right.
bool fits(const sf::Sprite& fontSprite, std::size_t length, std::int32_t x, std::int32_t right)
{
    if (length == 0)
        return true;
    const auto lastLeft = x + glyphAdvance(fontSprite) * static_cast<std::int32_t>(length - 1);
    return lastLeft + drawnGlyphWidth(fontSprite) <= right;
}

// The last space of the line from lineStart to lineEnd before which it fits, or npos; a
// space that starts the line would only leave an empty line.
std::size_t lastSpaceThatFits(const sf::Sprite& fontSprite, const std::string& lines, std::size_t lineStart,
                              std::size_t lineEnd, std::int32_t x, std::int32_t right)
{
    for (std::size_t i = lineEnd - 1; i > lineStart; --i)
        if (lines[i] == ' ' && fits(fontSprite, i - lineStart, x, right))
            return i;
    return std::string::npos;
}

// The sprite's quad as it would draw itself, in the target's coordinates, added to glyphs
// as the two triangles of its own strip in the same order: a whole string then draws in one
// go, pixel for pixel as glyph by glyph.
void addGlyph(std::vector<sf::Vertex>& glyphs, const sf::Sprite& fontSprite)
{
    const sf::Transform& transform = fontSprite.getTransform();
    const sf::FloatRect size = fontSprite.getLocalBounds();
    const sf::IntRect cell = fontSprite.getTextureRect();
    const auto left = static_cast<float>(cell.left);
    const auto right = left + static_cast<float>(cell.width);
    const auto top = static_cast<float>(cell.top);
    const auto bottom = top + static_cast<float>(cell.height);
    const sf::Color colour = fontSprite.getColor();
    const sf::Vertex strip[] = {
        {transform.transformPoint(0, 0), colour, {left, top}},
        {transform.transformPoint(0, size.height), colour, {left, bottom}},
        {transform.transformPoint(size.width, 0), colour, {right, top}},
        {transform.transformPoint(size.width, size.height), colour, {right, bottom}},
    };
    for (const int corner : {0, 1, 2, 2, 1, 3})
        glyphs.push_back(strip[corner]);
}

// Adds text as drawText draws it, leaving the sprite as drawing it glyph by glyph would.
void addText(std::vector<sf::Vertex>& glyphs, sf::Sprite& fontSprite, const std::string& text, std::int32_t x,
             std::int32_t y, std::int32_t colourMode, FlashColour* flashes = nullptr)
{
    for (const char byte : text) {
        selectGlyph(fontSprite, static_cast<signed char>(byte));
        fontSprite.setPosition(static_cast<float>(x), static_cast<float>(y));
        if (colourMode == rainbowColours)
            fontSprite.setColor(flashes ? flashes->next() : randomPaletteColour());
        else if (colourMode == whiteColour)
            fontSprite.setColor(sf::Color::White);
        else if (colourMode == blackColour)
            fontSprite.setColor(sf::Color::Black);
        // The blank cell would leave every pixel as it was.
        if (byte != blankCode)
            addGlyph(glyphs, fontSprite);
        x = static_cast<std::int32_t>(x + advancePerGlyphWidth * fontSprite.getGlobalBounds().width);
    }
}

void drawGlyphs(sf::RenderTarget& target, const sf::Sprite& fontSprite, const std::vector<sf::Vertex>& glyphs)
{
    if (!glyphs.empty())
        target.draw(glyphs.data(), glyphs.size(), sf::Triangles, sf::RenderStates(fontSprite.getTexture()));
}
} // namespace

void drawText(sf::RenderTarget& target, sf::Sprite& fontSprite, const std::string& text, std::int32_t x, std::int32_t y,
              std::int32_t colourMode, FlashColour* flashes)
{
    std::vector<sf::Vertex> glyphs;
    addText(glyphs, fontSprite, text, x, y, colourMode, flashes);
    drawGlyphs(target, fontSprite, glyphs);
}

void drawEdgedText(sf::RenderTarget& target, sf::Sprite& fontSprite, const std::string& text, std::int32_t x,
                   std::int32_t y, sf::Color edgeColour)
{
    std::vector<sf::Vertex> glyphs;
    const sf::Color glyphColour = fontSprite.getColor();
    fontSprite.setColor(edgeColour);
    for (std::int32_t dy = -1; dy <= 1; ++dy) {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0)
                addText(glyphs, fontSprite, text, x + dx, y + dy, keepColour);
        }
    }
    fontSprite.setColor(glyphColour);
    addText(glyphs, fontSprite, text, x, y, keepColour);
    drawGlyphs(target, fontSprite, glyphs);
}

int textWidth(const sf::Sprite& fontSprite, const std::string& text)
{
    return glyphAdvance(fontSprite) * static_cast<int>(text.size());
}

std::string breakLines(const sf::Sprite& fontSprite, const std::string& text, std::int32_t x, std::int32_t right)
{
    std::string lines = text;
    std::size_t lineStart = 0;
    while (lineStart < lines.size()) {
        const std::size_t lineEnd = std::min(lines.find('\n', lineStart), lines.size());
        std::size_t nextStart = lineEnd + 1;
        if (!fits(fontSprite, lineEnd - lineStart, x, right)) {
            const std::size_t space = lastSpaceThatFits(fontSprite, lines, lineStart, lineEnd, x, right);
            if (space != std::string::npos) {
                lines[space] = '\n';
                nextStart = space + 1;
            }
        }
        lineStart = nextStart;
    }
    return lines;
}

std::vector<std::string> brokenLines(const sf::Sprite& fontSprite, const std::string& text, std::int32_t x,
                                     std::int32_t right)
{
    std::vector<std::string> lines;
    std::istringstream broken(breakLines(fontSprite, text, x, right));
    for (std::string line; std::getline(broken, line);)
        lines.push_back(line);
    return lines;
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
