/*
 * Checks what an update does in each phase of play: the fade-in, running, the wait after a
 * completed level, and the leave. While running, held keys move the monster unless it bites, the
 * camera follows it and the level's target is checked; a leave counts fadeStep up to 9 and then
 * switches modules. The tests set the state just before a boundary, run a known number of steps
 * and compare, so their step counts depend on the order of work inside an update.
 */
#include "IngameFixture.hpp"

namespace {

using namespace mog;
using mog::test::IngameTest;

TEST_F(IngameTest, TheFadeInOnlyCountsDownThenTheMonsterSettlesInItsHole)
{
    press(sf::Keyboard::Left); // ignored: still fading in
    game->keyLeft = true;      // as if it had been held from before
    for (int i = 1; i <= 9; ++i) {
        update();
        EXPECT_EQ(game->fadeIn, 9 - i);
        EXPECT_EQ(game->monsterX, 167);
        EXPECT_EQ(game->monsterY, 54);
        EXPECT_EQ(game->walkCounter, 0);
    }
    game->keyLeft = false;
    update();
    // Entering puts the monster at y 54, one above a back hole's 55, and the first step after the
    // fade-in settles it.
    EXPECT_EQ(game->monsterY, 55);
    EXPECT_TRUE(game->atHole);
    EXPECT_EQ(game->holeIndex, 2);
}

TEST_F(IngameTest, UpdateNeverEndsTheLoop)
{
    EXPECT_FALSE(game->update(step));
    skipFadeIn();
    EXPECT_FALSE(game->update(step));
    game->leaving = true;
    game->nextModule = MenuModule;
    game->fadeStep = 8;
    EXPECT_FALSE(game->update(step)) << "not even in the step that switches";
    EXPECT_EQ(app.currentModule, MenuModule);
}

// Pushing against the band's edge enters a hole only strictly inside its span.
TEST_F(IngameTest, HolesAreEnteredOnlyStrictlyInsideTheirSpan)
{
    startRunning();
    struct Case {
        int hole;
        int xFromLeft;
        sf::Keyboard::Key push;
        bool enters;
    };
    // Offsets 1 to 25 are inside a span and both edges, 0 and 26, are out. Holes 0, 2 and 4 are
    // tried from the back edge of the band, 5 and 8 from the front.
    const Case cases[] = {
        {2, 0, sf::Keyboard::Up, false},
        {2, 1, sf::Keyboard::Up, true},
        {2, 25, sf::Keyboard::Up, true},
        {2, 26, sf::Keyboard::Up, false},
        {0, 1, sf::Keyboard::Up, true},
        {4, 13, sf::Keyboard::Up, true},
        {5, 0, sf::Keyboard::Down, false},
        {5, 1, sf::Keyboard::Down, true},
        {8, 25, sf::Keyboard::Down, true},
        {8, 26, sf::Keyboard::Down, false},
        {2, 13, sf::Keyboard::Down, false}, // a back hole's span on the front edge
    };
    for (const Case c : cases) {
        SCOPED_TRACE(::testing::Message() << "hole " << c.hole << " x+" << c.xFromLeft);
        const sf::IntRect& hole = holeRects[static_cast<std::size_t>(c.hole)];
        const bool up = c.push == sf::Keyboard::Up;
        // The walking band runs from y 56 to 82, with back holes at 55 and front holes at 83, one
        // step beyond it. Three updates show that pushing on goes no further.
        placeMonster(hole.left + c.xFromLeft, up ? 56 : 82);
        press(c.push);
        update(3);
        release(c.push);
        EXPECT_EQ(game->atHole, c.enters);
        EXPECT_EQ(game->monsterY, c.enters ? (up ? 55 : 83) : (up ? 56 : 82));
        if (c.enters) {
            EXPECT_EQ(game->holeIndex, c.hole);
        }
    }
}

TEST_F(IngameTest, LeavingAHoleReturnsToTheBandAndKeepsTheHoleIndex)
{
    startRunning();
    placeMonster(120, 83); // front hole 6
    ASSERT_TRUE(game->atHole);
    press(sf::Keyboard::Up);
    update();
    EXPECT_FALSE(game->atHole);
    EXPECT_EQ(game->monsterY, 82);
    EXPECT_EQ(game->holeIndex, 6);
    release(sf::Keyboard::Up);

    placeMonster(155, 55); // back hole 2, left edge + 1
    // 155 - 1 = 154 is the hole's left edge and no longer strictly inside, so a step sideways also
    // puts the monster back on the band at 56.
    press(sf::Keyboard::Left);
    update();
    EXPECT_FALSE(game->atHole);
    EXPECT_EQ(game->monsterX, 154);
    EXPECT_EQ(game->monsterY, 56);
}

TEST_F(IngameTest, TheMonsterStaysOnTheStreet)
{
    startRunning();
    struct Case {
        int x;
        sf::Keyboard::Key key;
        int xAfter;
    };
    for (const Case c : {Case{0, sf::Keyboard::Left, 0},
                         Case{street(), sf::Keyboard::Right, street()},
                         Case{100, sf::Keyboard::Left, 99}}) {
        placeMonster(c.x, 70);
        const int walked = game->walkCounter;
        press(c.key);
        update();
        release(c.key);
        EXPECT_EQ(game->monsterX, c.xAfter);
        EXPECT_EQ(game->walkCounter, walked + 1) << "a held key walks even against a bound";
    }
    placeMonster(100, 70);
    press(sf::Keyboard::Left);
    press(sf::Keyboard::Right);
    update();
    EXPECT_EQ(game->monsterX, 100) << "both keys cancel";
}

TEST_F(IngameTest, TheBiteFreezesTheMonster)
{
    startRunning();
    // This step settles the monster from y 54 to 55, so the 55 below shows that Down did nothing
    // during the bite.
    update();
    press(sf::Keyboard::Space);
    press(sf::Keyboard::Left);
    press(sf::Keyboard::Down);
    update(31);
    EXPECT_EQ(game->biteTimer, 1);
    EXPECT_EQ(game->monsterX, 167);
    EXPECT_EQ(game->monsterY, 55);
    EXPECT_EQ(game->walkCounter, 0);
    EXPECT_TRUE(game->atHole);
    // The first of these steps uses up the last count of the bite, and the second moves the
    // monster by 1.
    update(2);
    EXPECT_EQ(game->monsterX, 166) << "free again once the bite is over";
}

TEST_F(IngameTest, TheCameraFollowsPastADeadZoneWithinTheStreet)
{
    startRunning();
    const int rightmost = 167 - street();
    struct Case {
        int monsterX;
        int scrollBefore;
        int scrollAfter;
    };
    // The canvas x is monsterX + scrollX and the centre is 83. A monster at 187 with scroll -84 is
    // at 103, 20 off, and the camera rests; at 188 it is 21 off and the scroll moves by 1 to -85.
    const Case cases[] = {
        {83 + 84 + 20, -84, -84}, // 20 right of the centre: in the dead zone
        {83 + 84 + 21, -84, -85},
        {83 + 84 - 20, -84, -84},
        {83 + 84 - 21, -84, -83},
        {10, 0, 0}, // the left end: never above 0
        {street(), rightmost, rightmost},
        {street(), rightmost + 1, rightmost},
    };
    for (const Case c : cases) {
        placeMonster(c.monsterX, 70);
        game->scrollX = c.scrollBefore;
        game->hurtTimer = 1000; // no cars anyway; keep the test to the camera
        update();
        EXPECT_EQ(game->scrollX, c.scrollAfter) << c.monsterX << " " << c.scrollBefore;
    }
}

TEST_F(IngameTest, AStreetNarrowerThanTheCanvasStaysAtTheLeftEdge)
{
    // For a street of 150 the right-hand limit would be 167 - 150 = 17, a scroll above 0 that
    // opens a gap at the left, so the limit of 0 has to win.
    sf::Image narrow;
    narrow.create(150, 92, sf::Color::Blue); // wide enough to push the camera
    ASSERT_TRUE(game->textures[0].loadFromImage(narrow));
    startRunning();
    for (const int monsterX : {0, 75, 150}) {
        placeMonster(monsterX, 70);
        for (const int scrollBefore : {0, -5}) {
            game->scrollX = scrollBefore;
            game->hurtTimer = 1000;
            update();
            EXPECT_LE(game->scrollX, 0) << monsterX << " " << scrollBefore;
            EXPECT_GE(game->scrollX, scrollBefore) << "never pulled away from the left edge";
        }
    }
}

TEST_F(IngameTest, MeetingTheTargetCongratulatesThenAdvances209StepsLater)
{
    // Level 2 asks for 5 people and makes no cars that could disturb the run of steps.
    startRunning(2);
    game->eatenCount = 5;
    update();
    ASSERT_EQ(texts(), (std::vector<std::string>{"Congratulation!", "Congratulation!"}));
    const FloatingText& steady = game->floatingTexts.front();
    const FloatingText& flashing = game->floatingTexts.back();
    EXPECT_EQ(std::make_pair(steady.x, steady.y), std::make_pair(37, 41));
    EXPECT_EQ(std::make_pair(flashing.x, flashing.y), std::make_pair(38, 42));
    EXPECT_FALSE(steady.flashing);
    EXPECT_TRUE(flashing.flashing);
    EXPECT_EQ(steady.lifetime, 200) << "posted after the ageing pass";
    EXPECT_FALSE(steady.worldAnchored || flashing.worldAnchored);
    EXPECT_EQ(game->levelDoneTimer, 1);

    // Going past the target must not post the text again. The timer is at 1, so 208 steps bring it
    // to 209, and the step after that starts level 3.
    game->eatenCount = 6;
    update(208);
    EXPECT_EQ(game->levelIndex, 2);
    EXPECT_EQ(game->levelDoneTimer, 209);
    const std::vector<std::string> posted = texts();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "Congratulation!"), 2) << "only once";
    update();
    EXPECT_EQ(game->levelIndex, 3);
    EXPECT_EQ(game->fadeIn, 9);
    EXPECT_EQ(app.currentModule, IngameModule);
}

