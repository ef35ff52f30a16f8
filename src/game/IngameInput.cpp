#include "game/Ingame.hpp"

#include "game/StreetRules.hpp"
#include "shell/Application.hpp"

namespace mog {

bool Ingame::handleEvent(const sf::Event& event)
{
    if (leaving)
        return false;
    if (!demo)
        handleInput(event);
    else if (endsDemo(event))
        returnToMenu();
    return false;
}

// The player's keys, or the demo player's.
void Ingame::handleInput(const sf::Event& event)
{
    // The focus may be back before the next step: the loss itself pauses.
    if (event.type == sf::Event::LostFocus) {
        setPaused(true);
        return;
    }
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (!pressed && event.type != sf::Event::KeyReleased)
        return;
    // P works in the fade-in too, which a lost focus may have paused.
    if (event.key.code == sf::Keyboard::P) {
        if (pressed && !pauseKeyHeld)
            setPaused(!paused);
        pauseKeyHeld = pressed;
        return;
    }
    // Paused, Escape leaves even in the fade-in.
    if (fadeIn != 0 && !(paused && event.key.code == sf::Keyboard::Escape))
        return;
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
        // A release counts too: the press may have come in the fade-in, which ignores it.
        app->records.endRun();
        returnToMenu();
        break;
    default:
        break;
    }
}

// A car called in sounds its horn; a level without cars ignores the call.
void Ingame::callCar()
{
    const std::size_t before = cars.size();
    spawnCar();
    if (cars.size() > before) {
        app->sounds.play(Effect::Horn);
        tutorial.noteCarCall();
    }
}

} // namespace mog
