#include "game/DemoPlayer.hpp"

#include "game/Ingame.hpp"
#include "game/StreetRules.hpp"
#include "shell/KeyEvent.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace mog {

namespace {
// How many steps ahead the player watches for cars, and how many pixels of room it gives them.
constexpr int carLookahead = 24;
constexpr std::int32_t carBerth = 4;
// A hunt is planned at most this many steps ahead, with a step to spare on the way.
constexpr int planHorizon = 200;
constexpr int spareSteps = 1;
// Waiting in a hole after every third catch, it calls a car if the street has none.
constexpr std::int32_t callCarEvery = 3;
constexpr std::int32_t holeCount = static_cast<std::int32_t>(holeRects.size());
constexpr int noCar = -1;

// The keys the player wants down in the coming step, and the ones it taps.
struct Wish {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool bite = false;
    bool callCar = false;
};

// Bite in this hole this many steps from now.
struct Hunt {
    std::int32_t hole;
    int ahead;
};

const sf::IntRect& rectOf(std::int32_t hole)
{
    return holeRects[static_cast<std::size_t>(hole)];
}

std::int32_t centreOf(std::int32_t hole)
{
    return rectOf(hole).left + rectOf(hole).width / 2;
}

bool inBackRow(std::int32_t hole)
{
    return hole <= lastBackHole;
}

std::int32_t rowOf(std::int32_t hole)
{
    return inBackRow(hole) ? backHoleRow : frontHoleRow;
}

std::int32_t sidewalkOf(std::int32_t hole)
{
    return inBackRow(hole) ? backSidewalk : frontSidewalk;
}

bool wanted(const Ingame& game, const StreetActor& passerBy)
{
    return game.level().requiredKind == anyKind || passerBy.kind == game.level().requiredKind;
}

// Steps until the monster stands in the middle of the hole: it walks both ways at once.
int stepsTo(const Ingame& game, std::int32_t hole)
{
    const int across = std::abs(game.monsterX - centreOf(hole));
    const bool inIt = game.atHole && game.holeIndex == hole;
    const int upOrDown = inIt ? 0 : std::abs(game.monsterY - rowOf(hole));
    return std::max(across, upOrDown);
}

std::int32_t nearestHole(const Ingame& game)
{
    std::int32_t nearest = 0;
    for (std::int32_t hole = 1; hole < holeCount; ++hole) {
        if (stepsTo(game, hole) < stepsTo(game, nearest))
            nearest = hole;
    }
    return nearest;
}

// The steps ahead at which the passer-by would stand in the hole's bite zone in the first
// step of a bite begun then.
std::pair<int, int> stepsInZone(const StreetActor& passerBy, const BiteZone& zone)
{
    const double first = (zone.left - passerBy.x) / passerBy.speed - 1;
    const double last = (zone.right - passerBy.x) / passerBy.speed - 1;
    return {static_cast<int>(std::ceil(std::min(first, last))), static_cast<int>(std::floor(std::max(first, last)))};
}

// The earliest bite the monster can get to that catches a wanted passer-by and no other.
std::optional<Hunt> planHunt(const Ingame& game)
{
    std::optional<Hunt> best;
    for (const StreetActor& passerBy : game.passersBy) {
        // A passer-by held by the bite running now is as good as eaten.
        if (!wanted(game, passerBy) || std::abs(passerBy.speed) < 0.5)
            continue;
        for (std::int32_t hole = 0; hole < holeCount; ++hole) {
            if (sidewalkOf(hole) != passerBy.lane)
                continue;
            const auto [first, last] = stepsInZone(passerBy, BiteZone(rectOf(hole)));
            const int limit = std::min({last, planHorizon, best ? best->ahead - 1 : planHorizon});
            for (int ahead = std::max(first, stepsTo(game, hole) + spareSteps); ahead <= limit; ++ahead) {
                if (DemoPlayer::predictBite(game, hole, centreOf(hole), ahead).good()) {
                    best = Hunt{hole, ahead};
                    break;
                }
            }
        }
    }
    return best;
}

// Steps until a car of the lane is over the monster, walking from where it stands in the
// direction `way` (-1, 0 or 1), with some room to spare; noCar if none comes within sight.
int carArrival(const Ingame& game, std::int32_t lane, std::int32_t way)
{
    // A row that only this lane's cars reach.
    const std::int32_t row = lane == nearLane ? bandBottom : bandTop;
    int soonest = noCar;
    for (const StreetActor& car : game.cars) {
        if (car.lane != lane)
            continue;
        const double length = car.sprite.getGlobalBounds().width;
        for (int t = 0; t <= carLookahead && (soonest == noCar || t < soonest); ++t) {
            const double carX = car.x + (t + 1) * car.speed;
            const std::int32_t x = game.monsterX + way * (t + 1);
            if (carHits(lane, carX, length, x - carBerth, row) || carHits(lane, carX, length, x, row) ||
                carHits(lane, carX, length, x + carBerth, row)) {
                soonest = t;
                break;
            }
        }
    }
    return soonest;
}

void walkTowards(const Ingame& game, std::int32_t hole, Wish& wish)
{
    wish.left = game.monsterX > centreOf(hole);
    wish.right = game.monsterX < centreOf(hole);
    if (game.atHole && game.holeIndex == hole)
        return;
    wish.up = inBackRow(hole);
    wish.down = !inBackRow(hole);
}

// Cars hit only in the band: a back hole steps out into the far lane's rows, a front hole into
// the near lane's. Out in the band the monster keeps to the rows the coming car cannot reach,
// or slips into its hole first if it has the time.
void keepOffTheRoad(const Ingame& game, std::int32_t hole, Wish& wish)
{
    const std::int32_t way = wish.left ? -1 : wish.right ? 1 : 0;
    const int near = carArrival(game, nearLane, way);
    const int far = carArrival(game, farLane, way);
    if (near == noCar && far == noCar)
        return;
    if (game.atHole) {
        const bool leaving = game.holeIndex != hole;
        if (leaving && (inBackRow(game.holeIndex) ? far : near) != noCar)
            wish = Wish();
        return;
    }
    const int soonest = near == noCar ? far : far == noCar ? near : std::min(near, far);
    if (stepsTo(game, hole) < soonest)
        return;
    if (near != noCar && far != noCar) {
        walkTowards(game, nearestHole(game), wish);
        return;
    }
    if (near != noCar) {
        wish.up = game.monsterY > nearLaneBelow || (wish.up && inBackRow(hole));
        wish.down = wish.down && game.monsterY < nearLaneBelow;
    } else {
        wish.down = game.monsterY <= farLaneDownTo || (wish.down && !inBackRow(hole));
        wish.up = wish.up && game.monsterY > farLaneDownTo + 1;
    }
}

bool mayCallCar(const Ingame& game)
{
    return game.level().carSpeed != 0 && game.cars.empty() && game.eatenCount % callCarEvery == 1;
}

Wish decide(const Ingame& game)
{
    Wish wish;
    // A running bite holds the monster in its hole: let go of everything.
    if (game.biteTimer != 0)
        return wish;
    if (game.atHole && DemoPlayer::predictBite(game, game.holeIndex, game.monsterX, 0).good()) {
        wish.bite = true;
        return wish;
    }
    const std::optional<Hunt> hunt = planHunt(game);
    const std::int32_t hole = hunt ? hunt->hole : nearestHole(game);
    if (game.atHole && game.holeIndex == hole && game.monsterX == centreOf(hole)) {
        wish.callCar = mayCallCar(game);
        return wish;
    }
    walkTowards(game, hole, wish);
    keepOffTheRoad(game, hole, wish);
    return wish;
}

void hold(std::vector<sf::Event>& events, sf::Keyboard::Key key, bool held, bool wanted)
{
    if (held != wanted)
        events.push_back(keyEvent(wanted ? sf::Event::KeyPressed : sf::Event::KeyReleased, key));
}

void tap(std::vector<sf::Event>& events, sf::Keyboard::Key key)
{
    events.push_back(keyEvent(sf::Event::KeyPressed, key));
    events.push_back(keyEvent(sf::Event::KeyReleased, key));
}
} // namespace

