#include "screens/Menu.hpp"

#include "game/Ingame.hpp"
#include "gfx/BitmapText.hpp"
#include "gfx/Palette.hpp"
#include "input/ChoiceList.hpp"
#include "shell/Application.hpp"

#include <algorithm>
#include <cmath>

namespace mog {

namespace {
constexpr float fontScale = 2.f;
// The title and its trail start just off the top-left corner.
constexpr std::int32_t trailOrigin = -14;
// Stage 0 grows the trail this far per step, stage 1 pulls the front copy back this far.
constexpr std::int32_t trailGrowth = 5;
constexpr std::int32_t trailPullBack = 2;
// The front copy of the title comes to rest just past this point.
constexpr std::int32_t titleRest = 5;
// Stage 6: everything is shown and every key works.
constexpr std::int32_t lastStage = 6;
// Items are one and a tenth glyph heights apart.
constexpr double itemSpacing = 1.1;

struct ItemLayout {
    const char* text;
    std::int32_t x;
};
const ItemLayout itemLayouts[] = {{"Start", 5}, {"Credit", 10}, {"Exit", 20}};
// A calm trail takes its colours in turn from the palette past black and white, the
// title's own colours.
constexpr std::size_t firstStillColour = 2;
// The options hint stands right-aligned in the top right corner, under the sky; yellow, with a
// mark, while the settings file has lines the game does not use.
constexpr std::int32_t hintRight = 165;
constexpr std::int32_t hintTop = 20;
const std::string optionsHint = ": options";
const std::string unusedLinesMark = " (!)";
const sf::Color hintColour = sf::Color::White;
const sf::Color markedHintColour = palette[7];

} // namespace

bool Menu::init(Application& application)
{
    app = &application;
    context = &application.context;
    if (!loadImages())
        return false;
    fontSprite.setScale(fontScale, fontScale);
    themeMusic.openFromFile(themePath); // without its music the menu simply runs silent
    themeMusic.setLoop(true);
    enter();
    return true;
}

// Stops at the first image that fails: the rest are not tried.
bool Menu::loadImages()
{
    for (std::size_t i = 0; i < menuTextures.size(); ++i) {
        if (!menuTextures[i].loadFromFile(menuTexturePaths[i]))
            return false;
    }
    addEdgedGlyphs(menuTextures[menuFontImage]);
    backgroundSprite.setTexture(menuTextures[menuStreetImage]);
    fontSprite.setTexture(menuTextures[menuFontImage]);
    menuMonsterSprite.setTexture(menuTextures[menuMonsterImage]);
    hintSprite.setTexture(menuTextures[menuFontImage]);
    return true;
}

void Menu::enter()
{
    stage = 0;
    trailEnd = trailOrigin;
    trailStart = trailOrigin;
    selectedItem = StartItem;
    leaving = false;
    fadeIn = fadeSteps;
    idleSteps = 0;
    // Just beyond the right edge, standing on the bottom edge.
    menuMonsterSprite.setPosition(static_cast<float>(app->canvasWidth()),
                                  static_cast<float>(app->canvasHeight()) - menuMonsterSprite.getLocalBounds().height);
}

bool Menu::handleEvent(const sf::Event& event)
{
    // The key that keeps the menu from its demo does nothing more.
    if ((InputRouter::isPlayerInput(event) || event.type == sf::Event::LostFocus) && stayForThePlayer())
        return false;
    if (!leaving && fadeIn == 0 && event.type == sf::Event::KeyPressed)
        pressKey(event.key.code);
    return false;
}

// The keys the screens never see (F11, M, a key bound to nothing) count as much as any other.
void Menu::playerActed()
{
    stayForThePlayer();
}

// Someone is at the menu: the idle count starts over. Someone who came by just as the demo
// was about to start keeps the menu, and the next demo plays the level this one would have;
// true if so.
bool Menu::stayForThePlayer()
{
    idleSteps = 0;
    if (!leavingForDemo())
        return false;
    leaving = false;
    nextDemoLevel = demoGame->levelIndex;
    return true;
}

void Menu::pressKey(sf::Keyboard::Key key)
{
    if (key == sf::Keyboard::Escape) {
        startLeaving(Quit);
        return;
    }
    // The items only answer once they are all on screen.
    if (stage < lastStage)
        return;
    if (key == chooseKey)
        choose();
    else if (key == sf::Keyboard::P)
        context->openOptions();
    else if (key == sf::Keyboard::Up)
        select(selectedItem - 1);
    else if (key == sf::Keyboard::Down)
        select(selectedItem + 1);
}

// Only a highlight that really moves makes a sound: not at either end of the list.
void Menu::select(std::int32_t item)
{
    if (moveChoice(selectedItem, item, StartItem, ExitItem))
        context->sounds.play(Effect::MenuMove);
}

void Menu::choose()
{
    context->sounds.play(Effect::MenuChoose);
    // The next screen is reset now, while this one is still fading out.
    if (selectedItem == StartItem) {
        context->records.startRun(context->settings.current().hearts);
        app->modules[IngameModule]->enter();
        startLeaving(IngameModule);
    } else if (selectedItem == CreditItem) {
        app->modules[IntroModule]->enter();
        themeMusic.stop();
        startLeaving(IntroModule);
    } else {
        startLeaving(Quit);
    }
}

void Menu::startLeaving(std::int32_t target)
{
    leaving = true;
    nextModule = target;
    fadeStep = 0;
}

// Counts the steps the finished menu stands untouched in the focused window; during a leave,
// or with no game to show, nothing counts.
void Menu::countIdleStep()
{
    if (stage != lastStage || leaving || !context->focused || !demoGame) {
        idleSteps = 0;
        return;
    }
    if (++idleSteps >= idleStepsBeforeDemo)
        startDemo();
}

// The same fade-out as "Start", towards the next of the first levels in turn.
void Menu::startDemo()
{
    demoGame->enter();
    demoGame->startDemo(nextDemoLevel);
    nextDemoLevel = (nextDemoLevel + 1) % demoLevels;
    startLeaving(IngameModule);
}

bool Menu::leavingForDemo() const
{
    return leaving && nextModule == IngameModule && demoGame && demoGame->demo;
}

bool Menu::update(std::int64_t)
{
    if (fadeIn != 0) {
        --fadeIn;
        return false;
    }
    countIdleStep();
    if (advanceStage())
        slideMonster();
    if (leaving)
        advanceFade();
    return false;
}

// One step of the build-up; true when the monster moves in this step.
bool Menu::advanceStage()
{
    const auto canvasHeight = static_cast<std::int32_t>(app->canvasHeight());
    switch (stage) {
    case 0:
        // Only a stopped theme starts over: coming back from the game keeps it going. A
        // theme that never opened is left alone.
        if (themeMusic.getStatus() == sf::SoundSource::Stopped && themeMusic.getChannelCount() != 0)
            themeMusic.play();
        trailEnd += trailGrowth;
        if (trailEnd >= canvasHeight)
            stage = 1;
        return false;
    case 1:
        trailEnd -= trailPullBack;
        if (trailEnd > titleRest)
            return false;
        stage = 2;
        return true;
    case 2:
        if (++trailStart + 1 == trailEnd)
            stage = 3;
        return true;
    case lastStage:
        return true;
    default:
        ++stage;
        return true;
    }
}

void Menu::slideMonster()
{
    const float restX = static_cast<float>(app->canvasWidth()) - menuMonsterSprite.getGlobalBounds().width;
    if (menuMonsterSprite.getPosition().x > restX)
        menuMonsterSprite.move(-1.f, 0.f);
}

void Menu::advanceFade()
{
    // The target's enter() ran at the key press; quitting needs none.
    countFadeOut(fadeStep, nextModule);
}

void Menu::draw(sf::RenderTarget& target)
{
    target.draw(backgroundSprite);
    drawTitle(target);
    drawItems(target);
    drawOptionsHint(target);
    target.draw(menuMonsterSprite);
    if (leaving)
        drawFadeOverlay(target, fontSprite, fadeStep);
    if (fadeIn != 0)
        drawFadeOverlay(target, fontSprite, fadeIn);
}

void Menu::drawTitle(sf::RenderTarget& target)
{
    // Flickering copies trail behind the white title, with a black one right behind it.
    for (std::int32_t i = trailStart; i < trailEnd; ++i) {
        if (i == trailEnd - 1)
            drawText(target, fontSprite, titleText, i, i, blackColour);
        else if (context->flashes.calm)
            drawStillCopy(target, i);
        else
            drawText(target, fontSprite, titleText, i, i, rainbowColours, &context->flashes);
    }
    drawText(target, fontSprite, titleText, trailEnd, trailEnd, whiteColour);
}

// A calm trail holds each copy in a colour of its own: copies make large fields of colour,
// which must not flash. The copy's flashing colours are drawn all the same, so that the
// random sequence goes on as it would.
void Menu::drawStillCopy(sf::RenderTarget& target, std::int32_t copy)
{
    for (std::size_t glyph = 0; glyph < titleText.size(); ++glyph)
        context->flashes.next();
    const auto stillColours = palette.size() - firstStillColour;
    fontSprite.setColor(palette[firstStillColour + static_cast<std::size_t>(copy - trailOrigin) % stillColours]);
    drawText(target, fontSprite, titleText, copy, copy, keepColour);
}

void Menu::drawItems(sf::RenderTarget& target)
{
    // Stage 3 shows "Start", stage 4 adds "Credit", stage 5 adds "Exit".
    const std::int32_t shown = std::clamp(stage - 2, 0, 3);
    auto y = static_cast<std::int32_t>(app->canvasHeight() / 2);
    for (std::int32_t item = 0; item < shown; ++item) {
        drawItem(target, item, itemLayouts[item].x, y);
        y = static_cast<std::int32_t>(y + itemSpacing * fontSprite.getGlobalBounds().height);
    }
}

// Once every item is up. The classic look shows it only to say that the file has a fault.
void Menu::drawOptionsHint(sf::RenderTarget& target)
{
    const Settings& settings = context->settings.current();
    const bool marked = context->settings.unusedLines() > 0;
    if (stage != lastStage || (settings.classic && !marked))
        return;
    const std::string hint = boundKeyName(settings, sf::Keyboard::P) + optionsHint + (marked ? unusedLinesMark : "");
    hintSprite.setColor(marked ? markedHintColour : hintColour);
    drawEdgedText(target, hintSprite, hint, hintRight - textWidth(hintSprite, hint), hintTop);
}

void Menu::drawItem(sf::RenderTarget& target, std::int32_t item, std::int32_t x, std::int32_t y)
{
    // The selected item flickers along its upper left.
    const std::string text = itemLayouts[item].text;
    const bool chosen = item == selectedItem;
    drawOnEdge(target, text, x, y, chosen ? rainbowColours : blackColour);
    if (chosen && !context->settings.current().classic) {
        const auto markGap = static_cast<std::int32_t>(choiceMarkGap * fontScale);
        drawOnEdge(target, choiceMark, x + textWidth(fontSprite, text) + markGap, y, blackColour);
    }
}

// White on a black edge, the upper left one in upperLeftColours.
void Menu::drawOnEdge(sf::RenderTarget& target, const std::string& text, std::int32_t x, std::int32_t y,
                      std::int32_t upperLeftColours)
{
    drawText(target, fontSprite, text, x - 1, y - 1, upperLeftColours, &context->flashes);
    drawText(target, fontSprite, text, x, y + 1, blackColour);
    drawText(target, fontSprite, text, x + 1, y, blackColour);
    drawText(target, fontSprite, text, x, y, whiteColour);
}

} // namespace mog
