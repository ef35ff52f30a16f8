#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>

namespace mog {

namespace {
// Both lines centred in a black box with a white frame, in the middle of the canvas; the box
// widens for a long key name, keeping this margin on either side of the line.
constexpr int signWidth = 96;
constexpr int signHeight = 24;
constexpr int lineGap = 3;
constexpr int signMargin = 3;
} // namespace

std::string Ingame::resumeLine() const
{
    return "Press " + boundKeyName(app->settings, sf::Keyboard::P) + " to play";
}

void Ingame::setPaused(bool pause)
{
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

// Drawn over the frozen street again and again, always the same: nothing in it is random.
void Ingame::drawPauseSign(sf::RenderTarget& target)
{
    const std::string resume = resumeLine();
    const int canvasWidth = static_cast<int>(app->canvasWidth());
    const int width = std::max(signWidth, textWidth(glyphSprite, resume) + 2 * signMargin);
    const int left = (canvasWidth - width) / 2;
    const int top = (static_cast<int>(app->canvasHeight()) - signHeight) / 2;
    sf::RectangleShape box(sf::Vector2f(static_cast<float>(width), signHeight));
    box.setPosition(static_cast<float>(left), static_cast<float>(top));
    box.setFillColor(sf::Color::Black);
    box.setOutlineColor(sf::Color::White);
    box.setOutlineThickness(-1.f);
    target.draw(box);

    // The sprite's colour carries over into the next picture's eaten counter: keep it.
    const sf::Color colour = glyphSprite.getColor();
    const auto centred = [this, canvasWidth](const std::string& line) {
        return (canvasWidth - textWidth(glyphSprite, line) + 1) / 2;
    };
    const int firstRow = top + (signHeight - 2 * glyphHeight - lineGap) / 2;
    drawText(target, glyphSprite, pausedLine, centred(pausedLine), firstRow, whiteColour);
    drawText(target, glyphSprite, resume, centred(resume), firstRow + glyphHeight + lineGap, whiteColour);
    glyphSprite.setColor(colour);
}

} // namespace mog
