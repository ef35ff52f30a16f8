#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace mog {

namespace {
// Below this row the monster is in front of the road's middle and bites the front sidewalk.
constexpr std::int32_t frontRowsBelow = 69;
// A car driving right reaches the monster only below row 65; one driving left only down to
// row 69.
constexpr std::int32_t nearLaneBelow = 65;
constexpr std::int32_t farLaneDownTo = 69;
// The middle of a car, as fractions of its length, is what hits.
constexpr double carHitFrom = 0.2;
constexpr double carHitTo = 0.8;
// The middle of the hole, as fractions of its width, is where the bite catches.
constexpr double biteZoneFrom = 0.3;
constexpr double biteZoneTo = 0.7;
constexpr double fleeFactor = -1.2;
// Caught passers-by stand practically still but keep their direction.
constexpr double caughtFactor = 1e-8;
constexpr std::int32_t eatStep = 16;
constexpr std::int32_t immunitySteps = 50;
constexpr int cryLifetime = 80;
constexpr int remarkLifetime = 50;
constexpr int backCryRow = 16;
constexpr int frontCryRow = 57;
// Remarks stand above the monster, centred on it by their width.
constexpr int remarkRise = 5;
constexpr int milestoneEvery = 10;

struct Remark {
    const char* text;
    // Pixels further left than centred: the long one leans a little to the left.
    int leftOfCentre;
};
const Remark milestones[] = {
    {"yummy!", 0},
    {"om niom niom...", 3},
    {"*burp*", 0},
    {"gloup!", 0},
};

bool walksTowards(const StreetActor& passerBy, std::int32_t x)
{
    return (passerBy.x < x && passerBy.speed > 0) || (passerBy.x > x && passerBy.speed < 0);
}
} // namespace

void Ingame::moveTraffic()
{
    movePassersBy();
    moveCars();
}

void Ingame::movePassersBy()
{
    const double street = streetLength();
    for (auto it = passersBy.begin(); it != passersBy.end();) {
        it->walkPhase += std::abs(it->speed) / 10;
        it->x += it->speed;
        const bool gone = it->speed > 0 ? it->x > street : it->x < -it->sprite.getLocalBounds().width;
        it = gone ? passersBy.erase(it) : std::next(it);
    }
}

// A car driving left is drawn mirrored, so it is gone only once its own length past 0.
void Ingame::moveCars()
{
    const double street = streetLength();
    const double carLength = textures[carTexture].getSize().x;
    for (auto it = cars.begin(); it != cars.end();) {
        it->x += it->speed;
        const bool gone = it->speed > 0 ? it->x > street : it->x < -carLength;
        it = gone ? cars.erase(it) : std::next(it);
    }
}

void Ingame::bite()
{
    --biteTimer;
    const std::int32_t lane = monsterY > frontRowsBelow ? frontSidewalk : backSidewalk;
    const sf::IntRect& hole = holeRects[static_cast<std::size_t>(holeIndex)];
    const double zoneLeft = hole.left + biteZoneFrom * hole.width;
    const double zoneRight = hole.left + biteZoneTo * hole.width;
    const bool flee = level().passersFlee != 0;
    bool turned = false;
    for (auto it = passersBy.begin(); it != passersBy.end();) {
        if (it->lane == lane) {
            if (flee && walksTowards(*it, monsterX)) {
                it->speed *= fleeFactor;
                turned = true;
            }
            if (zoneLeft < it->x && it->x < zoneRight) {
                if (biteTimer > eatStep) {
                    it->speed *= caughtFactor;
                } else if (biteTimer == eatStep) {
                    eat(*it);
                    it = passersBy.erase(it);
                    continue;
                }
            }
        }
        ++it;
    }
    // One cry of alarm however many turn at once.
    if (turned)
        app->sounds.play(Effect::Flee);
}

void Ingame::eat(const StreetActor& passerBy)
{
    const int as = std::rand() % 5 + 1;
    const std::string cry = std::string(static_cast<std::size_t>(as), 'a') + "h!";
    const int cryRow = passerBy.lane == frontSidewalk ? frontCryRow : backCryRow;
    // Centred on the passer-by.
    addFloatingText(
        cry, static_cast<int>(passerBy.x - textWidth(glyphSprite, cry) / 2), cryRow, cryLifetime, false, true);

    const std::int32_t wanted = level().requiredKind;
    if (wanted == anyKind || wanted == passerBy.kind) {
        app->sounds.play(Effect::Eat);
        ++eatenCount;
        app->records.countEaten();
        if (eatenCount % milestoneEvery == 0)
            postMilestone();
        else if (wanted != anyKind)
            postRemark("yum!");
    } else {
        app->sounds.play(Effect::Wrong);
        takeDamage();
        postRemark("erk!");
    }
}

void Ingame::postMilestone()
{
    const Remark& remark = milestones[std::rand() % 4];
    postRemark(remark.text, remark.leftOfCentre);
}

void Ingame::postRemark(const std::string& text, int leftOfCentre)
{
    const int x = monsterX - textWidth(glyphSprite, text) / 2 - leftOfCentre;
    addFloatingText(text, x, monsterY - remarkRise, remarkLifetime, true, true);
}

void Ingame::runHurtPhase()
{
    const std::int32_t before = hurtTimer;
    hurtTimer = before - 1;
    if (before > 0)
        return;
    for (const StreetActor& car : cars) {
        const double length = car.sprite.getGlobalBounds().width;
        const bool hit = car.lane == nearLane
            ? monsterY > nearLaneBelow && car.x + carHitFrom * length < monsterX && monsterX < car.x + carHitTo * length
            : monsterY <= farLaneDownTo && car.x - carHitTo * length < monsterX &&
                monsterX < car.x - carHitFrom * length;
        if (hit) {
            app->sounds.play(Effect::Hit);
            takeDamage();
            postRemark("outch!");
        }
    }
}

void Ingame::takeDamage()
{
    --health;
    if (health == 0)
        startGameOver();
    hurtTimer = immunitySteps;
}

} // namespace mog
