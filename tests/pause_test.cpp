// Pause, focus and held keys in the whole game as it ships, driven through the real loop with
// a fake clock and scripted window events; the pause's menu, and the paused picture.

#include "PadEvent.hpp"
#include "Replay.hpp"
#include "SoundLog.hpp"
#include "game/Ingame.hpp"
#include "input/PadButtons.hpp"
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
using mog::test::SoundLog;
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
    ASSERT_TRUE(game().pauseMenu.open);
    EXPECT_EQ(replay.app.screens.layers.back(), &game().pauseMenu) << "the pause stands over the game";
    EXPECT_EQ(theme(), sf::SoundSource::Paused);
    const std::string before = snapshot(game());
    const sf::Image picture = replay.picture();

    // Return would take the menu's first item: Up, already there, moves nothing.
    const int nextDraw = firstDrawAfter(7);
    passes(1,
           {keyEvent(pressed, sf::Keyboard::Left),
            keyEvent(pressed, sf::Keyboard::Space),
            keyEvent(pressed, sf::Keyboard::Up)});
    passes(90, {keyEvent(pressed, sf::Keyboard::Left)});
    EXPECT_EQ(std::rand(), nextDraw) << "no random number is drawn while paused";
    EXPECT_EQ(snapshot(game()), before);
    const sf::Image later = replay.picture();
    EXPECT_TRUE(std::equal(picture.getPixelsPtr(), picture.getPixelsPtr() + 167 * 92 * 4, later.getPixelsPtr()))
        << "the paused picture holds still";

    // P again: the theme and the street go on, with Left still held.
    passes(1, {keyEvent(released, sf::Keyboard::P), keyEvent(pressed, sf::Keyboard::P)});
    EXPECT_FALSE(game().pauseMenu.open);
    EXPECT_EQ(theme(), sf::SoundSource::Playing);
    passes(30);
    EXPECT_NE(snapshot(game()), before);
    EXPECT_TRUE(game().keyLeft);
}

TEST_F(PauseTest, AHeldPTogglesOnlyOnce)
{
    passes(20, {keyEvent(pressed, sf::Keyboard::P)});
    EXPECT_TRUE(game().pauseMenu.open);
    replay.release(sf::Keyboard::P);
    passes(20, {keyEvent(pressed, sf::Keyboard::P)});
    EXPECT_FALSE(game().pauseMenu.open);
}

