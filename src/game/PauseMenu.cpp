#include "game/PauseMenu.hpp"

#include "game/Ingame.hpp"
#include "gfx/BitmapText.hpp"
#include "gfx/KeptColour.hpp"
#include "gfx/Palette.hpp"
#include "input/ChoiceList.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>

namespace mog {

namespace {
// The classic sign: its lines centred in a box at least this big, which grows to hold them,
// keeping this margin round them; the menu stands a little apart from "Paused".
constexpr int signWidth = 96;
constexpr int signHeight = 24;
constexpr int lineGap = 3;
constexpr int signMargin = 3;
constexpr int menuGap = 3;
// The items in the palette's light blue, apart from the white lines above them even where no
// gap is left between the groups, and the chosen one in its yellow, steady: nothing on a paused
// picture flickers.
const sf::Color itemColour = palette[14];
const sf::Color chosenItemColour = palette[7];
} // namespace

PauseMenu::PauseMenu(Ingame& pausedGame)
    : game(pausedGame)
{
    // The game's taps are held for a step; the keys handed back and forth keep that.
    keyOwner.holdsTaps = true;
}

void PauseMenu::close()
{
    open = false;
    street.reset();
    game.context->handHeldKeys(keyOwner, game.keyOwner);
}

bool PauseMenu::capture(const sf::Event&)
{
    return false;
}

// P plays on; the menu takes Up, Down and Return; the rest of play's keys go on to the game.
void PauseMenu::handleEvent(const sf::Event& event)
{
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (!pressed && event.type != sf::Event::KeyReleased)
        return;
    const sf::Keyboard::Key key = event.key.code;
    if (key == sf::Keyboard::P) {
        if (pressed && !game.pauseKeyHeld)
            game.setPaused(false);
        game.pauseKeyHeld = pressed;
        return;
    }
    const bool freshReturn = key == chooseKey && pressed && !game.returnKeyHeld;
    if (key == chooseKey) {
        game.returnKeyHeld = pressed;
        game.returnPlayedOn = game.returnPlayedOn && pressed;
    }
    // The menu works in the fade-in too, which the pause holds still.
    if (!takeMenuKey(key, pressed, freshReturn))
        passToGame(key, pressed);
}

// Up and Down move through the items, without wrapping round, and Return takes the chosen one.
// An Up or Down held on from play keeps steering the monster once play goes on: its repeats
// move nothing here. A release lets go of the key for the monster as well.
bool PauseMenu::takeMenuKey(sf::Keyboard::Key key, bool pressed, bool freshPress)
{
    switch (key) {
    case sf::Keyboard::Up:
        if (pressed && !game.keyUp)
            choose(choice - 1);
        game.keyUp = game.keyUp && pressed;
        return true;
    case sf::Keyboard::Down:
        if (pressed && !game.keyDown)
            choose(choice + 1);
        game.keyDown = game.keyDown && pressed;
        return true;
    case chooseKey:
        if (freshPress)
            takeChoice();
        return true;
    default:
        return false;
    }
}

// Left and Right steer on as in play, once the level has faded in; Escape leaves even in the
// fade-in.
void PauseMenu::passToGame(sf::Keyboard::Key key, bool pressed)
{
    if (key == sf::Keyboard::Escape) {
        // A release counts too: the press may have come in the fade-in, which ignores it.
        game.leaveRun();
        return;
    }
    if (game.fadeIn != 0)
        return;
    if (key == sf::Keyboard::Left)
        game.keyLeft = pressed;
    else if (key == sf::Keyboard::Right)
        game.keyRight = pressed;
}

// Only a choice that really moves makes a sound, as on the title menu. The paused picture,
// drawn only now and then, shows the move at once.
void PauseMenu::choose(std::int32_t item)
{
    if (!moveChoice(choice, item, PlayOnItem, LeaveItem))
        return;
    game.context->sounds.play(Effect::MenuMove);
    game.context->showAtOnce();
}

void PauseMenu::takeChoice()
{
    game.context->sounds.play(Effect::MenuChoose);
    switch (choice) {
    case PlayOnItem:
        game.setPaused(false);
        game.returnPlayedOn = true;
        break;
    case OptionsItem:
        // The keys held now, this Return among them, belong to no screen once the options open:
        // their releases come nowhere, and back in play a key still held does nothing until
        // pressed again.
        game.keyLeft = game.keyRight = game.keyUp = game.keyDown = false;
        game.returnKeyHeld = false;
        game.context->openOptions();
        break;
    default:
        game.leaveRun();
        break;
    }
}

// The game stands still under the pause.
void PauseMenu::step() { }

void PauseMenu::draw(sf::RenderTarget& target)
{
    drawStreet(target);
    if (game.context->settings.current().classic)
        drawSign(target);
    else
        drawObjective(target);
}

// The first paused picture keeps the canvas as last drawn, the street where the pause found it,
// and every paused picture starts from that copy.
void PauseMenu::drawStreet(sf::RenderTarget& target)
{
    if (!street)
        street.emplace(game.app->canvas.getTexture());
    target.draw(sf::Sprite(*street), sf::BlendNone);
}

sf::Vector2i PauseMenu::drawBox(sf::RenderTarget& target, int width, int height)
{
    const sf::Vector2i corner((static_cast<int>(game.app->canvasWidth()) - width) / 2,
                              (static_cast<int>(game.app->canvasHeight()) - height) / 2);
    sf::RectangleShape box(sf::Vector2f(static_cast<float>(width), static_cast<float>(height)));
    box.setPosition(static_cast<float>(corner.x), static_cast<float>(corner.y));
    box.setFillColor(sf::Color::Black);
    box.setOutlineColor(sf::Color::White);
    box.setOutlineThickness(-1.f);
    target.draw(box);
    return corner;
}

int PauseMenu::centredLeft(const std::string& line) const
{
    return (static_cast<int>(game.app->canvasWidth()) - textWidth(game.glyphSprite, line) + 1) / 2;
}

// The chosen item is marked as on the title menu, with the mark after it, and stands out in a
// colour of its own; the items themselves stay where they are as the choice moves.
void PauseMenu::drawItem(sf::RenderTarget& target, std::int32_t item, int y)
{
    const std::string& text = pauseItems[static_cast<std::size_t>(item)];
    const bool chosen = item == choice;
    game.glyphSprite.setColor(chosen ? chosenItemColour : itemColour);
    const int left = centredLeft(text);
    game.drawStreetText(target, text, left, y);
    if (chosen)
        game.drawStreetText(target, choiceMark, left + textWidth(game.glyphSprite, text) + choiceMarkGap, y);
}

// The width a centred item takes with the mark after it, the same on either side.
int PauseMenu::itemWidth(std::int32_t item) const
{
    return textWidth(game.glyphSprite, pauseItems[static_cast<std::size_t>(item)]) +
        2 * (choiceMarkGap + textWidth(game.glyphSprite, choiceMark));
}

// The classic sign: "Paused" and the menu in the framed box. Drawn over the frozen street again
// and again, always the same: nothing in it is random.
void PauseMenu::drawSign(sf::RenderTarget& target)
{
    int width = std::max(signWidth, textWidth(game.glyphSprite, pausedLine) + 2 * signMargin);
    for (std::int32_t item = PlayOnItem; item <= LeaveItem; ++item)
        width = std::max(width, itemWidth(item) + 2 * signMargin);
    const int lineCount = 1 + static_cast<int>(pauseItems.size());
    const int textHeight = lineCount * (glyphHeight + lineGap) - lineGap + menuGap;
    const int height = std::max(signHeight, textHeight + 2 * signMargin);
    const sf::Vector2i corner = drawBox(target, width, height);

    // The sprite's colour carries over into the next picture's eaten counter: keep it.
    const KeptColour kept(game.glyphSprite);
    int y = corner.y + (height - textHeight) / 2;
    drawText(target, game.glyphSprite, pausedLine, centredLeft(pausedLine), y, whiteColour);
    y += glyphHeight + lineGap + menuGap;
    for (std::int32_t item = PlayOnItem; item <= LeaveItem; ++item) {
        drawItem(target, item, y);
        y += glyphHeight + lineGap;
    }
}

} // namespace mog
