// The demo in the whole game as it ships, through the real loop with a fake clock and
// scripted window events: when the idle menu starts it, how it ends, and what it leaves.

#include "PadEvent.hpp"
#include "Replay.hpp"
#include "game/Ingame.hpp"
#include "game/StreetRules.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using mog::test::keyEvent;
using mog::test::padButton;
using mog::test::padMoved;
using mog::test::pressed;
using mog::test::released;
using mog::test::Replay;
using mog::test::windowEvent;

// Each test starts on the finished menu. A fatal failure in SetUp skips the test's body, so the
// tests need not check that themselves.
class DemoTest : public ::testing::Test {
protected:
    Replay replay;

    void SetUp() override
    {
        ASSERT_TRUE(replay.start());
        replay.runUntil(30);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(menuFinished());
    }

    std::int32_t current() const { return replay.app.currentModule; }
    mog::Menu& menu() { return static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]); }
    mog::Ingame& game() { return static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]); }

    // The menu with all its items on screen, where idle steps count.
    bool menuFinished()
    {
        return replay.passUntil([&] { return current() == mog::MenuModule && menu().stage == 6; });
    }

    // Steps with no input, ten to a picture where the count allows.
    void idle(int steps)
    {
        // The amount taken from the count is the pass size the body has just set, so the total is
        // exact: 597 makes 59 passes of ten and then 7 of one.
        for (; steps > 0; steps -= static_cast<int>(replay.stepsPerPass)) {
            replay.stepsPerPass = steps >= 10 ? 10 : 1;
            replay.pass();
        }
        replay.stepsPerPass = 1;
    }

    // The demo's first step after its fade-in.
    void startDemo()
    {
        // Call this on the finished menu, or the idle steps fall short. A failed ASSERT only
        // returns from this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        idle(mog::idleStepsBeforeDemo);
        ASSERT_TRUE(game().demo);
        ASSERT_TRUE(replay.passUntil([&] { return current() == mog::IngameModule && game().fadeIn == 0; }));
    }

    // Runs until the menu is current again, ten steps to a picture; false if the game-over
    // screen came on the way.
    bool backOnTheMenu(const std::function<void()>& eachPass = [] {})
    {
        replay.stepsPerPass = 10;
        // 300 passes of ten are 3000 steps, 100 seconds at 30 a second, well over a demo's minute.
        // Running out of passes also gives false, so a demo that never ends fails the test and
        // does not hang it.
        for (int i = 0; i < 300 && current() != mog::MenuModule && current() != mog::GameOverModule; ++i) {
            eachPass();
            replay.pass();
        }
        replay.stepsPerPass = 1;
        return current() == mog::MenuModule;
    }
};

TEST_F(DemoTest, TwentyIdleSecondsOnTheFinishedMenuStartADemoAndNineteenPointNineDoNot)
{
    // At 30 steps a second 597 steps are 19.9 seconds; with the 2 and the 1 below they make 600,
    // so the test pins the very step that leaves.
    idle(597);
    EXPECT_FALSE(menu().leaving) << "19.9 seconds";
    idle(2);
    EXPECT_FALSE(menu().leaving);
    idle(1);
    ASSERT_TRUE(menu().leaving) << "20 seconds";
    EXPECT_EQ(menu().nextModule, mog::IngameModule);
    // The game is entered in the same step that the menu starts to leave, so its demo flag, level
    // and full fade-in can be read while the menu is still current.
    EXPECT_TRUE(game().demo);
    EXPECT_EQ(game().levelIndex, 0);
    EXPECT_EQ(game().fadeIn, mog::fadeSteps) << "entered as Start enters it";
    EXPECT_EQ(menu().fadeStep, 1) << "the fade-out begins in that step";
    // The first step of the fade-out is already done, so eight more bring it to the ninth, where
    // the screens change.
    idle(8);
    EXPECT_EQ(current(), mog::IngameModule);
}