TEST_F(PauseTest, ALostFocusPausesUntilP)
{
    replay.pass({windowEvent(sf::Event::LostFocus)});
    EXPECT_TRUE(game().pauseMenu.open);
    const std::string before = snapshot(game());
    replay.pass({windowEvent(sf::Event::GainedFocus)});
    passes(60);
    EXPECT_TRUE(game().pauseMenu.open) << "back in focus, the game waits for P";
    EXPECT_EQ(snapshot(game()), before);
    replay.tap(sf::Keyboard::P);
    EXPECT_FALSE(game().pauseMenu.open);

    // Away and back within one pass: still a loss of focus.
    replay.pass({windowEvent(sf::Event::LostFocus), windowEvent(sf::Event::GainedFocus)});
    EXPECT_TRUE(game().pauseMenu.open);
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
    ASSERT_TRUE(game().pauseMenu.open);
    replay.pass({padConnection(false)});
    replay.tap(sf::Keyboard::P);
    EXPECT_FALSE(game().pauseMenu.open);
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

// The menu under "Paused", through the same loop.
class PauseMenuTest : public PauseTest {
protected:
    // The sounds asked for, by their index in effectPaths: 0 a move, 1 a choice.
    const std::string moveSound = std::to_string(static_cast<int>(mog::Effect::MenuMove)) + " ";
    const std::string chooseSound = std::to_string(static_cast<int>(mog::Effect::MenuChoose)) + " ";

    bool pictureEquals(const sf::Image& expected)
    {
        const sf::Image picture = replay.picture();
        return std::equal(picture.getPixelsPtr(), picture.getPixelsPtr() + 167 * 92 * 4, expected.getPixelsPtr());
    }
};

TEST_F(PauseMenuTest, EachItemDoesWhatItSays)
{
    struct Case {
        const char* item;
        int downs;
        bool paused;
        bool optionsOpen;
        bool leftHeld;
        bool leaving;
    };
    // Left is held from play into the pause; the options are closed again with Escape, and
    // the run is left last.
    const Case cases[] = {
        {"Play on", 0, false, false, true, false},
        {"Options", 1, true, true, false, false},
        {"Leave the run", 2, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        replay.press(sf::Keyboard::Left);
        replay.tap(sf::Keyboard::P);
        ASSERT_TRUE(game().pauseMenu.open);
        EXPECT_EQ(game().pauseMenu.choice, mog::PauseMenu::PlayOnItem) << "each pause starts on the first item";
        SoundLog sounds(replay.app.sounds);
        for (int i = 0; i < c.downs; ++i)
            replay.tap(sf::Keyboard::Down);
        ASSERT_EQ(mog::pauseItems[static_cast<std::size_t>(game().pauseMenu.choice)], c.item);
        replay.tap(sf::Keyboard::Return);
        std::string expectedSounds;
        for (int i = 0; i < c.downs; ++i)
            expectedSounds += moveSound;
        EXPECT_EQ(sounds.startedSinceLastLook(), expectedSounds + chooseSound);
        EXPECT_EQ(game().pauseMenu.open, c.paused);
        EXPECT_EQ(replay.app.options.open, c.optionsOpen);
        EXPECT_EQ(game().keyLeft, c.leftHeld);
        EXPECT_EQ(game().leaving, c.leaving);
        replay.release(sf::Keyboard::Left);
        if (replay.app.options.open)
            replay.tap(sf::Keyboard::Escape);
        if (game().pauseMenu.open)
            replay.tap(sf::Keyboard::P);
    }
    EXPECT_FALSE(replay.app.records.run) << "the run is over";
    ASSERT_TRUE(replay.app.records.ended);
    ASSERT_TRUE(replay.passUntil([&] { return current() == mog::MenuModule; }, 20));
    EXPECT_EQ(theme(), sf::SoundSource::Playing);
}

// Up and Down stop at the ends, without a sound; the items are "Play on", "Options" and
// "Leave the run", in that order. The paused picture, drawn only now and then, shows each move
// at once.
TEST_F(PauseMenuTest, UpAndDownStopAtTheEnds)
{
    replay.tap(sf::Keyboard::P);
    SoundLog sounds(replay.app.sounds);
    const std::pair<sf::Keyboard::Key, std::int32_t> moves[] = {
        {sf::Keyboard::Up, mog::PauseMenu::PlayOnItem},
        {sf::Keyboard::Down, mog::PauseMenu::OptionsItem},
        {sf::Keyboard::Down, mog::PauseMenu::LeaveItem},
        {sf::Keyboard::Down, mog::PauseMenu::LeaveItem},
        {sf::Keyboard::Up, mog::PauseMenu::OptionsItem},
    };
    std::string expectedSounds;
    std::int32_t choice = game().pauseMenu.choice;
    for (const auto& [key, chosen] : moves) {
        const sf::Image before = replay.picture();
        replay.tap(key);
        EXPECT_EQ(game().pauseMenu.choice, chosen);
        EXPECT_EQ(pictureEquals(before), chosen == choice);
        if (chosen != choice)
            expectedSounds += moveSound;
        choice = chosen;
    }
    EXPECT_EQ(sounds.startedSinceLastLook(), expectedSounds);
    EXPECT_EQ(mog::pauseItems, (std::array<std::string, 3>{"Play on", "Options", "Leave the run"}));
}

TEST_F(PauseMenuTest, AReturnHeldFromPlayChoosesNothingWithItsRepeats)
{
    replay.press(sf::Keyboard::Return);
    passes(5, {keyEvent(pressed, sf::Keyboard::Return)});
    replay.tap(sf::Keyboard::P);
    SoundLog sounds(replay.app.sounds);
    // About two seconds of the key's auto-repeat.
    passes(60, {keyEvent(pressed, sf::Keyboard::Return)});
    EXPECT_TRUE(game().pauseMenu.open);
    replay.release(sf::Keyboard::Return);
    EXPECT_TRUE(game().pauseMenu.open);
    EXPECT_EQ(sounds.startedSinceLastLook(), "");
    replay.press(sf::Keyboard::Return);
    EXPECT_FALSE(game().pauseMenu.open) << "a fresh press plays on";
    EXPECT_EQ(sounds.startedSinceLastLook(), chooseSound);
}

// The Return that chooses "Play on" is that choice and no more: held on, it calls no car, as a
// fresh press does.
TEST_F(PauseMenuTest, TheReturnThatPlaysOnCallsNoCarWithItsRepeats)
{
    // The second level, which has cars to call.
    game().levelIndex = 1;
    const std::string horn = std::to_string(static_cast<int>(mog::Effect::Horn)) + " ";
    replay.tap(sf::Keyboard::P);
    SoundLog sounds(replay.app.sounds);
    replay.press(sf::Keyboard::Return);
    ASSERT_FALSE(game().pauseMenu.open);
    passes(30, {keyEvent(pressed, sf::Keyboard::Return)});
    replay.release(sf::Keyboard::Return);
    EXPECT_EQ(sounds.startedSinceLastLook(), chooseSound);
    replay.press(sf::Keyboard::Return);
    EXPECT_EQ(sounds.startedSinceLastLook(), horn);
}

TEST_F(PauseMenuTest, UpAndDownWhilePausedMoveOnlyTheMenu)
{
    for (const sf::Keyboard::Key key : {sf::Keyboard::Down, sf::Keyboard::Up}) {
        SCOPED_TRACE(key == sf::Keyboard::Down ? "Down" : "Up");
        const std::string before = snapshot(game());
        replay.tap(sf::Keyboard::P);
        // Pressed while paused and held on, with its repeats, after P plays on.
        passes(1, {keyEvent(pressed, key)});
        passes(10, {keyEvent(pressed, key)});
        replay.tap(sf::Keyboard::P);
        ASSERT_FALSE(game().pauseMenu.open);
        EXPECT_FALSE(game().keyUp);
        EXPECT_FALSE(game().keyDown);
        const std::int32_t x = game().monsterX;
        const std::int32_t y = game().monsterY;
        passes(30);
        EXPECT_EQ(game().monsterX, x);
        EXPECT_EQ(game().monsterY, y);
        EXPECT_TRUE(game().atHole);
        replay.release(key);
        EXPECT_NE(snapshot(game()), before) << "the street went on";
    }
}

// Held from play, Up or Down keeps its press for the monster: its repeats move nothing on the
// menu, its release lets go of it, and the monster goes on steering once play goes on.
TEST_F(PauseMenuTest, AnUpOrDownHeldFromPlayLeavesTheMenuAlone)
{
    for (const sf::Keyboard::Key key : {sf::Keyboard::Down, sf::Keyboard::Up}) {
        SCOPED_TRACE(key == sf::Keyboard::Down ? "Down" : "Up");
        bool& held = key == sf::Keyboard::Down ? game().keyDown : game().keyUp;
        replay.press(key);
        ASSERT_TRUE(held);
        replay.tap(sf::Keyboard::P);
        SoundLog sounds(replay.app.sounds);
        passes(30, {keyEvent(pressed, key)});
        EXPECT_EQ(game().pauseMenu.choice, mog::PauseMenu::PlayOnItem);
        EXPECT_EQ(sounds.startedSinceLastLook(), "");
        EXPECT_TRUE(held);
        replay.release(key);
        EXPECT_FALSE(held);
        replay.tap(sf::Keyboard::P);
    }
}

// Wherever the menu stands, P plays on at once and Escape leaves the run; the next pause starts
// on "Play on" again.
TEST_F(PauseMenuTest, PAndEscapeActWhereverTheMenuStands)
{
    replay.tap(sf::Keyboard::P);
    replay.tap(sf::Keyboard::Down);
    replay.tap(sf::Keyboard::P);
    EXPECT_FALSE(game().pauseMenu.open);
    EXPECT_FALSE(replay.app.options.open);
    replay.tap(sf::Keyboard::P);
    EXPECT_EQ(game().pauseMenu.choice, mog::PauseMenu::PlayOnItem);
    replay.tap(sf::Keyboard::Down);
    replay.tap(sf::Keyboard::Escape);
    EXPECT_TRUE(game().leaving);
    EXPECT_FALSE(replay.app.options.open);
    ASSERT_TRUE(replay.passUntil([&] { return current() == mog::MenuModule; }, 20));
}

// The options screen will cover the canvas while the game is paused: each paused picture is
// drawn whole from the street as the pause found it, in either look, and a new pause finds the
// street anew.
TEST_F(PauseMenuTest, ThePausedPictureStandsOnItsOwn)
{
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic look" : "new look");
        replay.app.settingsFile.inForce.classic = classic;
        replay.tap(sf::Keyboard::P);
        const sf::Image paused = replay.picture();
        replay.app.canvas.clear(sf::Color::Red);
        replay.app.canvas.display();
        // The next picture of the pause, drawn only now and then.
        passes(mog::restingPictureSteps);
        EXPECT_TRUE(pictureEquals(paused));

        replay.tap(sf::Keyboard::P);
        passes(30);
        replay.tap(sf::Keyboard::P);
        EXPECT_FALSE(pictureEquals(paused)) << "the street moved on between the pauses";
        replay.tap(sf::Keyboard::P);
    }
}

} // namespace
