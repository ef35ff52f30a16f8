/*
 * Drives the game step by step and checks what passes between the monster and the street: traffic
 * leaving at the ends, passers-by reacting to a bite and being eaten, and cars hurting the
 * monster. Each test places its own actors, moves time on with update() or calls a single phase
 * directly, then reads the game's lists, timers and texts. The bite tests share a monster already
 * settled in a hole and count steps from the press of Space, so an added or dropped update()
 * shifts what they expect. Speeds of about 1e-9 keep an actor practically still while still giving
 * it a direction.
 */
#include "IngameFixture.hpp"

#include <regex>

namespace {

using namespace mog;
using mog::test::IngameTest;

// The monster biting from back hole 2 (left 154, width 26): the zone is 161.8 to 172.2.
class IngameBiteTest : public IngameTest {
protected:
    void SetUp() override
    {
        IngameTest::SetUp();
        startRunning();
        update(); // settle into the hole
        // Bite tests compare the exact number of floating texts, so a message left over from the
        // start of the level would upset their counts.
        game->floatingTexts.clear();
    }

    // Runs the bite up to (not including) the step that eats.
    void biteUntilJustBeforeEating()
    {
        // The press comes before the first step, so these are steps 1 to 15 of the bite and the
        // caller's next update() is the sixteenth. Callers use the gap to count passers-by, fix
        // the random draws or clear the log.
        press(sf::Keyboard::Space);
        update(15);
    }