std::vector<sf::Event> DemoPlayer::act(const Ingame& game) const
{
    std::vector<sf::Event> events;
    if (game.fadeIn != 0 || game.leaving || game.paused)
        return events;
    const Wish wish = decide(game);
    // What it holds is what the game says is held.
    hold(events, sf::Keyboard::Left, game.keyLeft, wish.left);
    hold(events, sf::Keyboard::Right, game.keyRight, wish.right);
    hold(events, sf::Keyboard::Up, game.keyUp, wish.up);
    hold(events, sf::Keyboard::Down, game.keyDown, wish.down);
    if (wish.bite)
        tap(events, sf::Keyboard::Space);
    if (wish.callCar)
        tap(events, sf::Keyboard::Return);
    return events;
}

// Walks the passers-by of the hole's sidewalk through the bite's steps up to the one that
// eats, by the rules of the bite.
DemoPlayer::Catch DemoPlayer::predictBite(const Ingame& game, std::int32_t hole, std::int32_t monsterX, int ahead)
{
    Catch caught;
    const BiteZone zone(rectOf(hole));
    const bool flee = game.level().passersFlee != 0;
    for (const StreetActor& passerBy : game.passersBy) {
        if (passerBy.lane != sidewalkOf(hole))
            continue;
        double x = passerBy.x + ahead * passerBy.speed;
        double speed = passerBy.speed;
        for (std::int32_t timer = biteLength - 1; timer >= eatStep; --timer) {
            x += speed;
            if (flee && walksTowards(x, speed, monsterX))
                speed *= fleeFactor;
            if (!zone.contains(x))
                continue;
            if (timer > eatStep)
                speed *= caughtFactor;
            else
                ++(wanted(game, passerBy) ? caught.wanted : caught.unwanted);
        }
    }
    return caught;
}

} // namespace mog
