/*
 * Checks how keyboard events change the game: held flags for the arrows, a bite for Space, a car
 * for Return and a leave for Escape. Events are mostly checked with no step run after them, so the
 * values seen are those the event itself set. The game takes keys only after the fade-in and
 * before a leave, which is why the key tests first bring it to the running state. While a pause is
 * open, the pause menu takes the keys instead.
 */
#include "IngameFixture.hpp"

namespace {

using namespace mog;
using mog::test::IngameTest;
using mog::test::keyEvent;
using mog::test::windowEvent;

TEST_F(IngameTest, ArrowKeysHoldTheirFlagsFromPressToRelease)
{
    startRunning();
    struct Case {
        sf::Keyboard::Key key;
        bool Ingame::*flag;
    };
    const Case cases[] = {{sf::Keyboard::Left, &Ingame::keyLeft},
                          {sf::Keyboard::Right, &Ingame::keyRight},
                          {sf::Keyboard::Up, &Ingame::keyUp},
                          {sf::Keyboard::Down, &Ingame::keyDown}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.key);
        press(c.key);
        EXPECT_TRUE(game->*c.flag);
        release(c.key);
        EXPECT_FALSE(game->*c.flag);
    }
    // Opposite keys do not clear each other; a step with both held leaves the monster where it is.
    press(sf::Keyboard::Left);
    press(sf::Keyboard::Right);
    EXPECT_TRUE(game->keyLeft && game->keyRight);
}

TEST_F(IngameTest, SpaceStartsABiteOnlyAtAHoleWithNoBiteRunning)
{
    startRunning();
    struct Case {
        bool atHole;
        std::int32_t biteBefore;
        sf::Event::EventType type;
        std::int32_t biteAfter;
    };
    // A bite starts at 32. The last row has one running at 20, and a second press must leave it
    // there rather than start again at 32.
    const Case cases[] = {
        {true, 0, sf::Event::KeyPressed, 32},
        {true, 0, sf::Event::KeyReleased, 0},
        {false, 0, sf::Event::KeyPressed, 0},
        {true, 20, sf::Event::KeyPressed, 20},
    };
    for (const Case c : cases) {
        game->atHole = c.atHole;
        game->biteTimer = c.biteBefore;
        game->handleEvent(keyEvent(c.type, sf::Keyboard::Space));
        EXPECT_EQ(game->biteTimer, c.biteAfter) << c.atHole << " " << c.biteBefore << " " << c.type;
    }
}

TEST_F(IngameTest, ReturnPressAsksForOneCar)
{
    for (const auto& [level, carsPerPress] : {std::pair{0, 0u}, {1, 1u}, {2, 0u}}) {
        game->enter();
        startRunning(level);
        press(sf::Keyboard::Return);
        EXPECT_EQ(game->cars.size(), carsPerPress) << level;
        // The release must add no car: press, release, press gives 2 on level 1 and would give 3
        // if the release counted as well.
        release(sf::Keyboard::Return);
        press(sf::Keyboard::Return);
        EXPECT_EQ(game->cars.size(), 2 * carsPerPress) << level;
    }
}

TEST_F(IngameTest, EscapePressOrReleaseEntersTheMenuAndBeginsTheLeaveOnce)
{
    for (const sf::Event::EventType type : {sf::Event::KeyPressed, sf::Event::KeyReleased}) {
        SCOPED_TRACE(type);
        game->enter();
        startRunning();
        // Stands for a count left by an earlier fade, so that the 0 below proves the leave resets
        // it.
        game->fadeStep = 7;
        log.clear();
        game->handleEvent(keyEvent(type, sf::Keyboard::Escape));
        EXPECT_EQ(log, std::vector<std::string>{"1:enter"});
        EXPECT_TRUE(game->leaving);
        EXPECT_EQ(game->nextModule, MenuModule);
        EXPECT_EQ(game->fadeStep, 0);
        release(sf::Keyboard::Escape);
        EXPECT_EQ(count("1:enter"), 1);
    }
}

TEST_F(IngameTest, EventsAreIgnoredDuringTheFadeInAndTheLeave)
{
    const std::vector<sf::Event> events = {keyEvent(sf::Event::KeyPressed, sf::Keyboard::Left),
                                           keyEvent(sf::Event::KeyPressed, sf::Keyboard::Space),
                                           keyEvent(sf::Event::KeyPressed, sf::Keyboard::Escape),
                                           keyEvent(sf::Event::KeyReleased, sf::Keyboard::Escape)};
    for (const bool duringFadeIn : {true, false}) {
        SCOPED_TRACE(duringFadeIn);
        game->enter();
        // Entering puts the level back to 0, where Return makes no car and the check on cars would
        // prove nothing, so level 1 is set afterwards. Four steps then leave the fade-in at 5,
        // while nine end it.
        game->levelIndex = 1;
        update(duringFadeIn ? 4 : 9);
        if (!duringFadeIn)
            game->leaving = true;
        log.clear();
        for (const sf::Event& event : events)
            EXPECT_FALSE(game->handleEvent(event));
        press(sf::Keyboard::Return);
        EXPECT_FALSE(game->keyLeft);
        EXPECT_EQ(game->biteTimer, 0);
        EXPECT_TRUE(game->cars.empty());
        EXPECT_TRUE(log.empty());
    }
}

// A window that loses the focus in the level's first third of a second pauses in the fade-in.
TEST_F(IngameTest, EscapeLeavesARunPausedInTheFadeIn)
{
    game->enter();
    update(4);
    game->handleEvent(windowEvent(sf::Event::LostFocus));
    ASSERT_TRUE(game->pauseMenu.open);
    ASSERT_NE(game->fadeIn, 0);
    log.clear();
    // The pause, open over the game, takes the keys.
    game->pauseMenu.handleEvent(keyEvent(sf::Event::KeyPressed, sf::Keyboard::Escape));
    EXPECT_TRUE(game->leaving);
    EXPECT_EQ(game->nextModule, MenuModule);
    EXPECT_EQ(log, std::vector<std::string>{"1:enter"});
}

TEST_F(IngameTest, AKeyHeldWhenTheLeaveBeginsStaysHeld)
{
    startRunning();
    press(sf::Keyboard::Right);
    press(sf::Keyboard::Escape);
    // The leave has begun, so this release is ignored and the flag stays up. Entering the game
    // again is what clears it.
    release(sf::Keyboard::Right);
    EXPECT_TRUE(game->keyRight);
}

TEST_F(IngameTest, OtherKeysAndEventsChangeNothing)
{
    startRunning(1);
    sf::Event moved;
    // sf::Event keeps its details in a union, so type must say MouseMoved for mouseMove to be the
    // valid member.
    moved.type = sf::Event::MouseMoved;
    moved.mouseMove = {3, 4};
    for (const sf::Event& event : {keyEvent(sf::Event::KeyPressed, sf::Keyboard::A), moved})
        EXPECT_FALSE(game->handleEvent(event));
    EXPECT_FALSE(game->keyLeft || game->keyRight || game->keyUp || game->keyDown || game->leaving);
    EXPECT_TRUE(game->cars.empty());
}

} // namespace
