/*
 * Moves the street's actors, drops those that have left it, and settles what happens between them
 * and the monster. update runs moveTraffic before the monster's phase, so bites and car hits are
 * judged on this step's positions. That phase runs either bite, while biteTimer counts down, or
 * runHurtPhase, when the monster is outside a hole. Wrong catches and car hits both end in
 * takeDamage, which restarts hurtTimer.
 */
#include "game/Ingame.hpp"

#include "game/StreetRules.hpp"
#include "gfx/BitmapText.hpp"
#include "shell/ScreenContext.hpp"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace mog {

namespace {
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
        // The phase advances with the distance covered, whichever way the walk goes: a speed of
        // -1.5 adds 0.15.
        it->walkPhase += std::abs(it->speed) / 10;
        it->x = nextX(*it);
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
    // Counted down before the tests below, so eatStep is met in just one step of a bite. In the
    // steps before it, a passer-by in the zone has its speed scaled again each time.
    --biteTimer;
    const BiteReach reach(holeIndex, monsterY);
    const bool flee = level().passersFlee != 0;
    bool turned = false;
    for (auto it = passersBy.begin(); it != passersBy.end();) {
        if (it->lane == reach.lane) {
            if (flee && walksTowards(it->x, it->speed, monsterX)) {
                it->speed *= fleeFactor;
                turned = true;
            }
            if (reach.zone.contains(it->x)) {
                if (biteTimer > eatStep) {
                    it->speed *= caughtFactor;
                } else if (biteTimer == eatStep) {
                    eat(*it);
                    // eat reads the passer-by, so it must run before the erase; erase already
                    // yields the next one, hence the continue past ++it.
                    it = passersBy.erase(it);
                    continue;
                }
            }
        }
        ++it;
    }
    // One cry of alarm however many turn at once.
    if (turned) {
        context->sounds.play(Effect::Flee);
        tutorial.noteFlight();
    }
}

void Ingame::eat(const StreetActor& passerBy)
{
    tutorial.noteCatch();
    const int as = std::rand() % 5 + 1;
    const std::string cry = std::string(static_cast<std::size_t>(as), 'a') + "h!";
    const int cryRow = passerBy.lane == frontSidewalk ? frontCryRow : backCryRow;
    // Centred on the passer-by.
    addFloatingText(
        cry, static_cast<int>(passerBy.x - textWidth(glyphSprite, cry) / 2), cryRow, cryLifetime, false, true);

    const std::int32_t wanted = level().requiredKind;
    if (wanted == anyKind || wanted == passerBy.kind) {
        context->sounds.play(Effect::Eat);
        ++eatenCount;
        context->records.countEaten();
        // The 10th, 20th and 30th catch get a milestone remark in place of "yum!".
        if (eatenCount % milestoneEvery == 0)
            postMilestone();
        else if (wanted != anyKind)
            postRemark("yum!");
    } else {
        context->sounds.play(Effect::Wrong);
        takeDamage();
        postRemark("erk!");
    }
}

void Ingame::postMilestone()
{
    // The 4 must match the number of entries in milestones.
    const Remark& remark = milestones[std::rand() % 4];
    postRemark(remark.text, remark.leftOfCentre);
}

void Ingame::postRemark(const std::string& text, int leftOfCentre)
{
    // With the monster at 80, a text 30 wide and a lean of 3, the remark starts at 80 - 15 - 3 =
    // 62.
    const int x = monsterX - textWidth(glyphSprite, text) / 2 - leftOfCentre;
    addFloatingText(text, x, monsterY - remarkRise, remarkLifetime, true, true);
}

void Ingame::runHurtPhase()
{
    const std::int32_t before = hurtTimer;
    // Stored before the loop, so that a hit's reset to immunitySteps is not overwritten. After a
    // reset to 50, the next 50 calls return early and the 51st tests the cars again.
    hurtTimer = before - 1;
    if (before > 0)
        return;
    for (const StreetActor& car : cars) {
        if (carHits(car.lane, car.x, car.sprite.getGlobalBounds().width, monsterX, monsterY)) {
            context->sounds.play(Effect::Hit);
            takeDamage();
            postRemark("outch!");
        }
    }
}

// The immunity is checked in runHurtPhase, not here: a wrong catch costs health even while it
// lasts, and starts it afresh against cars.
void Ingame::takeDamage()
{
    --health;
    // A demo ends on the menu instead, at the start of the next step.
    if (health == 0 && !demo)
        startGameOver();
    hurtTimer = immunitySteps;
}

} // namespace mog
