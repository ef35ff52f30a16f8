// The demo player on its own: the keys it sends for a street set up by hand, and whole games
// it plays over ten seeds, with no time limit, to show that it plays well.

#include "IngameFixture.hpp"
#include "game/DemoPlayer.hpp"
#include "game/StreetRules.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using mog::DemoPlayer;
using mog::test::IngameTest;

constexpr int stepsPerSecond = 30;

// The player's keys as text: "+Left " for a press, "-Left " for a release.
std::string keysOf(const std::vector<sf::Event>& events)
{
    // The lookup below uses at(), which throws for a key missing here, so a key outside this list
    // fails the test instead of being passed over.
    static const std::map<sf::Keyboard::Key, std::string> names = {{sf::Keyboard::Left, "Left"},
                                                                   {sf::Keyboard::Right, "Right"},
                                                                   {sf::Keyboard::Up, "Up"},
                                                                   {sf::Keyboard::Down, "Down"},
                                                                   {sf::Keyboard::Space, "Space"},
                                                                   {sf::Keyboard::Return, "Return"}};
    std::string text;
    for (const sf::Event& event : events)
        text += (event.type == sf::Event::KeyPressed ? "+" : "-") + names.at(event.key.code) + " ";
    return text;
}

// Stands in for a person at the keyboard: the player looks at the game, and the events it returns
// go through the game's own event handler.
class DemoPlayerTest : public IngameTest {
protected:
    DemoPlayer player;

    // One step with the player at the keys; counts the wrong kinds eaten and the car hits.
    void playStep(int& wrongKinds, int& carHits)
    {
        // The keys go in before update(), so the step already runs with them.
        for (const sf::Event& event : player.act(*game))
            game->handleEvent(event);
        // The old size marks where new messages begin. If the list has not grown the function
        // returns, which also keeps std::next from running past the end of a list that has shrunk.
        const std::size_t before = game->floatingTexts.size();
        update();
        if (game->floatingTexts.size() <= before)
            return;
        for (auto message = std::next(game->floatingTexts.begin(), static_cast<long>(before));
             message != game->floatingTexts.end();
             ++message) {
            // Both events are recognised by their exact wording, so changing a message in the game
            // without changing it here would leave its count at zero. The counts are added to, not
            // reset.
            wrongKinds += message->text == "erk!";
            carHits += message->text == "outch!";
        }
    }
};

