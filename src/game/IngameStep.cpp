#include "game/Ingame.hpp"

#include "game/StreetRules.hpp"
#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

#include <algorithm>

namespace mog {

namespace {
// The camera lets the monster stray this far from the canvas centre.
constexpr std::int32_t cameraDeadZone = 20;
constexpr int congratulationLifetime = 200;
const std::string congratulation = "Congratulation!";
} // namespace

bool Ingame::update(std::int64_t)
{
    if (demo)
        playDemoStep();
    // A game that runs in the background (it may have started there) waits for the player.
    if (!context->focused && !leaving)
        setPaused(true);
    if (pauseMenu.open)
        return false;
    if (fadeIn != 0) {
        --fadeIn;
        if (fadeIn == 0)
            postObjective();
        return false;
    }
    moveTraffic();
    runMonsterPhase();
    followMonster();
    ageFloatingTexts();
    spawnAtRandom();
    checkLevelCompletion();
    advanceFadeOut();
    tutorial.watch(*this);
    return false;
}

void Ingame::runMonsterPhase()
{
    if (biteTimer != 0) {
        bite();
        return;
    }
    steerMonster();
    if (!placeInHoleOrBand())
        runHurtPhase();
}

void Ingame::steerMonster()
{
    if (keyLeft)
        monsterX = std::max(monsterX - 1, 0);
    if (keyRight)
        monsterX = std::min(monsterX + 1, streetLength());
    if (keyUp)
        --monsterY;
    if (keyDown)
        ++monsterY;
    if (keyLeft || keyRight || keyUp || keyDown)
        ++walkCounter;
}

bool Ingame::placeInHoleOrBand()
{
    const std::int32_t hole = holeAt(monsterX, monsterY);
    atHole = hole != noHole;
    if (atHole)
        holeIndex = hole;
    monsterY = heldRow(monsterY, atHole);
    return atHole;
}

void Ingame::followMonster()
{
    const auto canvasWidth = static_cast<std::int32_t>(app->canvasWidth());
    const std::int32_t offCentre = monsterX + scrollX - canvasWidth / 2;
    // A street narrower than the canvas stays put at the left edge.
    if (offCentre > cameraDeadZone)
        scrollX = std::max(scrollX - 1, std::min(0, canvasWidth - streetLength()));
    else if (offCentre < -cameraDeadZone)
        scrollX = std::min(scrollX + 1, 0);
}

void Ingame::checkLevelCompletion()
{
    if (level().eatTarget == endless || eatenCount < level().eatTarget)
        return;
    if (levelDoneTimer == 0) {
        // Centred by its drawn size.
        const int x = (static_cast<int>(app->canvasWidth()) - textWidth(glyphSprite, congratulation)) / 2;
        const int y = (static_cast<int>(app->canvasHeight()) - glyphHeight) / 2;
        // A steady copy one pixel up and left of a flashing one: a drop shadow.
        addFloatingText(congratulation, x - 1, y - 1, congratulationLifetime, false, false);
        addFloatingText(congratulation, x, y, congratulationLifetime, true, false);
        context->sounds.play(Effect::LevelComplete);
        context->records.levelCompleted();
        levelDoneTimer = 1;
    } else if (levelDoneTimer == levelDoneSteps) {
        // A leave under way (Escape, or the last health point lost) wins over the next level.
        if (!leaving)
            advanceLevel();
    } else {
        ++levelDoneTimer;
    }
}

// The leave's target was entered when the leave began; only the switch is left.
void Ingame::advanceFadeOut()
{
    if (leaving)
        countFadeOut(fadeStep, nextModule);
}

} // namespace mog
