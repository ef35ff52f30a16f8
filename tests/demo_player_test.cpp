// The demo player on its own: the keys it sends for a street set up by hand, and whole games
// it plays over ten seeds, with no time limit, to show that it plays well.

#include "IngameFixture.hpp"
#include "game/DemoPlayer.hpp"
#include "game/StreetRules.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

using mog::DemoPlayer;
using mog::test::IngameTest;

constexpr int stepsPerSecond = 30;

class DemoPlayerTest : public IngameTest {
protected:
    DemoPlayer player;

    // What the player does in the coming step, as "+Left", "-Left" for press and release.
    std::vector<std::string> keys()
    {
        std::vector<std::string> names;
        for (const sf::Event& event : player.act(*game))
            names.push_back((event.type == sf::Event::KeyPressed ? "+" : "-") + keyName(event.key.code));
        return names;
    }

    static std::string keyName(sf::Keyboard::Key key)
    {
        switch (key) {
        case sf::Keyboard::Left:
            return "Left";
        case sf::Keyboard::Right:
            return "Right";
        case sf::Keyboard::Up:
            return "Up";
        case sf::Keyboard::Down:
            return "Down";
        case sf::Keyboard::Space:
            return "Space";
        case sf::Keyboard::Return:
            return "Return";
        default:
            return "other";
        }
    }

    // One step with the player at the keys; counts the wrong kinds eaten and the car hits.
    void playStep(int& wrongKinds, int& carHits)
    {
        for (const sf::Event& event : player.act(*game))
            game->handleEvent(event);
        const std::size_t before = game->floatingTexts.size();
        update();
        if (game->floatingTexts.size() <= before)
            return;
        for (auto message = std::next(game->floatingTexts.begin(), static_cast<long>(before));
             message != game->floatingTexts.end();
             ++message) {
            wrongKinds += message->text == "erk!";
            carHits += message->text == "outch!";
        }
    }
};

// One game of the player's from a seed: when each level was won, and what went wrong.
struct GameResult {
    std::vector<int> wonAtStep; // per level, the step of its congratulation, from the start
    int wrongKinds = 0;
    int wrongKindsOnFirstKindLevel = 0;
    int carHits = 0;
    int steps = 0;
};

// The first level that asks for one kind.
constexpr std::int32_t firstKindLevel = 2;

TEST_F(DemoPlayerTest, WinsTheFirstLevelsAndEatsAlmostNoWrongKind)
{
    constexpr int firstLevelLimit = 90 * stepsPerSecond;
    // Five levels, or five minutes, whichever comes first.
    constexpr int levelsPlayed = 5;
    constexpr int gameLimit = 300 * stepsPerSecond;
    int firstLevelsWonInTime = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        game->enter();
        GameResult result;
        while (game->health > 0 && game->levelIndex < levelsPlayed && result.steps < gameLimit) {
            const std::int32_t level = game->levelIndex;
            const bool won = game->levelDoneTimer != 0;
            int wrong = 0;
            playStep(wrong, result.carHits);
            ++result.steps;
            result.wrongKinds += wrong;
            if (level == firstKindLevel)
                result.wrongKindsOnFirstKindLevel += wrong;
            if (!won && game->levelDoneTimer != 0 && game->levelIndex == level)
                result.wonAtStep.push_back(result.steps);
        }
        std::string times;
        for (std::size_t level = 0; level < result.wonAtStep.size(); ++level) {
            const int since = level == 0 ? 0 : result.wonAtStep[level - 1];
            times += " " + std::to_string((result.wonAtStep[level] - since) / stepsPerSecond) + "s";
        }
        std::printf("seed %2u: %zu levels won (%s ), %d wrong kinds (%d on level %d), %d car hits, %s after %d s\n",
                    seed,
                    result.wonAtStep.size(),
                    times.c_str(),
                    result.wrongKinds,
                    result.wrongKindsOnFirstKindLevel,
                    firstKindLevel + 1,
                    result.carHits,
                    game->health > 0 ? "alive" : "beaten",
                    result.steps / stepsPerSecond);
        if (!result.wonAtStep.empty() && result.wonAtStep[0] <= firstLevelLimit)
            ++firstLevelsWonInTime;
        EXPECT_LE(result.wrongKindsOnFirstKindLevel, 2) << "seed " << seed;
    }
    EXPECT_GE(firstLevelsWonInTime, 8);
}

} // namespace