TEST_F(DemoTest, InputAfterNineteenSecondsCountsAgainFromNothing)
{
    struct Case {
        const char* name;
        std::vector<sf::Event> events;
        bool restarts;
    };
    using K = sf::Keyboard;
    const Case cases[] = {
        {"a key that changes nothing", {keyEvent(pressed, K::Up), keyEvent(released, K::Up)}, true},
        {"the window's mute key", {keyEvent(pressed, K::M), keyEvent(released, K::M)}, true},
        {"the window's fullscreen key, twice",
         {keyEvent(pressed, K::F11), keyEvent(released, K::F11), keyEvent(pressed, K::F11), keyEvent(released, K::F11)},
         true},
        {"a pad button the menu has no use for", {padButton(true, 2), padButton(false, 2)}, true},
        {"a stick leaning", {padMoved(sf::Joystick::X, 80), padMoved(sf::Joystick::X, 0)}, true},
        {"a stick trembling near its middle", {padMoved(sf::Joystick::X, 10)}, false},
        {"the window losing the focus and getting it back",
         {windowEvent(sf::Event::LostFocus), windowEvent(sf::Event::GainedFocus)},
         true},
        {"the mouse", {windowEvent(sf::Event::MouseEntered), windowEvent(sf::Event::MouseLeft)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on, the menu is one step into the fade-out that ended the case
        // before, so it is entered afresh and played through before counting.
        menu().enter();
        ASSERT_TRUE(menuFinished());
        idle(570);
        replay.pass(c.events);
        // 570 steps, the one in the pass with the events, and these 29 make 600: events that do
        // not count leave the demo to begin on the last of them.
        idle(29);
        EXPECT_EQ(menu().leaving, !c.restarts);
        if (!c.restarts)
            continue;
        // The step in the pass with the input is the first of the new count: 1 + 29 + 569 is 599,
        // and one more makes 600.
        idle(569);
        EXPECT_FALSE(menu().leaving);
        idle(1);
        EXPECT_TRUE(menu().leaving) << "20 seconds after the input";
        EXPECT_EQ(menu().selectedItem, mog::Menu::StartItem);
    }
}

TEST_F(DemoTest, AnUnfocusedWindowStartsNoDemo)
{
    replay.pass({windowEvent(sf::Event::LostFocus)});
    idle(1000);
    EXPECT_FALSE(menu().leaving);
    replay.pass({windowEvent(sf::Event::GainedFocus)});
    // Nothing was saved up while the focus was away: the pass that brings it back gives the first
    // step, and 598 more make 599.
    idle(598);
    EXPECT_FALSE(menu().leaving);
    idle(1);
    EXPECT_TRUE(menu().leaving) << "20 seconds after the focus came back";
}

TEST_F(DemoTest, AKeyJustAsTheMenuFadesOutKeepsTheMenu)
{
    idle(mog::idleStepsBeforeDemo + 3);
    ASSERT_TRUE(menu().leaving);
    replay.press(sf::Keyboard::Return);
    EXPECT_FALSE(menu().leaving);
    // Twenty steps outlast what was left of the fade-out, so a switch to the game that was not
    // really called off would show here. Return stays down meanwhile.
    idle(20);
    replay.release(sf::Keyboard::Return);
    EXPECT_EQ(current(), mog::MenuModule);
    EXPECT_FALSE(menu().leaving) << "the key chose nothing";
    ASSERT_NO_FATAL_FAILURE(startDemo());
    EXPECT_EQ(game().levelIndex, 0) << "the demo that never played keeps its turn";
}

TEST_F(DemoTest, AnyKeyButtonOrLostFocusEndsItAtOnceAndDoesNothingElseOnTheMenu)
{
    struct Case {
        const char* name;
        sf::Event press;
        sf::Event repeat;
        sf::Event release;
    };
    using K = sf::Keyboard;
    // Buttons and the focus get no auto-repeat; a mouse event fills the place, since it does not
    // count as input on the menu.
    const sf::Event none = windowEvent(sf::Event::MouseEntered);
    const Case cases[] = {
        {"Return, held until the menu is up",
         keyEvent(pressed, K::Return),
         keyEvent(pressed, K::Return),
         keyEvent(released, K::Return)},
        {"Down, held", keyEvent(pressed, K::Down), keyEvent(pressed, K::Down), keyEvent(released, K::Down)},
        {"P", keyEvent(pressed, K::P), keyEvent(pressed, K::P), keyEvent(released, K::P)},
        {"Escape", keyEvent(pressed, K::Escape), keyEvent(pressed, K::Escape), keyEvent(released, K::Escape)},
        {"the pad's Start button", padButton(true, 7), none, padButton(false, 7)},
        {"a pad button the game has no use for", padButton(true, 2), none, padButton(false, 2)},
        {"the window losing the focus", windowEvent(sf::Event::LostFocus), none, windowEvent(sf::Event::GainedFocus)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startDemo());
        idle(45);
        replay.pass({c.press});
        EXPECT_TRUE(game().leaving) << "at once";
        EXPECT_EQ(game().nextModule, mog::MenuModule);
        // The press is spent on ending the demo, so it must not open the pause menu as well.
        EXPECT_FALSE(game().pauseMenu.open);
        EXPECT_EQ(menu().fadeIn, mog::fadeSteps) << "the menu is entered as the game fades out";
        // menuFinished() does not fit here, as every pass has to carry the repeat. The limit of
        // 200 passes stops the loop if the menu never finishes.
        for (int i = 0; i < 200 && !(current() == mog::MenuModule && menu().stage == 6); ++i)
            replay.pass({c.repeat});
        ASSERT_EQ(current(), mog::MenuModule);
        replay.pass({c.repeat});
        replay.pass({c.release});
        EXPECT_FALSE(menu().leaving) << "the key chose nothing on the menu";
        EXPECT_EQ(menu().selectedItem, mog::Menu::StartItem) << "the key moved nothing on the menu";
    }
}

// On a busy machine the window may hand on a held key's auto-repeat as a release and a new
// press. While the keyboard still holds the key, such a release lets nothing go: the key that
// ended the demo moves nothing on the menu until it is really let go and pressed again.
TEST_F(DemoTest, AHeldKeysRepeatTakenForAReleaseAndAPressMovesNothingOnTheMenu)
{
    // The function below reads this through a reference, so setting it to false later is what lets
    // the key go.
    bool downHeld = true;
    replay.app.input.keyIsDown = [&](sf::Keyboard::Key key) {
        return key == sf::Keyboard::Down && downHeld;
    };
    const std::vector<sf::Event> repeatInTwo = {keyEvent(released, sf::Keyboard::Down),
                                                keyEvent(pressed, sf::Keyboard::Down)};
    ASSERT_NO_FATAL_FAILURE(startDemo());
    replay.pass({keyEvent(pressed, sf::Keyboard::Down)});
    for (int i = 0; i < 200 && !(current() == mog::MenuModule && menu().stage == 6); ++i)
        replay.pass(repeatInTwo);
    ASSERT_EQ(current(), mog::MenuModule);
    replay.pass(repeatInTwo);
    replay.pass(repeatInTwo);
    EXPECT_EQ(menu().selectedItem, mog::Menu::StartItem);

    // This has to come before the release event: while the key still reads as held, a release lets
    // nothing go and the press after it would move nothing.
    downHeld = false;
    replay.release(sf::Keyboard::Down);
    replay.press(sf::Keyboard::Down);
    EXPECT_EQ(menu().selectedItem, mog::Menu::CreditItem) << "a fresh press moves";
}

TEST_F(DemoTest, ItEndsOnTheMenuAfterAMinuteAtItsLevelsEndOrWithNoHealthLeft)
{
    struct Case {
        const char* name;
        // Done to the game before every picture of the demo.
        std::function<void(mog::Ingame&)> eachPass;
        std::function<void(const mog::Ingame&)> check;
    };
    std::int32_t level = 0;
    const Case cases[] = {
        {"a minute of play",
         [](mog::Ingame& game) {
             // Neither won nor lost, however it plays.
             game.eatenCount = 0;
             // Like the eaten count, this is put back before every ten steps, so neither can build
             // up and end the demo before its time.
             game.health = 3;
         },
         [](const mog::Ingame& game) {
             EXPECT_EQ(game.demoSteps, mog::demoLength + 1);
         }},
        {"the level won",
         [](mog::Ingame& game) { game.eatenCount = std::max(game.eatenCount, 10); },
         [&](const mog::Ingame& game) {
             EXPECT_EQ(game.levelIndex, level) << "the next level never begins";
             // Its congratulation stood for its time, then the game faded out.
             EXPECT_EQ(game.levelDoneTimer, mog::demoCelebrationSteps + mog::fadeSteps);
         }},
        {"the last health point lost",
         [](mog::Ingame& game) {
             if (game.health > 1)
                 game.health = 1;
             // The damage waits for step 100, so the loss comes in the middle of play. Asking for
             // exactly 1 keeps it from being dealt again during the fade-out, when health is
             // already 0 or less.
             if (game.demoSteps >= 100 && game.health == 1)
                 game.takeDamage();
         },
         [](const mog::Ingame& game) {
             EXPECT_LE(game.health, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startDemo());
        level = game().levelIndex;
        EXPECT_TRUE(backOnTheMenu([&] { c.eachPass(game()); })) << "never the game-over screen";
        c.check(game());
        ASSERT_TRUE(menuFinished());
    }
}

TEST_F(DemoTest, TheDemosPlayTheFirstFiveLevelsInTurn)
{
    for (std::int32_t level : {0, 1, 2, 3, 4, 0}) {
        ASSERT_NO_FATAL_FAILURE(startDemo());
        EXPECT_EQ(game().levelIndex, level);
        // Cutting a demo short still uses up its turn, unlike calling it off while the menu fades
        // out.
        replay.tap(sf::Keyboard::Space);
        ASSERT_TRUE(backOnTheMenu());
        ASSERT_TRUE(menuFinished());
    }
    // Start after the demos plays the player's own game from the first level.
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(replay.passUntil([&] { return current() == mog::IngameModule; }));
    EXPECT_FALSE(game().demo);
    // The next demo would have played level 1, so level 0 also shows that the player's game does
    // not follow the demos' turn.
    EXPECT_EQ(game().levelIndex, 0);
}

TEST_F(DemoTest, TheMonsterMovesItsBitesSoundAsInPlayAndMMutesThemWithoutEndingTheDemo)
{
    ASSERT_NO_FATAL_FAILURE(startDemo());
    const std::int32_t startX = game().monsterX;
    bool moved = false;
    bool bitten = false;
    // At one step to a pass, 900 passes are the 30 seconds named below. The bite is looked for at
    // one exact timer value, which ten steps to a picture could jump over.
    for (int i = 0; i < 900 && !bitten; ++i) {
        replay.pass();
        moved = moved || game().monsterX != startX;
        bitten = game().biteTimer == mog::biteLength - 1;
    }
    EXPECT_TRUE(moved);
    ASSERT_TRUE(bitten) << "no bite in the demo's first 30 seconds";
    // A reference and not a copy, because the voices below are matched by the buffer's address.
    const sf::SoundBuffer& bite = replay.app.sounds.buffers[static_cast<std::size_t>(mog::Effect::Bite)];
    bool sounding = false;
    for (const sf::Sound& voice : replay.app.sounds.voices)
        sounding = sounding || voice.getBuffer() == &bite;
    EXPECT_TRUE(sounding);

    // M is the window's key, not the player's: it mutes, and the demo plays on.
    replay.tap(sf::Keyboard::M);
    EXPECT_TRUE(replay.app.soundSwitch.muted);
    EXPECT_FALSE(game().leaving);
}

} // namespace
