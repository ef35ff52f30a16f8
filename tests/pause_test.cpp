// Pause, focus and held keys in the whole game as it ships, driven through the real loop with
// a fake clock and scripted window events.

#include "PadEvent.hpp"
#include "Replay.hpp"
#include "game/Ingame.hpp"
#include "save/PadButtons.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using mog::GamepadMapper;
using mog::test::keyEvent;
using mog::test::padButton;
using mog::test::padConnection;
using mog::test::padMoved;
using mog::test::pressed;
using mog::test::released;
using mog::test::Replay;
using mog::test::windowEvent;

// Everything a game step moves or counts, as one comparable text.
std::string snapshot(const mog::Ingame& game)
{
    std::ostringstream out;
    out << game.monsterX << ',' << game.monsterY << ',' << game.walkCounter << ',' << game.scrollX << ','
        << game.biteTimer << ',' << game.health << ',' << game.hurtTimer << ',' << game.levelDoneTimer << ','
        << game.eatenCount << ',' << game.fadeIn << ',' << game.levelIndex << ',' << game.atHole << ';';
    for (const auto* street : {&game.passersBy, &game.cars}) {
        for (const mog::StreetActor& actor : *street)
            out << actor.x << '/' << actor.speed << '/' << actor.walkPhase << ' ';
        out << ';';
    }
    for (const mog::FloatingText& message : game.floatingTexts)
        out << message.text << '/' << message.lifetime << '/' << message.shownChars << ' ';
    return out.str();
}

// The first value rand() gives after seeding it with seed; leaves it seeded so.
int firstDrawAfter(unsigned seed)
{
    std::srand(seed);
    const int first = std::rand();
    std::srand(seed);
    return first;
}

class PauseTest : public ::testing::Test {
protected:
    Replay replay;

    void SetUp() override
    {
        ASSERT_TRUE(replay.start());
        replay.runUntil(30);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(replay.passUntil([&] { return current() == mog::MenuModule && menu().stage == 6; }));
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(replay.passUntil([&] { return current() == mog::IngameModule && game().fadeIn == 0; }));
        // Some traffic and messages on the street.
        replay.runUntil(replay.steps + 150);
    }

    std::int32_t current() const { return replay.app.currentModule; }
    mog::Menu& menu() { return static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]); }
    mog::Ingame& game() { return static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]); }
    sf::SoundSource::Status theme() { return menu().themeMusic.getStatus(); }

    // Passes with the same events each, as a held key's auto-repeat sends them.
    void passes(int count, const std::vector<sf::Event>& events = {})
    {
        for (int i = 0; i < count; ++i)
            replay.pass(events);
    }
};

TEST_F(PauseTest, PausedNothingMovesAndNothingRandomIsDrawn)
{
    ASSERT_FALSE(game().passersBy.empty());
    ASSERT_EQ(theme(), sf::SoundSource::Playing);
    replay.tap(sf::Keyboard::P);
    ASSERT_TRUE(game().paused);
    EXPECT_TRUE(game().frozen());
    EXPECT_EQ(theme(), sf::SoundSource::Paused);
    const std::string before = snapshot(game());
    const sf::Image picture = replay.picture();

    const int nextDraw = firstDrawAfter(7);
    passes(1,
           {keyEvent(pressed, sf::Keyboard::Left),
            keyEvent(pressed, sf::Keyboard::Space),
            keyEvent(pressed, sf::Keyboard::Return)});
    passes(90, {keyEvent(pressed, sf::Keyboard::Left)});
    EXPECT_EQ(std::rand(), nextDraw) << "no random number is drawn while paused";
    EXPECT_EQ(snapshot(game()), before);
    const sf::Image later = replay.picture();
    EXPECT_TRUE(std::equal(picture.getPixelsPtr(), picture.getPixelsPtr() + 167 * 92 * 4, later.getPixelsPtr()))
        << "the paused picture holds still";

    // P again: the theme and the street go on, with Left still held.
    passes(1, {keyEvent(released, sf::Keyboard::P), keyEvent(pressed, sf::Keyboard::P)});
    EXPECT_FALSE(game().paused);
    EXPECT_EQ(theme(), sf::SoundSource::Playing);
    passes(30);
    EXPECT_NE(snapshot(game()), before);
    EXPECT_TRUE(game().keyLeft);
}

TEST_F(PauseTest, AHeldPTogglesOnlyOnce)
{
    passes(20, {keyEvent(pressed, sf::Keyboard::P)});
    EXPECT_TRUE(game().paused);
    replay.release(sf::Keyboard::P);
    passes(20, {keyEvent(pressed, sf::Keyboard::P)});
    EXPECT_FALSE(game().paused);
}

TEST_F(PauseTest, ALostFocusPausesUntilP)
{
    replay.pass({windowEvent(sf::Event::LostFocus)});
    EXPECT_TRUE(game().paused);
    const std::string before = snapshot(game());
    replay.pass({windowEvent(sf::Event::GainedFocus)});
    passes(60);
    EXPECT_TRUE(game().paused) << "back in focus, the game waits for P";
    EXPECT_EQ(snapshot(game()), before);
    replay.tap(sf::Keyboard::P);
    EXPECT_FALSE(game().paused);

    // Away and back within one pass: still a loss of focus.
    replay.pass({windowEvent(sf::Event::LostFocus), windowEvent(sf::Event::GainedFocus)});
    EXPECT_TRUE(game().paused);
}

