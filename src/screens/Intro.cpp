#include "screens/Intro.hpp"

#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

#include <SFML/Window/Keyboard.hpp>

namespace mog {

namespace {
// The jingle starts when the picture's top edge reaches this row.
constexpr std::int32_t jingleRow = -60;
} // namespace

bool Intro::init(Application& application)
{
    app = &application;
    context = &application.context;
    if (!loadImages())
        return false;
    jingle.openFromFile(jinglePath); // without its jingle the splash simply runs silent
    enter();
    return true;
}

// Stops at the first image that fails: the font is not tried without the splash picture.
bool Intro::loadImages()
{
    if (!splashTexture.loadFromFile(introTexturePaths[splashImage]) ||
        !fontTexture.loadFromFile(introTexturePaths[introFontImage]))
        return false;
    splashSprite.setTexture(splashTexture);
    fontSprite.setTexture(fontTexture);
    return true;
}

void Intro::enter()
{
    phase = Scrolling;
    leaving = false;
    // Start a half canvas below the bottom edge, out of sight.
    splashY = static_cast<std::int32_t>(app->canvasHeight() * 1.5);
}

bool Intro::handleEvent(const sf::Event& event)
{
    // Return skips the splash, and every repeat of it starts the fade-out over.
    if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Return) {
        startLeaving();
        jingle.stop();
    }
    return false;
}

bool Intro::update(std::int64_t)
{
    startJingleAtItsRow();
    if (phase == Arrived) {
        // Coming to rest starts the fade-out afresh, even one that Return began.
        startLeaving();
        phase = Departing;
    } else if (phase == Scrolling) {
        scroll();
    }
    if (leaving)
        advanceFade();
    return false;
}

void Intro::advanceFade()
{
    if (countFadeOut(fadeStep, nextModule))
        app->modules[nextModule]->enter();
}

void Intro::startJingleAtItsRow()
{
    // A picture that comes to rest exactly on that row stays there for several steps, and
    // asking a playing stream to play again restarts it: start the jingle only when it is
    // not playing. A jingle that never opened is left alone.
    if (splashY == jingleRow && jingle.getStatus() != sf::SoundSource::Playing && jingle.getChannelCount() != 0)
        jingle.play();
}

void Intro::scroll()
{
    const auto bottom = static_cast<std::int64_t>(splashY) + splashTexture.getSize().y;
    if (bottom > static_cast<std::int64_t>(app->canvasHeight()))
        --splashY;
    else
        phase = Arrived;
}

void Intro::startLeaving()
{
    leaving = true;
    fadeStep = 0;
    nextModule = MenuModule;
}

void Intro::draw(sf::RenderTarget& target)
{
    target.clear(sf::Color::Black);
    const float width = splashSprite.getGlobalBounds().width;
    splashSprite.setPosition((static_cast<float>(app->canvasWidth()) - width) * 0.5f, static_cast<float>(splashY));
    target.draw(splashSprite);
    if (leaving)
        drawFadeOverlay(target, fontSprite, fadeStep);
}

} // namespace mog