TEST_F(DemoPlayerTest, AnswersTheStreetWithKeys)
{
    struct Case {
        const char* name;
        std::int32_t level;
        std::function<void()> setUp;
        std::string keys;
    };
    const std::int32_t hole2 = 167;
    const Case cases[] = {
        {"bites when a bite would catch a passer-by over the middle of the hole",
         0,
         [&] { addPasserBy(161, mog::backSidewalk, 1.5); },
         "+Space -Space "},
        {"does not bite while the bite would be too early", 0, [&] { addPasserBy(160, mog::backSidewalk, 1.5); }, ""},
        {"does not bite while a wrong kind would be eaten too",
         2,
         [&] {
             // The first passer-by stands where the first case bites; the second, of another kind
             // and coming the other way, is what holds the bite back.
             addPasserBy(161, mog::backSidewalk, 1.5, 0);
             addPasserBy(170, mog::backSidewalk, -1, 1);
         },
         ""},
        {"walks to the hole a wanted passer-by will cross",
         0,
         [&] { addPasserBy(330, mog::backSidewalk, -1); },
         "+Right +Up "},
        {"heads for the nearest hole with nothing to hunt", 0, [&] { placeMonster(130, 75); }, "+Down "},
        {"runs ahead of a car coming along its lane and up out of its rows",
         1,
         [&] {
             placeMonster(130, 75);
             addCar(90, mog::nearLane, 2);
         },
         "+Right +Up "},
        {"waits at the edge of its hole while a car comes along the lane it would step into",
         1,
         [&] {
             // The car at 240 is still to the right of the monster at 179 and moving left, towards
             // it, so no key is expected.
             placeMonster(179, mog::backHoleRow);
             addPasserBy(330, mog::backSidewalk, -1);
             addCar(240, mog::farLane, -2);
         },
         ""},
        {"steps out once the car has gone by",
         1,
         [&] {
             // The same street with the car at 150, already past the monster and moving away; that
             // alone turns waiting into walking.
             placeMonster(179, mog::backHoleRow);
             addPasserBy(330, mog::backSidewalk, -1);
             addCar(150, mog::farLane, -2);
         },
         "+Right +Up "},
        {"calls a car after the first catch of three", 1, [&] { game->eatenCount = 1; }, "+Return -Return "},
        {"calls no car in a level without cars", 0, [&] { game->eatenCount = 1; }, ""},
        {"lets go of every key while it bites",
         0,
         [&] {
             // The key is set on the game and not sent by the player, so the expected release
             // shows that the player goes by the keys the game holds.
             game->keyLeft = true;
             game->biteTimer = 20;
         },
         "-Left "},
        {"does nothing while the level fades in", 0, [&] { game->fadeIn = 3; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the game is entered afresh, the level started and the monster put in
        // the hole, and the case's own setup comes last so that it can move the monster or change
        // the state.
        game->enter();
        startRunning(c.level);
        placeMonster(hole2, mog::backHoleRow);
        c.setUp();
        EXPECT_EQ(keysOf(player.act(*game)), c.keys);
    }
}

// One game of the player's from a seed: when each level was won, and what went wrong.
struct GameResult {
    std::vector<int> stepsToWin; // per level won, from its start to its congratulation
    int wrongKinds = 0;
    int wrongKindsOnFirstKindLevel = 0;
    int carHits = 0;
    int steps = 0;
};

// The first level that asks for one kind.
constexpr std::int32_t firstKindLevel = 2;

TEST_F(DemoPlayerTest, WinsTheFirstLevelsAndEatsAlmostNoWrongKind)
{
    // Limits are counted in game steps, not clock time: 90 * 30 = 2700 steps here and 300 * 30 =
    // 9000 for a whole game.
    constexpr int firstLevelLimit = 90 * stepsPerSecond;
    // Five levels, or five minutes, whichever comes first.
    constexpr int levelsPlayed = 5;
    constexpr int gameLimit = 300 * stepsPerSecond;
    int firstLevelsWonInTime = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        // Seeding comes before enter(), so random draws made while the game sets itself up also
        // follow from the seed.
        std::srand(seed);
        game->enter();
        GameResult result;
        int levelStart = 0;
        while (game->health > 0 && game->levelIndex < levelsPlayed && result.steps < gameLimit) {
            // The level and whether it is already won are read before the step, because the step
            // can change both. A wrong kind is charged to the level the step began in.
            const std::int32_t level = game->levelIndex;
            const bool won = game->levelDoneTimer != 0;
            int wrong = 0;
            playStep(wrong, result.carHits);
            ++result.steps;
            result.wrongKinds += wrong;
            if (level == firstKindLevel)
                result.wrongKindsOnFirstKindLevel += wrong;
            // A win is noted on the step where the timer leaves zero, and once per level, since
            // the timer is already running on the steps after it.
            if (!won && game->levelDoneTimer != 0 && game->levelIndex == level)
                result.stepsToWin.push_back(result.steps - levelStart);
            // The next level is timed from the step that changed the index, so the wait after a
            // win counts towards neither level.
            if (game->levelIndex != level)
                levelStart = result.steps;
        }
        std::string times;
        for (const int steps : result.stepsToWin) {
            char seconds[16];
            std::snprintf(seconds, sizeof seconds, " %.1f s", static_cast<double>(steps) / stepsPerSecond);
            times += seconds;
        }
        // Levels are numbered from 0 in the code and from 1 in this output, so level 2 is printed
        // as 3.
        std::printf("seed %2u: %zu levels won, in%s; %d wrong kinds (%d on level %d), %d car hits, %s after %d s\n",
                    seed,
                    result.stepsToWin.size(),
                    times.c_str(),
                    result.wrongKinds,
                    result.wrongKindsOnFirstKindLevel,
                    firstKindLevel + 1,
                    result.carHits,
                    game->health > 0 ? "alive" : "beaten",
                    result.steps / stepsPerSecond);
        // The empty check must come first: a game that won no level has no first entry to read.
        if (!result.stepsToWin.empty() && result.stepsToWin[0] <= firstLevelLimit)
            ++firstLevelsWonInTime;
        EXPECT_LE(result.wrongKindsOnFirstKindLevel, 2) << "seed " << seed;
    }
    // Up to two of the ten seeds may miss the first level's time limit, while the limit on wrong
    // kinds above holds for each seed.
    EXPECT_GE(firstLevelsWonInTime, 8);
}

} // namespace
