#include "game/Tutorial.hpp"

#include "game/Ingame.hpp"
#include "game/StreetRules.hpp"
#include "save/Settings.hpp"

namespace mog {

namespace {
// The hint after a miss stays four seconds, a caption a second and a half.
constexpr std::int32_t missHintSteps = 120;
constexpr std::int32_t captionSteps = 45;
constexpr std::int32_t firstLevel = 0;

constexpr std::int32_t firstLevelWithCars()
{
    for (std::size_t level = 0; level < levelTable.size(); ++level) {
        if (levelTable[level].carSpeed != 0)
            return static_cast<std::int32_t>(level);
    }
    return -1;
}

// Past the middle of the road, on the near lane's side.
bool onNearSide(const Ingame& game)
{
    return game.monsterY > frontRowsBelow;
}
} // namespace

Tutorial::Tutorial(const Ingame& game)
    : wasInHole(game.atHole),
      wasNearSide(onNearSide(game))
{
}

void Tutorial::noteFlight()
{
    fled = true;
}

void Tutorial::noteCatch()
{
    caught = true;
}

void Tutorial::noteCarCall()
{
    learnt.cars = true;
    see(CallCar);
}

void Tutorial::watch(const Ingame& game)
{
    countDown();
    watchHoles(game);
    watchBite(game);
    watchRoad(game);
}

void Tutorial::countDown()
{
    if (missSteps > 0)
        --missSteps;
    if (actionSteps > 0)
        --actionSteps;
}

void Tutorial::see(Action action)
{
    lastAction = action;
    actionSteps = captionSteps;
}

// Up climbs into a back hole, Down into a front one: the holes lie above and below the band.
void Tutorial::watchHoles(const Ingame& game)
{
    if (game.atHole && !wasInHole) {
        learnt.hide = true;
        see(game.holeIndex <= lastBackHole ? ClimbUp : ClimbDown);
    }
    wasInHole = game.atHole;
}

// A bite is judged once it is over: a miss made some flee and caught nobody.
void Tutorial::watchBite(const Ingame& game)
{
    const bool bitingNow = game.biteTimer != 0;
    if (bitingNow && !biting) {
        learnt.bite = true;
        see(Bite);
    } else if (!bitingNow && biting) {
        if (fled && !caught)
            missSteps = missHintSteps;
        fled = caught = false;
    }
    biting = bitingNow;
}

// Only a crossing where the cars hint shows teaches anything about cars.
void Tutorial::watchRoad(const Ingame& game)
{
    const bool nearSide = onNearSide(game);
    if (nearSide != wasNearSide && game.levelIndex == firstLevelWithCars())
        learnt.cars = true;
    wasNearSide = nearSide;
}

std::vector<std::string> Tutorial::lines(const Ingame& game, const Settings& settings) const
{
    return game.demo ? caption(settings) : hint(game, settings);
}

// One hint at a time, the most pressing first.
std::vector<std::string> Tutorial::hint(const Ingame& game, const Settings& settings) const
{
    if (game.levelIndex == firstLevel) {
        if (missSteps > 0)
            return {"Missed! They ran off,", "but they will be back"};
        if (!game.atHole && !learnt.hide)
            return {"Under a hole, press",
                    boundKeyName(settings, sf::Keyboard::Up) + "/" + boundKeyName(settings, sf::Keyboard::Down) +
                        " to hide"};
        if (game.atHole && !learnt.bite)
            return {"In a hole, " + boundKeyName(settings, sf::Keyboard::Space) + " bites", "whoever is right above"};
    }
    if (game.levelIndex == firstLevelWithCars() && !learnt.cars)
        return {"Cars hurt on the road.", boundKeyName(settings, sf::Keyboard::Return) + " calls a car"};
    return {};
}

std::vector<std::string> Tutorial::caption(const Settings& settings) const
{
    if (actionSteps == 0)
        return {};
    switch (lastAction) {
    case ClimbUp:
        return {boundKeyName(settings, sf::Keyboard::Up) + ": hide"};
    case ClimbDown:
        return {boundKeyName(settings, sf::Keyboard::Down) + ": hide"};
    case Bite:
        return {boundKeyName(settings, sf::Keyboard::Space) + ": bite"};
    case CallCar:
        return {boundKeyName(settings, sf::Keyboard::Return) + ": call a car"};
    default:
        return {};
    }
}

} // namespace mog
