#include "game/Tutorial.hpp"

#include "game/Ingame.hpp"
#include "game/StreetRules.hpp"
#include "settings/Settings.hpp"

namespace mog {

namespace {
// The hint after a miss stays four seconds, a caption a second and a half.
constexpr std::int32_t missHintSteps = 120;
constexpr std::int32_t captionSteps = 45;
constexpr std::int32_t firstLevel = 0;
// A hint not heeded goes after ten seconds, and comes back once, twenty seconds later.
constexpr std::int32_t hintSteps = 300;
constexpr std::int32_t hintRestSteps = 600;
// The monster is pointed out for two seconds, unless it leaves its hole before.
constexpr std::int32_t pointerLength = 60;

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

// The hint after a miss has its own time.
bool timed(Tutorial::Hint hint)
{
    return hint != Tutorial::NoHint && hint != Tutorial::MissHint;
}
} // namespace

Tutorial::Tutorial(const Ingame& game)
    : pointerSteps(pointerLength),
      wasInHole(game.atHole),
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
    timeHints(game);
}

void Tutorial::countDown()
{
    if (missSteps > 0)
        --missSteps;
    if (actionSteps > 0)
        --actionSteps;
    if (pointerSteps > 0)
        --pointerSteps;
}

// The hint that stands counts its time; those that have stood theirs count their rest.
void Tutorial::timeHints(const Ingame& game)
{
    const Hint shown = hint(game);
    for (std::size_t each = 0; each < hintCount; ++each) {
        if (!timed(static_cast<Hint>(each)))
            continue;
        if (static_cast<Hint>(each) == shown)
            ++stoodSteps[each];
        else if (stoodSteps[each] >= hintSteps && goneSteps[each] < hintRestSteps)
            ++goneSteps[each];
    }
}

void Tutorial::see(Action action)
{
    lastAction = action;
    actionSteps = captionSteps;
}

// Up climbs into a back hole, Down into a front one: the holes lie above and below the band.
// Out of its hole the monster shows whole, and needs no pointing out.
void Tutorial::watchHoles(const Ingame& game)
{
    if (!game.atHole)
        pointerSteps = 0;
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
    return game.demo ? caption(settings) : hintLines(game, settings);
}

// No hint stands over the level's objective: the player reads one thing at a time.
Tutorial::Hint Tutorial::hint(const Ingame& game) const
{
    if (game.demo || game.objectiveUp())
        return NoHint;
    const Hint wanted = wantedHint(game);
    return mayStand(wanted) ? wanted : NoHint;
}

// The most pressing lesson still to learn where the monster stands.
Tutorial::Hint Tutorial::wantedHint(const Ingame& game) const
{
    if (game.levelIndex == firstLevel) {
        if (missSteps > 0)
            return MissHint;
        if (!game.atHole && !learnt.hide)
            return markedHole(game) != noHole ? HoleHint : NoHint;
        if (game.atHole && !learnt.bite)
            return BiteHint;
    }
    if (game.levelIndex == firstLevelWithCars() && !learnt.cars)
        return CarsHint;
    return NoHint;
}

// A timed hint stands its time, and once more after its rest.
bool Tutorial::mayStand(Hint shown) const
{
    if (!timed(shown))
        return true;
    const auto each = static_cast<std::size_t>(shown);
    return stoodSteps[each] < hintSteps || (goneSteps[each] >= hintRestSteps && stoodSteps[each] < 2 * hintSteps);
}

// Under a hole, Up climbs into a back one and Down into a front one.
std::int32_t Tutorial::markedHole(const Ingame& game) const
{
    if (game.atHole)
        return noHole;
    for (std::size_t each = 0; each < holeRects.size(); ++each) {
        const sf::IntRect& hole = holeRects[each];
        if (hole.left < game.monsterX && game.monsterX < hole.left + hole.width)
            return static_cast<std::int32_t>(each);
    }
    return noHole;
}

bool Tutorial::pointing(const Ingame& game) const
{
    return !game.demo && game.fadeIn == 0 && game.atHole && pointerSteps > 0;
}

std::vector<std::string> Tutorial::hintLines(const Ingame& game, const Settings& settings) const
{
    switch (hint(game)) {
    case MissHint:
        return {"Missed! They ran off,", "but they will be back"};
    case HoleHint:
        if (markedHole(game) <= lastBackHole)
            return {boundKeyName(settings, sf::Keyboard::Up) + ": back hole", "climb in to hide"};
        return {boundKeyName(settings, sf::Keyboard::Down) + ": front hole", "climb in to hide"};
    case BiteHint:
        return {"In a hole, " + boundKeyName(settings, sf::Keyboard::Space) + " bites", "whoever is right above"};
    case CarsHint:
        return {"Cars hurt on the road.", boundKeyName(settings, sf::Keyboard::Return) + " calls a car"};
    default:
        return {};
    }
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
