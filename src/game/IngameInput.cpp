#include "game/Ingame.hpp"

#include "shell/Application.hpp"

namespace mog {

namespace {
constexpr std::int32_t biteLength = 32;
} // namespace

bool Ingame::handleEvent(const sf::Event& event)
{
    if (leaving || fadeIn != 0)
        return false;
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (!pressed && event.type != sf::Event::KeyReleased)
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
        if (pressed && atHole && biteTimer == 0) {
            biteTimer = biteLength;
            app->sounds.play(Effect::Bite);
        }
        break;
    case sf::Keyboard::Return:
        if (pressed)
            callCar();
        break;
    case sf::Keyboard::Escape:
        // A release counts too: the key may have gone down on another screen.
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
