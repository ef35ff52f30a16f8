#include "game/Ingame.hpp"

#include "shell/Application.hpp"

namespace mog {

namespace {
constexpr std::int32_t biteLength = 32;
} // namespace

bool Ingame::handleEvent(const sf::Event& event)
{
    if (leaving)
        return false;
    // The focus may be back before the next step: the loss itself pauses.
    if (event.type == sf::Event::LostFocus) {
        setPaused(true);
        return false;
    }
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (!pressed && event.type != sf::Event::KeyReleased)
        return false;
    // P works in the fade-in too, which a lost focus may have paused.
    if (event.key.code == sf::Keyboard::P) {
        if (pressed && !pauseKeyHeld)
            setPaused(!paused);
        pauseKeyHeld = pressed;
        return false;
    }
    if (fadeIn != 0)
        return false;
    switch (event.key.code) {
    case sf::Keyboard::Left:
        keyLeft = pressed;
        break;
    case sf::Keyboard::Right:
        keyRight = pressed;
        break;
    case sf::Keyboard::Up:
        keyUp = pressed;
        break;
    case sf::Keyboard::Down:
        keyDown = pressed;
        break;
    case sf::Keyboard::Space:
        if (pressed && !paused && atHole && biteTimer == 0) {
            biteTimer = biteLength;
            app->sounds.play(Effect::Bite);
        }
        break;
    case sf::Keyboard::Return:
        if (pressed && !paused)
            callCar();
        break;
    case sf::Keyboard::Escape:
        // A release counts too: the key may have gone down on another screen.
        setPaused(false);
        app->records.endRun();
        app->modules[MenuModule]->enter();
        leaving = true;
        nextModule = MenuModule;
        fadeStep = 0;
        break;
    default:
        break;
    }
    return false;
}

// A car called in sounds its horn; a level without cars ignores the call.
void Ingame::callCar()
{
    const std::size_t before = cars.size();
    spawnCar();
    if (cars.size() > before)
        app->sounds.play(Effect::Horn);
}

} // namespace mog
