#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "gfx/KeptColour.hpp"
#include "gfx/Palette.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>

namespace mog {

namespace {
// The classic sign: its lines centred in a box at least this big, which grows to hold them,
// keeping this margin round them; the menu stands a little apart from "Paused".
constexpr int signWidth = 96;
constexpr int signHeight = 24;
constexpr int lineGap = 3;
constexpr int signMargin = 3;
constexpr int menuGap = 3;
// The items in the palette's light blue, apart from the white lines above them even where no
// gap is left between the groups, and the chosen one in its yellow, steady: nothing on a paused
// picture flickers.
const sf::Color itemColour = palette[14];
const sf::Color chosenItemColour = palette[7];
} // namespace

void Ingame::setPaused(bool pause)
{
    if (pause && !paused)
        pauseChoice = PlayOnItem;
    if (!pause)
        pausedStreet.reset();
    paused = pause;
    if (!theme)
        return;
    if (pause && theme->getStatus() == sf::SoundSource::Playing)
        theme->pause();
    else if (!pause && theme->getStatus() == sf::SoundSource::Paused)
        theme->play();
}

bool Ingame::frozen() const
{
    return paused;
}

// Paused, the player's keys work the pause's menu; the demo never pauses.
bool Ingame::showsAMenu() const
{
    return paused && !demo;
}

// The first paused picture keeps the canvas as last drawn, the street where the pause found it,
// and every paused picture starts from that copy.
void Ingame::drawPausedStreet(sf::RenderTarget& target)
{
    if (!pausedStreet)
        pausedStreet.emplace(app->canvas.getTexture());
    target.draw(sf::Sprite(*pausedStreet), sf::BlendNone);
}

sf::Vector2i Ingame::drawPauseBox(sf::RenderTarget& target, int width, int height)
{
    const sf::Vector2i corner((static_cast<int>(app->canvasWidth()) - width) / 2,
                              (static_cast<int>(app->canvasHeight()) - height) / 2);
    sf::RectangleShape box(sf::Vector2f(static_cast<float>(width), static_cast<float>(height)));
    box.setPosition(static_cast<float>(corner.x), static_cast<float>(corner.y));
    box.setFillColor(sf::Color::Black);
    box.setOutlineColor(sf::Color::White);
    box.setOutlineThickness(-1.f);
    target.draw(box);
    return corner;
}

int Ingame::centredLeft(const std::string& line) const
{
    return (static_cast<int>(app->canvasWidth()) - textWidth(glyphSprite, line) + 1) / 2;
}

// The chosen item is marked as on the title menu, with the mark after it, and stands out in a
// colour of its own; the items themselves stay where they are as the choice moves.
void Ingame::drawPauseItem(sf::RenderTarget& target, std::int32_t item, int y)
{
    const std::string& text = pauseItems[static_cast<std::size_t>(item)];
    const bool chosen = item == pauseChoice;
    glyphSprite.setColor(chosen ? chosenItemColour : itemColour);
    const int left = centredLeft(text);
    drawStreetText(target, text, left, y);
    if (chosen)
        drawStreetText(target, choiceMark, left + textWidth(glyphSprite, text) + choiceMarkGap, y);
}

// The width a centred item takes with the mark after it, the same on either side.
int Ingame::pauseItemWidth(std::int32_t item) const
{
    return textWidth(glyphSprite, pauseItems[static_cast<std::size_t>(item)]) +
        2 * (choiceMarkGap + textWidth(glyphSprite, choiceMark));
}

// The classic sign: "Paused" and the menu in the framed box. Drawn over the frozen street again
// and again, always the same: nothing in it is random.
void Ingame::drawPauseSign(sf::RenderTarget& target)
{
    int width = std::max(signWidth, textWidth(glyphSprite, pausedLine) + 2 * signMargin);
    for (std::int32_t item = PlayOnItem; item <= LeaveItem; ++item)
        width = std::max(width, pauseItemWidth(item) + 2 * signMargin);
    const int lineCount = 1 + static_cast<int>(pauseItems.size());
    const int textHeight = lineCount * (glyphHeight + lineGap) - lineGap + menuGap;
    const int height = std::max(signHeight, textHeight + 2 * signMargin);
    const sf::Vector2i corner = drawPauseBox(target, width, height);

    // The sprite's colour carries over into the next picture's eaten counter: keep it.
    const KeptColour kept(glyphSprite);
    int y = corner.y + (height - textHeight) / 2;
    drawText(target, glyphSprite, pausedLine, centredLeft(pausedLine), y, whiteColour);
    y += glyphHeight + lineGap + menuGap;
    for (std::int32_t item = PlayOnItem; item <= LeaveItem; ++item) {
        drawPauseItem(target, item, y);
        y += glyphHeight + lineGap;
    }
}

} // namespace mog
