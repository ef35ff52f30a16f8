/*
 * Brings the street game up, resets it and hands over to other modules. Setup runs once, in the
 * order textures, sprites, first reset, because the sprites point into the loaded textures. enter
 * is the single reset, and advanceLevel reuses it between levels, putting back what must outlast
 * it. Game over and the return to the menu reset the next module at once, then only set the
 * leaving state that the fade reads.
 */
#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

namespace mog {

namespace {
constexpr int startHole = 2;
constexpr int lastLevel = static_cast<int>(levelTable.size()) - 1;
const sf::IntRect monsterCell(0, 0, 15, 15);

// Every pixel that shows, white, keeping how much it shows.
sf::Image silhouette(sf::Image image)
{
    // A sprite's colour multiplies its texture's, so white pixels take on exactly the colour the
    // outline is drawn in.
    for (unsigned y = 0; y < image.getSize().y; ++y) {
        for (unsigned x = 0; x < image.getSize().x; ++x)
            image.setPixel(x, y, {255, 255, 255, image.getPixel(x, y).a});
    }
    return image;
}
} // namespace

bool Ingame::init(Application& application)
{
    // Both are needed by enter, which reads the settings and the canvas width through them.
    app = &application;
    context = &application.context;
    if (!loadTextures())
        return false;
    setUpSprites();
    enter();
    return true;
}

// Stops at the first image that fails: the rest are not tried.
bool Ingame::loadTextures()
{
    // Paths and textures pair up by index, so the texture constants must keep the order of
    // texturePaths.
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i].loadFromFile(texturePaths[i]))
            return false;
    }
    return true;
}

void Ingame::setUpSprites()
{
    backSprite.setTexture(textures[backTexture]);
    middleSprite.setTexture(textures[middleTexture]);
    frontSprite.setTexture(textures[frontTexture]);
    monsterBackSprite.setTexture(textures[monsterBackTexture]);
    monsterFrontSprite.setTexture(textures[monsterFrontTexture]);
    backLurkSprite.setTexture(textures[backLurkTexture]);
    frontLurkSprite.setTexture(textures[frontLurkTexture]);
    monsterSprite.setTexture(textures[monsterTexture]);
    monsterSprite.setTextureRect(monsterCell);
    // Local bounds follow the texture rectangle, so the cell is cut first: 15 by 15 puts the
    // origin at 7.5, 7.5, and monsterX and monsterY are the figure's centre.
    const sf::FloatRect bounds = monsterSprite.getLocalBounds();
    monsterSprite.setOrigin(bounds.width / 2, bounds.height / 2);
    lifebarSprite.setTexture(textures[lifebarTexture]);
    lifebarSprite.setPosition(lifebarPosition);
    emptyHeartShape.loadFromImage(silhouette(textures[lifebarTexture].copyToImage()));
    addEdgedGlyphs(textures[fontTexture]);
    glyphSprite.setTexture(textures[fontTexture]);
}

void Ingame::enter()
{
    walkCounter = 0;
    biteTimer = 0;
    atHole = true;
    holeIndex = startHole;
    keyUp = keyDown = keyLeft = keyRight = false;
    monsterX = holeRects[startHole].left + holeRects[startHole].width / 2;
    monsterY = holeRects[startHole].top + holeRects[startHole].height / 2;
    hearts = context->settings.current().hearts;
    health = hearts;
    hurtTimer = 0;
    fadeIn = fadeSteps;
    leaving = false;
    // Puts the monster mid-canvas, since things are drawn at their street x plus scrollX.
    scrollX = static_cast<std::int32_t>(app->canvasWidth() / 2) - monsterX;
    passersBy.clear();
    cars.clear();
    levelIndex = 0;
    levelDoneTimer = 0;
    floatingTexts.clear();
    eatenCount = 0;
    if (pauseMenu.open)
        pauseMenu.close();
    pauseKeyHeld = false;
    returnKeyHeld = false;
    returnPlayedOn = false;
    // startDemo must therefore come after enter, or its flag would be lost.
    demo = false;
    demoSteps = 0;
    tutorial = Tutorial(*this);
}

void Ingame::advanceLevel()
{
    // enter sets levelIndex back to 0, so it is saved first.
    const std::int32_t finished = levelIndex;
    // What the player has learnt lasts the run, and so do its hearts, whatever the options
    // say meanwhile.
    const Tutorial::Lessons learnt = tutorial.learnt;
    const std::int32_t runHearts = hearts;
    enter();
    levelIndex = finished + 1;
    tutorial.learnt = learnt;
    hearts = health = runHearts;
    if (levelIndex <= lastLevel) {
        // Levels are recorded counting from 1: finishing index 0 makes levelIndex 1 and records
        // level 2.
        context->records.reachLevel(levelIndex + 1);
    } else {
        context->records.endRun();
        app->modules[MenuModule]->enter();
        // Switches at once, without the leaving fade.
        app->currentModule = MenuModule;
    }
}

void Ingame::startGameOver()
{
    // The run is over: ranked first, so that the game-over screen can show where it stands.
    context->records.endRun();
    app->modules[GameOverModule]->enter();
    leaving = true;
    nextModule = GameOverModule;
    fadeStep = 0;
}

// The menu is reset now, while the game fades out.
void Ingame::returnToMenu()
{
    setPaused(false);
    app->modules[MenuModule]->enter();
    leaving = true;
    nextModule = MenuModule;
    fadeStep = 0;
}

std::int32_t Ingame::streetLength() const
{
    return static_cast<std::int32_t>(textures[backTexture].getSize().x);
}

const LevelSpec& Ingame::level() const
{
    // Valid for 0 to lastLevel only; after the last level levelIndex stands one past that until
    // the next enter.
    return levelTable[static_cast<std::size_t>(levelIndex)];
}

} // namespace mog
