// Keys tapped faster than the game steps, as on-screen keyboards and switch-access software tap
// them: the whole game through the real loop, with a fake clock and scripted key and pad events,
// one step a pass. A tap acts for one step; a key held longer plays exactly as before.

#include "PadEvent.hpp"
#include "Replay.hpp"
#include "game/Ingame.hpp"
#include "game/StreetRules.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using mog::test::keyEvent;
using mog::test::padMoved;
using mog::test::pressed;
using mog::test::released;
using mog::test::Replay;
using Key = sf::Keyboard::Key;
using Events = std::vector<sf::Event>;

class Taps : public ::testing::Test {
protected:
    Replay replay;

    void SetUp() override
    {
        ASSERT_TRUE(replay.start());
        replay.runUntil(30);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(replay.passUntil([&] { return current() == mog::MenuModule && menu().stage == 6; }));
    }

    std::int32_t current() const { return replay.app.currentModule; }
    mog::Menu& menu() { return static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]); }
    mog::Ingame& game() { return static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]); }

    void startPlaying()
    {
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(replay.passUntil([&] { return current() == mog::IngameModule && game().fadeIn == 0; }));
    }

    // Holds the key, one pass at a time, until the condition holds, and lets it go.
    void holdUntil(Key key, const std::function<bool()>& condition)
    {
        replay.press(key);
        for (int i = 0; i < 200 && !condition(); ++i)
            replay.pass({keyEvent(pressed, key)});
        replay.release(key);
        ASSERT_TRUE(condition());
    }
};

TEST_F(Taps, UpTappedUnderAHoleClimbsIn)
{
    startPlaying();
    // Out of the start hole to the top of the band, then left under the first back hole.
    holdUntil(sf::Keyboard::Up, [&] { return game().monsterY == mog::bandTop; });
    const sf::IntRect& hole = mog::holeRects[0];
    holdUntil(sf::Keyboard::Left, [&] { return game().monsterX < hole.left + hole.width / 2; });
    ASSERT_FALSE(game().atHole);

    replay.tap(sf::Keyboard::Up);
    EXPECT_TRUE(game().atHole);
    EXPECT_EQ(game().holeIndex, 0);
    EXPECT_FALSE(game().keyUp) << "let go of after its step";
}

// How far the monster walks for each way of pressing and letting go of Left, each list of
// events one pass (one step). A tap walks one step; a key held longer walks as long as before.
TEST_F(Taps, ATapWalksOneStepAndAHeldKeyAsBefore)
{
    const sf::Event down = keyEvent(pressed, sf::Keyboard::Left);
    const sf::Event up = keyEvent(released, sf::Keyboard::Left);
    struct Case {
        const char* name;
        std::vector<Events> passes;
        int steps;
    };
    const Case cases[] = {
        {"a tap", {{down, up}}, 1},
        {"two taps between two steps", {{down, up, down, up}}, 1},
        {"two taps, a step apart", {{down, up}, {down, up}}, 2},
        {"held for a step", {{down}, {up}}, 1},
        {"held, its repeat and release together", {{down}, {down, up}}, 1},
        {"held for two steps", {{down}, {down}, {down, up}}, 2},
        {"let go of and pressed again", {{down}, {up, down}, {up}}, 2},
        {"a stick flicked", {{padMoved(sf::Joystick::X, -100.f), padMoved(sf::Joystick::X, 0.f)}}, 1},
    };
    startPlaying();
    holdUntil(sf::Keyboard::Right, [&] { return game().monsterX >= 100; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t before = game().monsterX;
        for (const Events& events : c.passes)
            replay.pass(events);
        replay.runUntil(replay.steps + 5);
        EXPECT_EQ(before - game().monsterX, c.steps);
    }
}

// On the menus a tap acts as it did: once, on its press, however many come between two steps.
TEST_F(Taps, TwoTapsBetweenTwoStepsMoveEveryMenuTwice)
{
    const Events twoDowns = {keyEvent(pressed, sf::Keyboard::Down),
                             keyEvent(released, sf::Keyboard::Down),
                             keyEvent(pressed, sf::Keyboard::Down),
                             keyEvent(released, sf::Keyboard::Down)};
    replay.pass(twoDowns);
    EXPECT_EQ(menu().selectedItem, mog::Menu::ExitItem);
    replay.tap(sf::Keyboard::Up);
    replay.tap(sf::Keyboard::Up);

    startPlaying();
    replay.tap(sf::Keyboard::P);
    replay.pass(twoDowns);
    EXPECT_EQ(game().pauseMenu.choice, mog::PauseMenu::LeaveItem);
    replay.tap(sf::Keyboard::Up);
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(replay.app.options.open);
    replay.pass(twoDowns);
    EXPECT_EQ(replay.app.options.line, 2);
    replay.runUntil(replay.steps + 5);
    EXPECT_EQ(replay.app.options.line, 2);
}

} // namespace