TEST_F(PauseTest, AKeyLetGoInAnotherWindowDoesNotKeepTheMonsterWalking)
{
    replay.press(sf::Keyboard::Left);
    ASSERT_TRUE(game().keyLeft);
    // The release goes to the other window; the game never hears it.
    replay.pass({windowEvent(sf::Event::LostFocus)});
    replay.pass({windowEvent(sf::Event::GainedFocus)});
    replay.tap(sf::Keyboard::P);
    EXPECT_FALSE(game().keyLeft);
    const std::int32_t x = game().monsterX;
    passes(30);
    EXPECT_EQ(game().monsterX, x);
}

TEST_F(PauseTest, APadPulledOutLetsGoOfWhatItHolds)
{
    replay.pass({padMoved(sf::Joystick::X, -100.f)});
    ASSERT_TRUE(game().keyLeft);
    replay.pass({padConnection(false)});
    EXPECT_FALSE(game().keyLeft);

    // Pulled out with its pause button held, it leaves the keyboard's P working.
    replay.pass({padConnection(true), padButton(true, mog::PadButtons::pause)});
    ASSERT_TRUE(game().paused);
    replay.pass({padConnection(false)});
    replay.tap(sf::Keyboard::P);
    EXPECT_FALSE(game().paused);
}

TEST_F(PauseTest, AnEscapeLetGoOfAfterTheFocusCameBackPlaysOn)
{
    // Paused behind a dialog that the player closes with Escape: the key goes down there and
    // comes up here.
    replay.pass({windowEvent(sf::Event::LostFocus)});
    replay.pass({windowEvent(sf::Event::GainedFocus), keyEvent(released, sf::Keyboard::Escape)});
    passes(30);
    EXPECT_EQ(current(), mog::IngameModule);
    EXPECT_FALSE(game().leaving);

    // An Escape that goes down here, even in the next level's fade-in, counts when let go of.
    replay.tap(sf::Keyboard::P);
    game().eatenCount = mog::levelTable[0].eatTarget;
    ASSERT_TRUE(replay.passUntil([&] { return game().levelIndex == 1; }, 300));
    ASSERT_NE(game().fadeIn, 0);
    replay.press(sf::Keyboard::Escape);
    ASSERT_TRUE(replay.passUntil([&] { return game().fadeIn == 0; }, 20));
    EXPECT_FALSE(game().leaving);
    replay.release(sf::Keyboard::Escape);
    EXPECT_TRUE(game().leaving);
}

TEST_F(PauseTest, AStickHeldIntoTheNextLevelWalksSoonAfterItsFadeIn)
{
    // The stick leans from before the level's end, or from the middle of the next one's fade-in.
    for (const bool leanFirst : {true, false}) {
        SCOPED_TRACE(leanFirst ? "held through the change of level" : "pushed during the fade-in");
        const std::int32_t level = game().levelIndex;
        if (leanFirst)
            replay.pass({padMoved(sf::Joystick::X, 100.f)});
        game().eatenCount = mog::levelTable[static_cast<std::size_t>(level)].eatTarget;
        ASSERT_TRUE(replay.passUntil([&] { return game().levelIndex == level + 1 && game().fadeIn <= 5; }, 300));
        if (!leanFirst)
            replay.pass({padMoved(sf::Joystick::X, 100.f)});
        ASSERT_TRUE(replay.passUntil([&] { return game().fadeIn == 0; }, 20));
        const std::int32_t walked = game().walkCounter;
        // Half a second of steps.
        EXPECT_TRUE(replay.passUntil([&] { return game().walkCounter != walked; }, 15));
        replay.pass({padMoved(sf::Joystick::X, 0.f)});
    }
}

TEST_F(PauseTest, EscapeWhilePausedGoesBackToTheMenuWithTheTheme)
{
    replay.tap(sf::Keyboard::P);
    replay.tap(sf::Keyboard::Escape);
    ASSERT_TRUE(replay.passUntil([&] { return current() == mog::MenuModule; }, 20));
    EXPECT_EQ(theme(), sf::SoundSource::Playing);
}

TEST_F(PauseTest, EscapeHeldFromPlayIntoTheMenuDoesNotQuit)
{
    replay.press(sf::Keyboard::Escape);
    // About two seconds of the key's auto-repeat, well past the menu's fades.
    passes(60, {keyEvent(pressed, sf::Keyboard::Escape)});
    EXPECT_TRUE(replay.running);
    EXPECT_EQ(current(), mog::MenuModule);
    replay.release(sf::Keyboard::Escape);
    ASSERT_TRUE(replay.passUntil([&] { return menu().fadeIn == 0; }, 20));
    replay.press(sf::Keyboard::Escape);
    passes(10);
    EXPECT_FALSE(replay.running) << "a fresh press on the menu quits";
}

TEST_F(PauseTest, EscapeInTheLastStepsOfACompletedLevelReachesTheMenu)
{
    game().eatenCount = mog::levelTable[0].eatTarget;
    ASSERT_TRUE(replay.passUntil([&] { return game().levelDoneTimer == mog::levelDoneSteps - 4; }, 300));
    replay.tap(sf::Keyboard::Escape);
    ASSERT_TRUE(replay.passUntil([&] { return current() != mog::IngameModule; }, 20));
    EXPECT_EQ(current(), mog::MenuModule);
}

} // namespace
