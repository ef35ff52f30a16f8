#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "gfx/KeptColour.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/RectangleShape.hpp>

namespace mog {

namespace {
const std::string demoLine = "Demo";
const std::string anyKeyLine = "Hit any key";
// A black box in the top right corner, over the sky: the objective stands at the top left and
// its lines end short of it, and the back sidewalk's passers-by, the traffic and the monster
// stay below it.
constexpr int demoSignWidth = 67;
constexpr int demoSignHeight = 16;
constexpr int demoSignPadding = 1;
constexpr int demoLineGap = 1;
// One edged line in the top right corner, two pixels from the edges: above the back
// sidewalk's cries, and right of the objective's first line, the only one this high.
const std::string edgedDemoSign = "Demo: hit a key";
constexpr int edgedDemoSignMargin = 2;
} // namespace

void Ingame::startDemo(std::int32_t demoLevel)
{
    demo = true;
    demoSteps = 0;
    levelIndex = demoLevel;
    // The demo plays the same whatever the player chose.
    hearts = health = Settings::classicHearts;
}

// Before the step: the demo may be over, and otherwise its player has its say.
void Ingame::playDemoStep()
{
    if (leaving)
        return;
    ++demoSteps;
    if (demoOver()) {
        returnToMenu();
        return;
    }
    for (const sf::Event& event : demoPlayer.act(*this))
        handleInput(event);
}

// The focus gone, a minute played, the level won or the monster beaten: back to the menu,
// never to the game-over screen.
bool Ingame::demoOver() const
{
    return !context->focused || demoSteps > demoLength || levelDoneTimer >= demoCelebrationSteps || health <= 0;
}

// Any key or pad button of the player's own ends a demo; so does the window losing the focus.
bool Ingame::endsDemo(const sf::Event& event) const
{
    return event.type == sf::Event::KeyPressed || event.type == sf::Event::JoystickButtonPressed ||
        event.type == sf::Event::LostFocus;
}

// Steady and drawn from no random number, like the pause sign.
void Ingame::drawDemoSign(sf::RenderTarget& target)
{
    if (context->settings.current().classic) {
        drawBoxedDemoSign(target);
        return;
    }
    // The sprite's colour carries over into the next picture's eaten counter: keep it.
    const KeptColour kept(glyphSprite);
    glyphSprite.setColor(sf::Color::White);
    // The gap textWidth counts after the last glyph is where the edge goes.
    const int left = static_cast<int>(app->canvasWidth()) - edgedDemoSignMargin - textWidth(glyphSprite, edgedDemoSign);
    drawEdgedText(target, glyphSprite, edgedDemoSign, left, edgedDemoSignMargin + 1);
}

void Ingame::drawBoxedDemoSign(sf::RenderTarget& target)
{
    const int left = static_cast<int>(app->canvasWidth()) - demoSignWidth;
    sf::RectangleShape box(sf::Vector2f(demoSignWidth, demoSignHeight));
    box.setPosition(static_cast<float>(left), 0.f);
    box.setFillColor(sf::Color::Black);
    target.draw(box);

    // The sprite's colour carries over into the next picture's eaten counter: keep it.
    const KeptColour kept(glyphSprite);
    const int centred = left + (demoSignWidth - textWidth(glyphSprite, demoLine) + 1) / 2;
    drawText(target, glyphSprite, demoLine, centred, demoSignPadding, whiteColour);
    drawText(target,
             glyphSprite,
             anyKeyLine,
             left + demoSignPadding,
             demoSignPadding + glyphHeight + demoLineGap,
             whiteColour);
}

} // namespace mog