TEST_F(IngameTest, TheEndlessLevelNeverCompletes)
{
    startRunning(10);
    game->eatenCount = 1000;
    update(300);
    EXPECT_EQ(game->levelDoneTimer, 0);
    for (const std::string& text : texts())
        EXPECT_NE(text, "Congratulation!");
}

TEST_F(IngameTest, EscapeSwitchesToTheMenuInTheNinthStep)
{
    startRunning();
    press(sf::Keyboard::Escape);
    update(8);
    EXPECT_EQ(app.currentModule, IngameModule);
    EXPECT_EQ(game->fadeStep, 8);
    update();
    EXPECT_EQ(app.currentModule, MenuModule);
    EXPECT_EQ(game->fadeStep, 9);
}

TEST_F(IngameTest, LosingTheLastHealthSwitchesToGameOverInTheEighthStepAfter)
{
    startRunning();
    game->health = 1;
    placeMonster(100, 70);
    addCar(100 - 20, nearLane, 0.0001);
    update();
    EXPECT_EQ(game->health, 0);
    // The leave is already counted in the step of the hit, so 8 further steps, not 9, reach the
    // switch.
    EXPECT_EQ(game->fadeStep, 1);
    update(7);
    EXPECT_EQ(app.currentModule, IngameModule);
    update();
    EXPECT_EQ(app.currentModule, GameOverModule);
}

