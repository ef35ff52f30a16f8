#include "game/Ingame.hpp"

#include "game/StreetRules.hpp"
#include "input/ChoiceList.hpp"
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
    // P works in the fade-in too, which a lost focus may have paused.
    if (event.key.code == sf::Keyboard::P) {
        if (pressed && !pauseKeyHeld)
            setPaused(!paused);
        pauseKeyHeld = pressed;
        return;
    }
    const bool freshReturn = event.key.code == chooseKey && pressed && !returnKeyHeld;
    if (event.key.code == chooseKey) {
        returnKeyHeld = pressed;
        returnPlayedOn = returnPlayedOn && pressed;
    }
    // The menu works in the fade-in too, which the pause holds still.
    if (paused && takePauseMenuKey(event.key.code, pressed, freshReturn))
        return;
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
            context->sounds.play(Effect::Bite);
        }
        break;
    case sf::Keyboard::Return:
        if (pressed && !paused && !returnPlayedOn)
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

// Up and Down move through the items, without wrapping round, and Return takes the chosen one.
// An Up or Down held on from play keeps steering the monster once play goes on: its repeats
// move nothing here. A release lets go of the key for the monster as well.
bool Ingame::takePauseMenuKey(sf::Keyboard::Key key, bool pressed, bool freshPress)
{
    switch (key) {
    case sf::Keyboard::Up:
        if (pressed && !keyUp)
            choosePauseItem(pauseChoice - 1);
        keyUp = keyUp && pressed;
        return true;
    case sf::Keyboard::Down:
        if (pressed && !keyDown)
            choosePauseItem(pauseChoice + 1);
        keyDown = keyDown && pressed;
        return true;
    case chooseKey:
        if (freshPress)
            takePauseItem();
        return true;
    default:
        return false;
    }
}

// Only a choice that really moves makes a sound, as on the title menu. The paused picture,
// drawn only now and then, shows the move at once.
void Ingame::choosePauseItem(std::int32_t item)
{
    if (!moveChoice(pauseChoice, item, PlayOnItem, LeaveItem))
        return;
    context->sounds.play(Effect::MenuMove);
    context->showAtOnce();
}

void Ingame::takePauseItem()
{
    context->sounds.play(Effect::MenuChoose);
    switch (pauseChoice) {
    case PlayOnItem:
        setPaused(false);
        returnPlayedOn = true;
        break;
    case OptionsItem:
        // The keys held now, this Return among them, belong to no screen once the options open:
        // their releases come nowhere, and back in play a key still held does nothing until
        // pressed again.
        keyLeft = keyRight = keyUp = keyDown = false;
        returnKeyHeld = false;
        context->openOptions();
        break;
    default:
        leaveRun();
        break;
    }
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
