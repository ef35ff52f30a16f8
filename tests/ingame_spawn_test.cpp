/*
 * Checks how passers-by and cars are made from std::rand. drawsAfter gives the numbers that follow
 * a seed, and the spawn called next is expected to use those same numbers, so a test works out the
 * result from them and compares one more std::rand to prove how many were used. Nothing else may
 * draw in between, or the sequences part. Other tests look at the spread over thousands of spawns
 * and at what a step's own draw asks for.
 */
#include "IngameFixture.hpp"

#include <array>
#include <map>
#include <set>

namespace {

using namespace mog;
using mog::test::drawsAfter;
using mog::test::IngameTest;

TEST_F(IngameTest, PasserByTakesKindLaneSideAndSpeedFromFourDraws)
{
    // Kinds 0 and 1 get 3 residues of 9 each, kinds 2, 3 and 4 one each. Draws of 15, 4, 7 and 23
    // give residue 6 and so kind 2, then lane 0, the left side and speed 1.3.
    constexpr std::array<int, 9> kindForResidue = {0, 1, 0, 1, 0, 1, 2, 3, 4};
    std::set<int> residuesSeen;
    std::set<bool> sidesSeen;
    for (unsigned seed = 1; residuesSeen.size() < 9 || sidesSeen.size() < 2; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<int> r = drawsAfter(seed, 5);
        game->passersBy.clear();
        game->spawnPasserBy();
        EXPECT_EQ(std::rand(), r[4]) << "exactly four draws";

        ASSERT_EQ(game->passersBy.size(), 1u);
        const StreetActor& passerBy = game->passersBy.back();
        const int kind = kindForResidue[static_cast<std::size_t>(r[0] % 9)];
        EXPECT_EQ(passerBy.kind, kind);
        EXPECT_EQ(passerBy.lane, r[1] % 2);
        EXPECT_EQ(passerBy.walkPhase, 0);
        EXPECT_EQ(passerBy.sprite.getTextureRect(), sf::IntRect(30 * kind, 0, 15, 27));
        EXPECT_EQ(passerBy.sprite.getOrigin(), sf::Vector2f(7, 0));
        const double magnitude = 1 + (r[3] % 10) / 10.0;
        if (r[2] % 2 == 1) {
            EXPECT_EQ(passerBy.x, -15);
            EXPECT_DOUBLE_EQ(passerBy.speed, magnitude);
        } else {
            EXPECT_EQ(passerBy.x, street() + 15);
            EXPECT_DOUBLE_EQ(passerBy.speed, -magnitude);
        }
        residuesSeen.insert(r[0] % 9);
        sidesSeen.insert(r[2] % 2 == 1);
    }
}

TEST_F(IngameTest, CarTakesSideAndSpeedFromTwoDraws)
{
    game->levelIndex = 9;
    std::set<bool> sidesSeen;
    for (unsigned seed = 1; sidesSeen.size() < 2; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<int> r = drawsAfter(seed, 3);
        game->cars.clear();
        game->spawnCar();
        EXPECT_EQ(std::rand(), r[2]) << "exactly two draws";

        ASSERT_EQ(game->cars.size(), 1u);
        const StreetActor& car = game->cars.back();
        EXPECT_EQ(car.sprite.getTexture(), &game->textures[carTexture]);
        EXPECT_EQ(car.sprite.getTextureRect(), sf::IntRect(0, 0, 40, 16));
        const double magnitude = 1 + (r[1] % 35) / 10.0;
        // For a car one draw settles both side and lane: near-lane cars enter from the left with
        // positive speed, far-lane cars from the right with negative speed.
        if (r[0] % 2 == 1) {
            EXPECT_EQ(car.lane, nearLane);
            EXPECT_EQ(car.x, -40);
            EXPECT_DOUBLE_EQ(car.speed, magnitude);
        } else {
            EXPECT_EQ(car.lane, farLane);
            EXPECT_EQ(car.x, street() + 40);
            EXPECT_DOUBLE_EQ(car.speed, -magnitude);
        }
        sidesSeen.insert(r[0] % 2 == 1);
    }
}

TEST_F(IngameTest, LevelsWithoutCarsMakeNoneAndDrawNothing)
{
    for (int level : {0, 2}) {
        game->levelIndex = level;
        const std::vector<int> r = drawsAfter(7, 1);
        game->spawnCar();
        EXPECT_TRUE(game->cars.empty());
        // The next number is still the first after the seed, so a level without cars must turn
        // back before drawing.
        EXPECT_EQ(std::rand(), r[0]);
    }
}

TEST_F(IngameTest, KindsAndSpeedsSpreadOverManySpawns)
{
    game->levelIndex = 9;
    constexpr int spawns = 9000;
    std::map<int, int> kinds;
    std::set<double> passerSpeeds;
    std::set<double> carSpeeds;
    for (int i = 0; i < spawns; ++i) {
        game->spawnPasserBy();
        game->spawnCar();
        ++kinds[game->passersBy.back().kind];
        passerSpeeds.insert(std::abs(game->passersBy.back().speed));
        carSpeeds.insert(std::abs(game->cars.back().speed));
    }
    // The expected counts are 3000 here and 1000 below, each within 300. The standard deviations
    // are about 45 and 30, so the bounds hold for practically any state of the generator.
    for (int kind : {0, 1})
        EXPECT_NEAR(kinds[kind], spawns / 3, spawns / 30) << kind;
    for (int kind : {2, 3, 4})
        EXPECT_NEAR(kinds[kind], spawns / 9, spawns / 30) << kind;
    // Level 9 gives passers-by 40 speeds, 1.0 to 4.9 in tenths, against 10 on level 0. Equal draws
    // give the same double, so the set counts them exactly.
    EXPECT_EQ(passerSpeeds.size(), 40u);
    EXPECT_DOUBLE_EQ(*passerSpeeds.rbegin(), 4.9);
    EXPECT_EQ(carSpeeds.size(), 35u);
    EXPECT_DOUBLE_EQ(*carSpeeds.begin(), 1.0);
    EXPECT_DOUBLE_EQ(*carSpeeds.rbegin(), 4.4);
}

TEST_F(IngameTest, EachStepDrawsOnceToSpawnACarOrAPasserBy)
{
    startRunning(1);
    // Find seeds whose next draw asks for a car, a passer-by, or nothing.
    struct Case {
        int residue;
        std::size_t cars;
        std::size_t passersBy;
    };
    for (const Case c : {Case{0, 1, 0}, Case{10, 0, 1}, Case{3, 0, 0}}) {
        unsigned seed = 1;
        while (true) {
            const int r = drawsAfter(seed, 1)[0];
            // residue serves here as a label for the case. A multiple of 100 is also one of 10,
            // and the car comes first: 300 asks for a car, 310 for a passer-by, 303 for nothing.
            if ((c.residue == 0 && r % 100 == 0) || (c.residue == 10 && r % 100 != 0 && r % 10 == 0) ||
                (c.residue == 3 && r % 10 != 0))
                break;
            ++seed;
        }
        SCOPED_TRACE(c.residue);
        game->cars.clear();
        game->passersBy.clear();
        game->spawnAtRandom();
        EXPECT_EQ(game->cars.size(), c.cars);
        EXPECT_EQ(game->passersBy.size(), c.passersBy);
    }
}

TEST_F(IngameTest, NothingSpawnsDuringTheFadeIn)
{
    for (int i = 0; i < 9; ++i) {
        const std::vector<int> r = drawsAfter(static_cast<unsigned>(i + 1), 1);
        update();
        EXPECT_EQ(std::rand(), r[0]) << "step " << i + 1 << " drew a number";
    }
    EXPECT_TRUE(game->passersBy.empty());
}

} // namespace
