/*
 * Plays levels 0 and 1 to the end with a scripted player, whose events reach the game before each
 * step, and checks that the run arrives at level 2 without a game over.
 */
#include "IngameFixture.hpp"
#include "ScriptedPlayer.hpp"

namespace {

using namespace mog;
using mog::test::IngameTest;
using mog::test::ScriptedPlayer;

TEST_F(IngameTest, AScriptedPlayerClearsTheFirstTwoLevels)
{
    ScriptedPlayer player(*game);
    // Two levels take about 2,300 steps: ten bites each, 218 steps of fades and congratulation.
    constexpr int stepLimit = 6000;
    int steps = 0;
    int lowestHealth = 3;
    while (game->levelIndex < 2 && steps < stepLimit && app.currentModule == IngameModule) {
        for (const sf::Event& event : player.act())
            game->handleEvent(event);
        update();
        lowestHealth = std::min(lowestHealth, game->health);
        ++steps;
    }
    EXPECT_EQ(game->levelIndex, 2) << "after " << steps << " steps, health down to " << lowestHealth;
    EXPECT_EQ(app.currentModule, IngameModule);
    EXPECT_EQ(count("3:enter"), 0);
}

} // namespace
