#include "game/Ingame.hpp"

#include "game/StreetRules.hpp"
#include "shell/ScreenContext.hpp"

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
    // P works in the fade-in too.
    if (event.key.code == sf::Keyboard::P) {
        if (pressed && !pauseKeyHeld)
            setPaused(true);
        pauseKeyHeld = pressed;
        return;
    }
    if (event.key.code == chooseKey) {
        returnKeyHeld = pressed;
        returnPlayedOn = returnPlayedOn && pressed;
    }
    if (fadeIn != 0)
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
        if (pressed && atHole && biteTimer == 0) {
            biteTimer = biteLength;
            context->sounds.play(Effect::Bite);
        }
        break;
    case sf::Keyboard::Return:
        if (pressed && !returnPlayedOn)
            callCar();
        break;
    case sf::Keyboard::Escape:
        // A release counts too: the press may have come in the fade-in, which ignores it.
        leaveRun();
        break;
    default:
        break;
    }
}

// The pause opens over the game, which stands still under it, and takes the keys held now with
// it; closing, it hands them back. The title theme pauses with the game.
void Ingame::setPaused(bool pause)
{
    if (pause && !pauseMenu.open) {
        pauseMenu.choice = PauseMenu::PlayOnItem;
        context->openLayer(pauseMenu);
    }
    if (!pause && pauseMenu.open)
        pauseMenu.close();
    if (!theme)
        return;
    if (pause && theme->getStatus() == sf::SoundSource::Playing)
        theme->pause();
    else if (!pause && theme->getStatus() == sf::SoundSource::Paused)
        theme->play();
}

// The run ends and is recorded, and the game goes back to the title menu.
void Ingame::leaveRun()
{
    context->records.endRun();
    returnToMenu();
}

// A car called in sounds its horn; a level without cars ignores the call.
void Ingame::callCar()
{
    const std::size_t before = cars.size();
    spawnCar();
    if (cars.size() > before) {
        context->sounds.play(Effect::Horn);
        tutorial.noteCarCall();
    }
}

} // namespace mog
