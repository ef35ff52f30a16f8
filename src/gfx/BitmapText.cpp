#include "gfx/BitmapText.hpp"

#include "gfx/FlashColour.hpp"
#include "gfx/KeptColour.hpp"
#include "gfx/Palette.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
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

// A quad of the font as a sprite would draw it, in the target's coordinates, added to glyphs
// as the two triangles of the sprite's own strip in the same order: a whole string then draws
// in one go, pixel for pixel as glyph by glyph.
void addQuad(std::vector<sf::Vertex>& glyphs, const sf::Transform& transform, sf::Vector2f size,
             const sf::IntRect& cell, sf::Color colour)
{
    const auto left = static_cast<float>(cell.left);
    const auto right = left + static_cast<float>(cell.width);
    const auto top = static_cast<float>(cell.top);
    const auto bottom = top + static_cast<float>(cell.height);
    const sf::Vertex strip[] = {
        {transform.transformPoint(0, 0), colour, {left, top}},
        {transform.transformPoint(0, size.y), colour, {left, bottom}},
        {transform.transformPoint(size.x, 0), colour, {right, top}},
        {transform.transformPoint(size.x, size.y), colour, {right, bottom}},
    };
    for (const int corner : {0, 1, 2, 2, 1, 3})
        glyphs.push_back(strip[corner]);
}

void addGlyph(std::vector<sf::Vertex>& glyphs, const sf::Sprite& fontSprite)
{
    const sf::FloatRect bounds = fontSprite.getLocalBounds();
    addQuad(glyphs,
            fontSprite.getTransform(),
            {bounds.width, bounds.height},
            fontSprite.getTextureRect(),
            fontSprite.getColor());
}

// Under the glyphs, a font made by addEdgedGlyphs holds each one's edge: the pixels its eight
// one-pixel shifts cover, in cells a pixel wider all round, row after row.
constexpr int edgedCellWidth = glyphWidth + 2;
constexpr int edgedCellHeight = glyphHeight + 2;

int glyphCount(const sf::Vector2u& fontSize)
{
    return static_cast<int>(fontSize.x) / glyphWidth;
}

int edgedCellsPerRow(const sf::Vector2u& fontSize)
{
    return static_cast<int>(fontSize.x) / edgedCellWidth;
}

sf::IntRect edgedCell(const sf::Vector2u& fontSize, int code)
{
    const int perRow = edgedCellsPerRow(fontSize);
    return {edgedCellWidth * (code % perRow),
            glyphHeight + edgedCellHeight * (code / perRow),
            edgedCellWidth,
            edgedCellHeight};
}

// Whether the edge of every glyph of the text can be drawn from the font's edged cells, each
// in one quad, to the same pixels as the eight shifted copies: the font has them, the sprite
// only moves its glyphs, and the edge is opaque, so that the copies' overlaps do not show.
bool edgesInOneQuadEach(const sf::Sprite& fontSprite, const std::string& text, sf::Color edgeColour)
{
    const sf::Texture* font = fontSprite.getTexture();
    if (font == nullptr || font->getSize().y <= static_cast<unsigned>(glyphHeight) || edgeColour.a != 255 ||
        fontSprite.getScale() != sf::Vector2f(1, 1) || fontSprite.getRotation() != 0)
        return false;
    const int count = glyphCount(font->getSize());
    return std::all_of(text.begin(), text.end(), [count](char byte) {
        return static_cast<signed char>(byte) >= 0 && static_cast<signed char>(byte) < count;
    });
}

// The edges of the text in one quad a glyph, where addText would put the glyphs.
void addEdges(std::vector<sf::Vertex>& glyphs, const sf::Sprite& fontSprite, const std::string& text, std::int32_t x,
              std::int32_t y, sf::Color edgeColour)
{
    const sf::Vector2u fontSize = fontSprite.getTexture()->getSize();
    const sf::Vector2f corner = -fontSprite.getOrigin() - sf::Vector2f(1, 1);
    for (const char byte : text) {
        if (byte != blankCode) {
            const sf::Transform place = sf::Transform().translate(corner.x + x, corner.y + y);
            addQuad(glyphs, place, {edgedCellWidth, edgedCellHeight}, edgedCell(fontSize, byte), edgeColour);
        }
        x = static_cast<std::int32_t>(x + advancePerGlyphWidth * drawnGlyphWidth(fontSprite));
    }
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
    if (edgesInOneQuadEach(fontSprite, text, edgeColour)) {
        addEdges(glyphs, fontSprite, text, x, y, edgeColour);
    } else {
        const KeptColour glyphColour(fontSprite);
        fontSprite.setColor(edgeColour);
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            for (std::int32_t dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0)
                    addText(glyphs, fontSprite, text, x + dx, y + dy, keepColour);
            }
        }
    }
    addText(glyphs, fontSprite, text, x, y, keepColour);
    drawGlyphs(target, fontSprite, glyphs);
}

void addEdgedGlyphs(sf::Texture& font)
{
    const sf::Image glyphs = font.copyToImage();
    const sf::Vector2u size = glyphs.getSize();
    const int perRow = edgedCellsPerRow(size);
    if (size.y != static_cast<unsigned>(glyphHeight) || perRow == 0)
        return;
    const auto opaque = [&](int x, int y) {
        return glyphs.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a != 0;
    };
    for (unsigned y = 0; y < size.y; ++y) {
        for (unsigned x = 0; x < size.x; ++x) {
            const sf::Color texel = glyphs.getPixel(x, y);
            if (texel.a != 0 && texel != sf::Color::White)
                return;
        }
    }
    const int count = glyphCount(size);
    sf::Image edged;
    edged.create(size.x,
                 static_cast<unsigned>(glyphHeight + edgedCellHeight * ((count + perRow - 1) / perRow)),
                 sf::Color::Transparent);
    edged.copy(glyphs, 0, 0);
    for (int code = 0; code < count; ++code) {
        const sf::IntRect cell = edgedCell(size, code);
        for (int y = 0; y < edgedCellHeight; ++y) {
            for (int x = 0; x < edgedCellWidth; ++x) {
                // The cell's (x, y) is the glyph's (x - 1, y - 1), covered by a shifted copy
                // when a glyph pixel next to it (not on it) is opaque.
                bool covered = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int u = x - 1 - dx;
                        const int v = y - 1 - dy;
                        covered = covered ||
                            ((dx != 0 || dy != 0) && u >= 0 && u < glyphWidth && v >= 0 && v < glyphHeight &&
                             opaque(glyphWidth * code + u, v));
                    }
                }
                if (covered)
                    edged.setPixel(
                        static_cast<unsigned>(cell.left + x), static_cast<unsigned>(cell.top + y), sf::Color::White);
            }
        }
    }
    sf::Texture grown;
    if (grown.loadFromImage(edged))
        font.swap(grown);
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
