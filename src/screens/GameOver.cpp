#include "screens/GameOver.hpp"

#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

#include <cmath>

namespace mog {

namespace {
// Steps the line stays on its own once the fade-in is over.
constexpr std::int32_t showSteps = 200;

// The result lines' distance below the title's top, and from each other.
constexpr std::int32_t resultLineDrop = 14;
constexpr std::int32_t bestLineDrop = 24;
// In the new look, a best of a run with more hearts than the classic three names them on its
// own line, and its run on the line right under it, clear of the prompt below.
constexpr std::int32_t bestRunLineDrop = 32;
// The line that says when the menu comes stands on the canvas's last line of text.
constexpr std::int32_t promptY = 84;

const std::string& gameOverText()
{
    static const std::string text = "-= Game oveR =-";
    return text;
}

std::string describeRun(const std::string& level, const RunResult& run)
{
    return level + std::to_string(run.level) + ", " + std::to_string(run.eaten) + " eaten";
}

std::string withHearts(std::int32_t hearts)
{
    return " with " + std::to_string(hearts) + " hearts";
}
} // namespace

bool GameOver::init(Application& application)
{
    app = &application;
    context = &application.context;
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
    resultLine.clear();
    bestLine.clear();
    bestRunLine.clear();
    const Records& records = context->records;
    if (!records.ended)
        return;
    resultLine = describeRun("Level ", *records.ended);
    // The best of the runs that started with as many hearts: the others played another game.
    const std::int32_t hearts = records.ended->hearts;
    const bool namesHearts = !context->settings.current().classic && hearts != classicHearts;
    if (records.endedIsBest) {
        bestLine = namesHearts ? "New best" + withHearts(hearts) + "!" : "New best!";
        return;
    }
    const RunResult best = records.bestWith(hearts).front();
    if (namesHearts) {
        bestLine = "Best" + withHearts(hearts) + ":";
        bestRunLine = describeRun("level ", best);
    } else {
        bestLine = describeRun("Best: level ", best);
    }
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
            context->sounds.play(Effect::GameOver);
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
    const auto y = (static_cast<std::int32_t>(app->canvasHeight()) - glyphHeight) / 2;
    fontSprite.setColor(sf::Color::White);
    drawCentred(target, gameOverText(), y);
    drawCentred(target, resultLine, y + resultLineDrop);
    drawCentred(target, bestLine, y + bestLineDrop);
    drawCentred(target, bestRunLine, y + bestRunLineDrop);
    if (!context->settings.current().classic && fadeIn == 0 && !leaving)
        drawCentred(target, menuPrompt(), promptY);
    if (leaving)
        drawFadeOverlay(target, fontSprite, fadeStep);
    if (fadeIn != 0)
        drawFadeOverlay(target, fontSprite, fadeIn);
}

// No key goes on from here: the screen is deaf and leaves for the menu by itself. It says
// when, in whole seconds at the speed the game runs, so that the player waits for it.
std::string GameOver::menuPrompt() const
{
    const double left = (showSteps + 1 - showTimer) * context->stepPace().asSeconds();
    return "Menu in " + std::to_string(static_cast<int>(std::ceil(left)));
}

void GameOver::drawCentred(sf::RenderTarget& target, const std::string& text, std::int32_t y)
{
    const auto x = (static_cast<std::int32_t>(app->canvasWidth()) - textWidth(fontSprite, text)) / 2;
    drawText(target, fontSprite, text, x, y, keepColour);
}

} // namespace mog
