#include "game/DemoPlayer.hpp"

#include "game/Ingame.hpp"
#include "game/StreetRules.hpp"
#include "input/KeyEvent.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace mog {

namespace {
// The player steps only where it could stand this many steps without a car coming over it,
// and gives cars this many pixels of room either way.
constexpr int carLookahead = 20;
constexpr std::int32_t carBerth = 3;
// A hunt is planned at most this many steps ahead, with a step to spare on the way.
constexpr int planHorizon = 200;
constexpr int spareSteps = 1;
// Waiting in a hole after every third catch, it calls a car if the street has none.
constexpr std::int32_t callCarEvery = 3;
constexpr std::int32_t holeCount = static_cast<std::int32_t>(holeRects.size());
constexpr int noCar = -1;

// One step of walking: -1, 0 or 1 across and up or down.
struct Move {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
};
const Move standStill;
const Move everyMove[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// The arrows the player wants down in the coming step, and the keys it taps.
struct Wish {
    Move move;
    bool bite = false;
    bool callCar = false;
};

// Where the monster stands, as the player sees it ahead: in a hole, or noHole in the band.
struct Spot {
    std::int32_t x;
    std::int32_t y;
    std::int32_t hole;
};

// Bite in this hole this many steps from now.
struct Hunt {
    std::int32_t hole;
    int ahead;
};

std::int32_t centreOf(std::int32_t hole)
{
    return holeRect(hole).left + holeRect(hole).width / 2;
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

Spot spotOf(const Ingame& game)
{
    return {game.monsterX, game.monsterY, game.atHole ? game.holeIndex : noHole};
}

// One step of walking, by the rules of the street.
Spot walk(const Spot& from, Move move, std::int32_t streetLength)
{
    Spot to{std::clamp(from.x + move.dx, 0, streetLength), from.y + move.dy, noHole};
    to.hole = holeAt(to.x, to.y);
    to.y = heldRow(to.y, to.hole != noHole);
    return to;
}

// Steps until the monster stands in the middle of the hole: it walks both ways at once.
int stepsTo(const Spot& spot, std::int32_t hole)
{
    const int across = std::abs(spot.x - centreOf(hole));
    const int upOrDown = spot.hole == hole ? 0 : std::abs(spot.y - rowOf(hole));
    return std::max(across, upOrDown);
}

int stepsTo(const Ingame& game, std::int32_t hole)
{
    return stepsTo(spotOf(game), hole);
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

// What a bite would eat.
struct Catch {
    int wanted = 0;
    int unwanted = 0;
    bool good() const { return wanted > 0 && unwanted == 0; }
};

// What a bite begun `ahead` steps from now in the hole, with the monster at monsterX, would
// eat if nobody is disturbed meanwhile: the passers-by of the hole's sidewalk walked through
// the bite's steps up to the one that eats, by the rules of the bite.
Catch predictBite(const Ingame& game, std::int32_t hole, std::int32_t monsterX, int ahead)
{
    Catch caught;
    const BiteZone zone(holeRect(hole));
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
            const auto [first, last] = stepsInZone(passerBy, BiteZone(holeRect(hole)));
            const int limit = std::min({last, planHorizon, best ? best->ahead - 1 : planHorizon});
            for (int ahead = std::max(first, stepsTo(game, hole) + spareSteps); ahead <= limit; ++ahead) {
                if (predictBite(game, hole, centreOf(hole), ahead).good()) {
                    best = Hunt{hole, ahead};
                    break;
                }
            }
        }
    }
    return best;
}

// Whether a car is over the spot `ahead` steps from now, give or take the berth.
bool carOver(const Ingame& game, const Spot& spot, int ahead)
{
    if (spot.hole != noHole)
        return false;
    for (const StreetActor& car : game.cars) {
        const double carX = car.x + ahead * car.speed;
        const double length = car.sprite.getGlobalBounds().width;
        for (const std::int32_t x : {spot.x - carBerth, spot.x, spot.x + carBerth}) {
            if (carHits(car.lane, carX, length, x, spot.y))
                return true;
        }
    }
    return false;
}

// Steps until a car hits the monster if it makes the first move and then the other ones, as
// far as the player looks; noCar if none does.
int carHitAfter(const Ingame& game, Move first, Move then)
{
    Spot spot = spotOf(game);
    for (int ahead = 1; ahead <= carLookahead; ++ahead) {
        spot = walk(spot, ahead == 1 ? first : then, game.streetLength());
        if (carOver(game, spot, ahead))
            return ahead;
    }
    return noCar;
}

// The way to the middle of the hole: across and towards its row at once; in the hole, only
// across.
Move towards(const Ingame& game, std::int32_t hole)
{
    Move move;
    move.dx = game.monsterX < centreOf(hole) ? 1 : game.monsterX > centreOf(hole) ? -1 : 0;
    if (!(game.atHole && game.holeIndex == hole))
        move.dy = inBackRow(hole) ? -1 : 1;
    return move;
}

int keysHeld(Move move)
{
    return std::abs(move.dx) + std::abs(move.dy);
}

// The step nearest to the hole after which the monster could stand while the player looks
// ahead, the fewest keys first; none if every step leads where a car comes.
std::optional<Move> safeStep(const Ingame& game, std::int32_t hole)
{
    std::optional<Move> best;
    int bestSteps = 0;
    for (const Move& move : everyMove) {
        if (carHitAfter(game, move, standStill) != noCar)
            continue;
        const int steps = stepsTo(walk(spotOf(game), move, game.streetLength()), hole);
        if (!best || steps < bestSteps || (steps == bestSteps && keysHeld(move) < keysHeld(*best))) {
            best = move;
            bestSteps = steps;
        }
    }
    return best;
}

// The way to keep walking on which a car reaches the monster last, or never.
Move escape(const Ingame& game)
{
    Move latestMove = standStill;
    int latest = carHitAfter(game, standStill, standStill);
    for (const Move& move : everyMove) {
        const int hit = carHitAfter(game, move, move);
        if (latest != noCar && (hit == noCar || hit > latest)) {
            latestMove = move;
            latest = hit;
        }
    }
    return latestMove;
}

// Cars hit only in the band: the player steps only where it could stand while it looks
// ahead, and with nowhere like that, it runs.
Move keepOffTheRoad(const Ingame& game, std::int32_t hole, Move wanted)
{
    if (carHitAfter(game, wanted, standStill) == noCar)
        return wanted;
    return safeStep(game, hole).value_or(escape(game));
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
    if (game.atHole && predictBite(game, game.holeIndex, game.monsterX, 0).good()) {
        wish.bite = true;
        return wish;
    }
    const std::optional<Hunt> hunt = planHunt(game);
    const std::int32_t hole = hunt ? hunt->hole : nearestHole(game);
    if (game.atHole && game.holeIndex == hole && game.monsterX == centreOf(hole)) {
        wish.callCar = mayCallCar(game);
        return wish;
    }
    wish.move = keepOffTheRoad(game, hole, towards(game, hole));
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
    if (game.fadeIn != 0 || game.leaving || game.pauseMenu.open)
        return events;
    const Wish wish = decide(game);
    // What it holds is what the game says is held.
    hold(events, sf::Keyboard::Left, game.keyLeft, wish.move.dx < 0);
    hold(events, sf::Keyboard::Right, game.keyRight, wish.move.dx > 0);
    hold(events, sf::Keyboard::Up, game.keyUp, wish.move.dy < 0);
    hold(events, sf::Keyboard::Down, game.keyDown, wish.move.dy > 0);
    if (wish.bite)
        tap(events, sf::Keyboard::Space);
    if (wish.callCar)
        tap(events, sf::Keyboard::Return);
    return events;
}

} // namespace mog