TEST_F(IngameTest, GameOverRedirectsALeaveTowardsTheMenu)
{
    startRunning();
    press(sf::Keyboard::Escape);
    update(5);
    game->health = 1;
    game->takeDamage();
    // The game over starts the fade again from 0; with the 5 steps already taken it would
    // otherwise switch after 4.
    update(8);
    EXPECT_EQ(app.currentModule, IngameModule);
    update();
    EXPECT_EQ(app.currentModule, GameOverModule);
    EXPECT_EQ(count("3:enter"), 1);
}

// Escape, or the last health point, in the last steps of a completed level: the leave wins.
TEST_F(IngameTest, ALeaveUnderWayWinsOverTheNextLevel)
{
    struct Case {
        const char* how;
        std::int32_t target;
    };
    const Case cases[] = {{"Escape", MenuModule}, {"last health point", GameOverModule}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        game->enter();
        // The round before switched to another module, so the active one is put back by hand.
        app.currentModule = IngameModule;
        startRunning(1);
        game->eatenCount = 10;
        // The next level would start in step 210. The leave begins after step 205, has done 5 of
        // its 9 steps by then and switches in step 214, so it has to hold the advance back.
        update(205);
        if (c.target == MenuModule) {
            press(sf::Keyboard::Escape);
        } else {
            game->health = 1;
            game->takeDamage();
        }
        update(5);
        EXPECT_EQ(game->levelIndex, 1);
        EXPECT_TRUE(game->leaving);
        update(4);
        EXPECT_EQ(app.currentModule, c.target);
    }
}

} // namespace