    // Passers-by the test placed; those spawned during the bite are still near the ends.
    std::vector<const StreetActor*> nearTheHole() const
    {
        // The pointers lead into game->passersBy and keep its order. Once a step has eaten
        // someone, call this again rather than reuse an earlier result.
        std::vector<const StreetActor*> placed;
        for (const StreetActor& passerBy : game->passersBy) {
            if (passerBy.x > 100 && passerBy.x < 250)
                placed.push_back(&passerBy);
        }
        return placed;
    }
};

TEST_F(IngameTest, TrafficLeavesAtTheFarEndOfTheStreet)
{
    startRunning();
    struct Case {
        bool car;
        std::int32_t lane;
        double x;
        double speed;
        bool gone;
    };
    const double w = street();
    // The limit applies to the position after the move, and reaching it exactly is not enough. A
    // passer-by from w - 1 lands on w and stays, while one from w - 0.5 lands on w + 0.5 and goes.
    // On the left the limits differ: -15 for a passer-by and -40 for a car, so the car that moves
    // from -15.5 to -16.5 must stay.
    const Case cases[] = {
        {false, 0, w - 1, 1, false},
        {false, 0, w - 0.5, 1, true},
        {false, 1, -14, -1, false},
        {false, 1, -14.5, -1, true},
        {true, nearLane, w - 1, 1, false},
        {true, nearLane, w - 0.5, 1, true},
        {true, farLane, -15.5, -1, false},
        {true, farLane, -39, -1, false},
        {true, farLane, -39.5, -1, true},
    };
    for (const Case c : cases) {
        // Both lists are emptied so that list.empty() and list.front() below speak of this case's
        // actor alone.
        game->cars.clear();
        game->passersBy.clear();
        const StreetActor& added = c.car ? addCar(c.x, c.lane, c.speed) : addPasserBy(c.x, c.lane, c.speed);
        // Copied before the move, because moveTraffic() may remove the actor that the reference
        // points to.
        const double x = added.x;
        game->moveTraffic();
        const auto& list = c.car ? game->cars : game->passersBy;
        EXPECT_EQ(list.empty(), c.gone) << (c.car ? "car" : "passer-by") << " at " << c.x;
        if (!list.empty()) {
            EXPECT_DOUBLE_EQ(list.front().x, x + c.speed);
        }
    }
}

TEST_F(IngameTest, PassersByWalkAtATenthOfTheirSpeed)
{
    startRunning();
    addPasserBy(100, 0, 1.3);
    addPasserBy(200, 1, -1.5);
    game->moveTraffic();
    EXPECT_DOUBLE_EQ(game->passersBy.front().walkPhase, 0.13);
    // The phase grows by a tenth of the speed's size, not its sign: -1.5 gives 0.15. The position
    // still moves by the full speed, from 200 to 198.5.
    EXPECT_DOUBLE_EQ(game->passersBy.back().walkPhase, 0.15);
    EXPECT_DOUBLE_EQ(game->passersBy.back().x, 198.5);
}

TEST_F(IngameBiteTest, PassersByTowardsTheBiteTurnBackAndThoseInTheZoneAreHeld)
{
    // These references are read after more passers-by have been added and steps have run, so the
    // list must not move its elements.
    StreetActor& fromLeft = addPasserBy(67, backSidewalk, 1.5);    // towards, 100 away
    StreetActor& fromRight = addPasserBy(300, backSidewalk, -1.0); // towards
    StreetActor& away = addPasserBy(250, backSidewalk, 1.0);       // walking away
    StreetActor& front = addPasserBy(60, frontSidewalk, 1.0);      // other sidewalk
    StreetActor& held = addPasserBy(165, backSidewalk, 1.0);       // in the zone, towards
    press(sf::Keyboard::Space);
    update();
    // Turning back multiplies the speed by -1.2: 1.5 becomes -1.8 here, and -1.0 becomes 1.2 on
    // the other side.
    EXPECT_DOUBLE_EQ(fromLeft.speed, -1.8);
    EXPECT_DOUBLE_EQ(fromRight.speed, 1.2);
    EXPECT_DOUBLE_EQ(away.speed, 1.0);
    EXPECT_DOUBLE_EQ(front.speed, 1.0);
    EXPECT_DOUBLE_EQ(held.speed, 1.0 * -1.2 * 1e-8);
    update(3);
    // Traffic moves before the bite acts on it: the first step still carries this one from 165 to
    // 166 at full speed, and only then is the speed cut to about 1e-8, so three more steps change
    // next to nothing.
    EXPECT_NEAR(held.x, 166, 1e-6) << "held in place";
}

TEST_F(IngameBiteTest, EverythingInTheZoneAtTheSixteenthStepIsEaten)
{
    struct Case {
        double x;
        bool eaten;
    };
    // Two values lie just inside the zone, two on its edges and one in the middle. The tiny speeds
    // carry the edge ones outwards, by less than 1e-7 in sixteen steps, which the 1e-6 tolerance
    // below absorbs.
    const Case cases[] = {{161.8, false}, {161.9, true}, {172.1, true}, {172.2, false}, {167, true}};
    // Walking away from the monster at 167, so nobody turns back.
    for (const Case c : cases)
        addPasserBy(c.x, backSidewalk, c.x < 167 ? -1e-9 : 1e-9);
    addPasserBy(167, frontSidewalk, 1e-9);
    biteUntilJustBeforeEating();
    // The five cases and the one on the front sidewalk are all still there after fifteen steps.
    EXPECT_EQ(nearTheHole().size(), 6u);
    update();
    std::vector<double> left;
    for (const StreetActor* passerBy : nearTheHole())
        left.push_back(passerBy->x);
    // Stops the test here if the count is wrong, since the lines below index the first two entries
    // and take the last.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_NEAR(left[0], 161.8, 1e-6);
    EXPECT_NEAR(left[1], 172.2, 1e-6);
    EXPECT_EQ(nearTheHole().back()->lane, frontSidewalk);
    EXPECT_EQ(game->eatenCount, 3);
}

TEST_F(IngameBiteTest, TheZoneCatchesOnlyBeforeTheSixteenthStep)
{
    biteUntilJustBeforeEating();
    update(); // t = 16
    // Placed inside the zone once the eating step is over. It walks 16 steps from 165 to 149,
    // crossing the 161.8 edge on the fourth, while the bite runs out after 32 steps in all.
    StreetActor& late = addPasserBy(165, backSidewalk, -1.0);
    update(16);
    EXPECT_EQ(game->biteTimer, 0);
    EXPECT_NEAR(late.x, 149, 1e-9) << "walked through the zone unharmed";
    EXPECT_EQ(game->eatenCount, 0);
}

TEST_F(IngameBiteTest, AnEatenPasserByCriesAndTheTenthBringsAMilestone)
{
    game->levelIndex = 4; // twenty to eat: the tenth does not end the level
    game->eatenCount = 8;
    addPasserBy(170, backSidewalk, 1e-9, 4);
    addPasserBy(165.5, backSidewalk, -1e-9, 2);
    biteUntilJustBeforeEating();
    // Taken right before the step that eats, so that the step's own random numbers can be
    // foretold. They are used in order: the first cry, the second cry, then the milestone. A new
    // draw in between would shift the ones after it.
    const std::vector<int> draws = mog::test::drawsAfter(99, 4);
    update();

    // A cry has one to five letters a, then "h!". Its left edge lies 3 * n + 6 before the
    // passer-by: with n = 3, that is 170 - 15 = 155.
    const int firstAs = draws[0] % 5 + 1;
    const int secondAs = draws[1] % 5 + 1;
    const char* milestones[] = {"yummy!", "om niom niom...", "*burp*", "gloup!"};
    // Offsets from the monster's 167 to the left edge of each text. They are listed, not computed:
    // 48 is more than three per character for the second text, so a formula like that of the cries
    // would not fit.
    const int milestoneHalf[] = {18, 48, 18, 18};
    const int m = draws[2] % 4;
    ASSERT_EQ(game->floatingTexts.size(), 3u) << "the ninth posts only its cry";
    auto message = game->floatingTexts.begin();
    EXPECT_EQ(message->text, std::string(static_cast<std::size_t>(firstAs), 'a') + "h!");
    EXPECT_EQ(message->x, static_cast<int>(170 - (3 * firstAs + 6)));
    EXPECT_EQ(message->y, 16);
    EXPECT_EQ(message->lifetime, 79) << "aged in the step it was posted";
    EXPECT_FALSE(message->flashing);
    EXPECT_TRUE(message->worldAnchored);
    ++message;
    EXPECT_EQ(message->text, std::string(static_cast<std::size_t>(secondAs), 'a') + "h!");
    // The cast drops the fraction: with n = 3, 165.5 - 15 = 150.5 becomes 150.
    EXPECT_EQ(message->x, static_cast<int>(165.5 - (3 * secondAs + 6)));
    ++message;
    EXPECT_EQ(message->text, milestones[m]);
    EXPECT_EQ(message->x, 167 - milestoneHalf[m]);
    EXPECT_EQ(message->y, 50);
    EXPECT_EQ(message->lifetime, 49);
    EXPECT_TRUE(message->flashing);
    EXPECT_TRUE(message->worldAnchored);
    EXPECT_EQ(game->eatenCount, 10);
}

TEST_F(IngameBiteTest, TheRequiredKindIsYummyAndAnyOtherCostsHealth)
{
    struct Case {
        int kind;
        int eatenBefore;
        int health;
        std::string remark;
        int eatenAfter;
        int healthAfter;
    };
    // Kind 4 is the required one here, so it raises the count and leaves health alone. Kind 0
    // takes one health and leaves the count at 4.
    const Case cases[] = {
        {4, 0, 3, "yum!", 1, 3},
        {4, 9, 3, "", 10, 3}, // a milestone instead of "yum!"
        {0, 4, 3, "erk!", 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        game->enter();
        startRunning(10); // only the faceless, and no end to the level
        // Set again in each round, because enter() has started the game afresh and the bite needs
        // the monster in the hole at 167.
        placeMonster(167, 55);
        game->eatenCount = c.eatenBefore;
        game->health = c.health;
        addPasserBy(167, backSidewalk, 1e-9, c.kind);
        biteUntilJustBeforeEating();
        update();
        EXPECT_EQ(game->eatenCount, c.eatenAfter);
        EXPECT_EQ(game->health, c.healthAfter);
        ASSERT_EQ(game->floatingTexts.size(), 2u);
        const FloatingText& remark = game->floatingTexts.back();
        if (!c.remark.empty()) {
            EXPECT_EQ(remark.text, c.remark);
            // Four characters are centred on the monster: 167 - 12 = 155. The row is five above
            // the monster's 55.
            EXPECT_EQ(remark.x, 155);
            EXPECT_EQ(remark.y, 50);
        } else {
            // The milestone is picked at random, so the test only rules out the usual remark.
            EXPECT_NE(remark.text, "yum!");
        }
        EXPECT_EQ(game->hurtTimer, c.healthAfter < c.health ? 50 : 0);
    }
}

TEST_F(IngameBiteTest, TwoWrongKindsInOneBiteTakeTwoHealthAndTheLastStartsTheGameOver)
{
    game->levelIndex = 2;
    // The zone belongs to the hole and not to the monster's own x: its middle is 130 while the
    // monster stands at 120.
    placeMonster(120, 83); // front hole 6: zone 124.8 to 135.2
    game->health = 2;
    addPasserBy(126, frontSidewalk, -1e-9, 1);
    addPasserBy(134, frontSidewalk, 1e-9, 4);
    biteUntilJustBeforeEating();
    // Cleared just before the eating step, so the single entry expected below shows that two
    // losses in one step start the game over once.
    log.clear();
    update();
    EXPECT_EQ(game->health, 0);
    EXPECT_EQ(log, std::vector<std::string>{"3:enter"});
    EXPECT_TRUE(game->leaving);
    EXPECT_EQ(game->floatingTexts.front().y, 57) << "front sidewalk cry";
    // Each passer-by posts its cry and then its remark, so index 1 is the remark for the first
    // one.
    EXPECT_EQ(texts()[1], "erk!");
    EXPECT_EQ(game->floatingTexts.back().y, 78);
}

// A right-driving car at x 100 hits across 108..132; a left-driving one at x 140 the same.
TEST_F(IngameTest, CarsHitTheMiddleOfTheirLengthFromTheirOwnRows)
{
    startRunning(1);
    struct Case {
        std::int32_t lane;
        double carX;
        int monsterX;
        int monsterY;
        bool hit;
    };
    // The ends 108 and 132 miss, while 109 and 131 hit. The near lane starts to hit at row 66 and
    // the far lane still hits at row 69, so the two overlap on rows 66 to 69. The tests below
    // stand the monster on row 68, where a car of either lane can reach it.
    const Case cases[] = {
        {nearLane, 100, 108, 70, false},
        {nearLane, 100, 109, 70, true},
        {nearLane, 100, 131, 70, true},
        {nearLane, 100, 132, 70, false},
        {nearLane, 100, 120, 65, false},
        {nearLane, 100, 120, 66, true},
        {nearLane, 100, 120, 82, true},
        {farLane, 140, 108, 60, false},
        {farLane, 140, 109, 60, true},
        {farLane, 140, 131, 60, true},
        {farLane, 140, 132, 60, false},
        {farLane, 140, 120, 69, true},
        {farLane, 140, 120, 70, false},
        {farLane, 140, 120, 56, true},
    };
    for (const Case& c : cases) {
        game->cars.clear();
        game->floatingTexts.clear();
        game->health = 3;
        // A hit leaves 50 here, and that immunity would hide a hit in the next case.
        game->hurtTimer = 0;
        addCar(c.carX, c.lane, 0);
        placeMonster(c.monsterX, c.monsterY);
        game->runHurtPhase();
        EXPECT_EQ(game->health, c.hit ? 2 : 3) << "lane " << c.lane << " at " << c.monsterX << "," << c.monsterY;
        if (c.hit) {
            EXPECT_EQ(texts(), std::vector<std::string>{"outch!"});
            EXPECT_EQ(game->floatingTexts.back().x, c.monsterX - 18);
            EXPECT_EQ(game->floatingTexts.back().y, c.monsterY - 5);
            EXPECT_EQ(game->hurtTimer, 50);
        } else {
            // The phase counts the timer down even when nothing hits, so it goes from 0 to -1.
            EXPECT_EQ(game->hurtTimer, -1);
        }
    }
}

TEST_F(IngameTest, AHitGivesImmunityFor50StepsInTheBandOnly)
{
    startRunning(1);
    placeMonster(120, 68);
    addCar(100, nearLane, 1e-9);
    update();
    EXPECT_EQ(game->health, 2);
    EXPECT_EQ(game->hurtTimer, 50);

    // Time in a hole does not count down.
    game->monsterX = 167;
    game->monsterY = 55;
    update(20);
    EXPECT_EQ(game->hurtTimer, 50);

    game->monsterX = 120;
    game->monsterY = 68;
    // Takes the timer from 50 to 0 without a hit. The immunity lasts through the step that reaches
    // 0, and the next one hurts again.
    update(50);
    EXPECT_EQ(game->health, 2);
    EXPECT_EQ(game->hurtTimer, 0);
    update();
    EXPECT_EQ(game->health, 1) << "hit again in the 51st band step";
}

// A car waiting on the road hits the monster each time its immunity runs out.
TEST_F(IngameTest, ARunOfFiveHeartsSurvivesFourHitsAndEndsOnTheFifth)
{
    // Has to be set before enter(), which gives the new run its health.
    app.settingsFile.inForce.hearts = 5;
    game->enter();
    startRunning();
    placeMonster(120, 68);
    addCar(100, nearLane, 1e-9);
    log.clear();
    update();
    // Each further hit takes 51 steps, 50 of immunity and the one that hurts, so the hits fall on
    // steps 1, 52, 103, 154 and, after this loop, 205.
    for (int hit = 2; hit <= 4; ++hit)
        update(51);
    EXPECT_EQ(game->health, 1);
    EXPECT_FALSE(game->leaving);
    EXPECT_TRUE(log.empty());
    update(51);
    EXPECT_EQ(game->health, 0);
    EXPECT_TRUE(game->leaving);
    EXPECT_EQ(log, std::vector<std::string>{"3:enter"});
}

TEST_F(IngameTest, TwoCarsCanHitInOneStepAndGameOverStartsOnlyAtZero)
{
    startRunning(1);
    game->health = 2;
    placeMonster(120, 68);
    addCar(100, nearLane, 1e-9);
    addCar(140, farLane, -1e-9);
    log.clear();
    update();
    // The first car's hit starts the immunity but does not shield the monster from the second car
    // in the same step: 2 goes straight to 0.
    EXPECT_EQ(game->health, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"outch!", "outch!"}));
    EXPECT_EQ(log, std::vector<std::string>{"3:enter"});

    // Ends the immunity by hand, so both cars hit again at once and health goes from 0 to -2.
    game->hurtTimer = 0;
    update();
    EXPECT_EQ(game->health, -2);
    EXPECT_EQ(count("3:enter"), 1) << "not started again below zero";
}

} // namespace
