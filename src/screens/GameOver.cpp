#include "screens/GameOver.hpp"

#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

namespace mog {

namespace {
// Steps the line stays on its own once the fade-in is over.
constexpr std::int32_t showSteps = 200;

const std::string& gameOverText()
{
    static const std::string text = "-= Game oveR =-";
    return text;
}
} // namespace

bool GameOver::init(Application& application)
{
    app = &application;
    if (!fontTexture.loadFromFile(gameOverFontPath))
        return false;
    fontSprite.setTexture(fontTexture);
    enter();
    return true;
}

void GameOver::enter()
{
    leaving = false;
    fadeIn = fadeSteps;
    showTimer = 0;
}

bool GameOver::handleEvent(const sf::Event&)
{
    return false;
}

bool GameOver::update(std::int64_t)
{
    if (fadeIn != 0) {
        // The screen's first step: the lament starts as the line fades in.
        if (fadeIn == fadeSteps)
            app->sounds.play(Effect::GameOver);
        --fadeIn;
        return false;
    }
    if (showTimer++ == showSteps) {
        // This step already shows the first fade level.
        leaving = true;
        nextModule = MenuModule;
        fadeStep = 1;
    } else if (leaving) {
        advanceFade();
    }
    return false;
}

void GameOver::advanceFade()
{
    if (countFadeOut(fadeStep, nextModule))
        app->modules[nextModule]->enter();
}

void GameOver::draw(sf::RenderTarget& target)
{
    target.clear(sf::Color::Black);
    const std::string& text = gameOverText();
    const auto x = (static_cast<std::int32_t>(app->canvasWidth()) - textWidth(fontSprite, text)) / 2;
    const auto y = (static_cast<std::int32_t>(app->canvasHeight()) - glyphHeight) / 2;
    fontSprite.setColor(sf::Color::White);
    drawText(target, fontSprite, text, x, y, keepColour);
    if (leaving)
        drawFadeOverlay(target, fontSprite, fadeStep);
    if (fadeIn != 0)
        drawFadeOverlay(target, fontSprite, fadeIn);
}

} // namespace mog
