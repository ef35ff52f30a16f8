// A key held down in another window while the game gets the focus back, as when the player
// closes a dialog with Escape: the whole game through the real loop, with a fake clock, a fake
// keyboard and scripted window events.

#include "Replay.hpp"
#include "game/Ingame.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using mog::test::keyEvent;
using mog::test::pressed;
using mog::test::released;
using mog::test::Replay;
using mog::test::windowEvent;

// A held key's auto-repeat comes after half a second, then once a step: a second and a half
// of it is well past anything a screen waits for.
constexpr int repeatPasses = 45;

class KeysHeldAcrossFocus : public ::testing::Test {
protected:
    Replay replay;
    std::set<sf::Keyboard::Key> keysDown;

    void SetUp() override
    {
        replay.app.input.keyIsDown = [this](sf::Keyboard::Key key) {
            return keysDown.count(key) != 0;
        };
        ASSERT_TRUE(replay.start());
        replay.runUntil(30);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(replay.passUntil([&] { return current() == mog::MenuModule && menu().stage == 6; }));
    }

    std::int32_t current() const { return replay.app.currentModule; }
    mog::Menu& menu() { return static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]); }
    mog::Ingame& game() { return static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]); }

    // Escape goes down in another window, the focus comes back while it is held, and its
    // repeats come here until it is let go.
    void escapeHeldIntoTheWindow()
    {
        replay.pass({windowEvent(sf::Event::LostFocus)});
        keysDown.insert(sf::Keyboard::Escape);
        replay.pass({windowEvent(sf::Event::GainedFocus)});
        for (int i = 0; i < repeatPasses; ++i)
            replay.pass({keyEvent(pressed, sf::Keyboard::Escape)});
        keysDown.erase(sf::Keyboard::Escape);
        replay.release(sf::Keyboard::Escape);
        replay.runUntil(replay.steps + 30);
    }
};

TEST_F(KeysHeldAcrossFocus, EscapeFromAnotherWindowDoesNotQuitTheMenu)
{
    escapeHeldIntoTheWindow();
    EXPECT_TRUE(replay.running);
    EXPECT_FALSE(menu().leaving);
    replay.tap(sf::Keyboard::Escape);
    replay.runUntil(replay.steps + 30);
    EXPECT_FALSE(replay.running) << "a fresh press quits";
}

TEST_F(KeysHeldAcrossFocus, EscapeFromAnotherWindowDoesNotLeaveThePausedRun)
{
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(replay.passUntil([&] { return current() == mog::IngameModule && game().fadeIn == 0; }));
    escapeHeldIntoTheWindow();
    EXPECT_EQ(current(), mog::IngameModule);
    EXPECT_FALSE(game().leaving);
    EXPECT_TRUE(game().pauseMenu.open) << "the lost focus paused it";
    replay.tap(sf::Keyboard::Escape);
    EXPECT_TRUE(game().leaving) << "a fresh press leaves";
}

// On a busy machine the game may handle the gain of focus only after the Escape held in from
// another window was let go: the keyboard then shows it up, while its auto-repeats and its
// release still wait behind the gain, read in the same pass. They are not the game's either;
// a tap made since the focus came back, waiting there as well, is.
TEST_F(KeysHeldAcrossFocus, AGainHandledAfterTheKeyWasLetGoStillKnowsItsRepeats)
{
    const auto lateGain = [](sf::Keyboard::Key key, int presses) {
        std::vector<sf::Event> events = {windowEvent(sf::Event::LostFocus), windowEvent(sf::Event::GainedFocus)};
        events.insert(events.end(), static_cast<std::size_t>(presses), keyEvent(pressed, key));
        events.push_back(keyEvent(released, key));
        return events;
    };
    replay.pass(lateGain(sf::Keyboard::Escape, repeatPasses));
    replay.pass(lateGain(sf::Keyboard::Escape, 0));
    replay.runUntil(replay.steps + 30);
    EXPECT_TRUE(replay.running);
    EXPECT_FALSE(menu().leaving);
    replay.pass(lateGain(sf::Keyboard::Down, 1));
    EXPECT_EQ(menu().selectedItem, mog::Menu::CreditItem);
}

// A repeat of the Escape held in from another window, handed on as a release and a new press a
// moment apart: while the keyboard still holds the key, the release does not end its hold.
TEST_F(KeysHeldAcrossFocus, ARepeatTakenForAReleaseAndAPressDoesNotQuitTheMenu)
{
    replay.pass({windowEvent(sf::Event::LostFocus)});
    keysDown.insert(sf::Keyboard::Escape);
    replay.pass({windowEvent(sf::Event::GainedFocus)});
    for (int i = 0; i < 3; ++i)
        replay.pass({keyEvent(released, sf::Keyboard::Escape), keyEvent(pressed, sf::Keyboard::Escape)});
    keysDown.erase(sf::Keyboard::Escape);
    replay.release(sf::Keyboard::Escape);
    replay.runUntil(replay.steps + 30);
    EXPECT_TRUE(replay.running);
    EXPECT_FALSE(menu().leaving);
}

// Escape pressed the moment a dialog closed, read with the gain in one pass: the keyboard shows
// it down, but it went down after the focus came back, and quits as any press does.
TEST_F(KeysHeldAcrossFocus, AKeyPressedJustAfterTheFocusCameBackActs)
{
    replay.pass({windowEvent(sf::Event::LostFocus)});
    keysDown.insert(sf::Keyboard::Escape);
    replay.pass({windowEvent(sf::Event::GainedFocus), keyEvent(pressed, sf::Keyboard::Escape)});
    EXPECT_TRUE(menu().leaving);
}

TEST_F(KeysHeldAcrossFocus, AKeyUpWhenTheFocusCameBackActsAtOnce)
{
    replay.pass({windowEvent(sf::Event::LostFocus)});
    replay.pass({windowEvent(sf::Event::GainedFocus)});
    replay.press(sf::Keyboard::Down);
    EXPECT_EQ(menu().selectedItem, mog::Menu::CreditItem);
}

TEST_F(KeysHeldAcrossFocus, AGainWithNoLossBeforeItLeavesTheGamesOwnKeysHeld)
{
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(replay.passUntil([&] { return current() == mog::IngameModule && game().fadeIn == 0; }));
    keysDown.insert(sf::Keyboard::Left);
    replay.press(sf::Keyboard::Left);
    replay.pass({windowEvent(sf::Event::GainedFocus)});
    keysDown.erase(sf::Keyboard::Left);
    replay.release(sf::Keyboard::Left);
    EXPECT_FALSE(game().keyLeft) << "the release still reaches the game";
}

} // namespace
