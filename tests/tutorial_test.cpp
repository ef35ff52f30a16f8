// The hints of the first levels and the demo's captions: each shows while its lesson is
// still to learn and goes once the player has done what it teaches.

#include "IngameFixture.hpp"
#include "game/StreetRules.hpp"

#include <SFML/Graphics/Image.hpp>

namespace {

using namespace mog;
using mog::test::IngameTest;
using Lines = std::vector<std::string>;

const Lines hideHint = {"Under a hole, press", "Up/Down to hide"};
const Lines biteHint = {"In a hole, Space bites", "whoever is right above"};
const Lines missHint = {"Missed! They ran off,", "but they will be back"};
const Lines carsHint = {"Cars hurt on the road.", "Return calls a car"};
const Lines noHint;

constexpr std::int32_t firstCarLevel = 1;
// The monster starts in the back hole 2, over its middle.
constexpr std::int32_t startX = 167;

class TutorialTest : public IngameTest {
protected:
    Lines shown() const { return game->tutorial.lines(*game, app.settings); }

    // The action's only key, as a settings file would give it.
    void bind(const std::string& actionName, sf::Keyboard::Key key)
    {
        for (std::size_t action = 0; action < actionCount; ++action) {
            if (actions[action].name == actionName)
                app.settings.keys[action] = {key};
        }
    }

    // Holds the key down for the given steps.
    void hold(sf::Keyboard::Key key, int steps)
    {
        press(key);
        update(steps);
        release(key);
    }

    // A bite from the hole the monster is in, to its end.
    void biteThrough()
    {
        press(sf::Keyboard::Space);
        release(sf::Keyboard::Space);
        update(biteLength);
        ASSERT_EQ(game->biteTimer, 0);
    }

    sf::Image picture()
    {
        app.canvas.clear(sf::Color::Black);
        game->draw(app.canvas);
        app.canvas.display();
        return app.canvas.getTexture().copyToImage();
    }
};

TEST_F(TutorialTest, TheHideHintShowsOutOfAHoleUntilTheMonsterFirstClimbsIntoOne)
{
    startRunning();
    hold(sf::Keyboard::Down, 3);
    ASSERT_FALSE(game->atHole);
    EXPECT_EQ(shown(), hideHint);

    hold(sf::Keyboard::Up, 3);
    ASSERT_TRUE(game->atHole);
    EXPECT_NE(shown(), hideHint);
    hold(sf::Keyboard::Down, 3);
    EXPECT_EQ(shown(), noHint) << "climbing in was learnt";
}

TEST_F(TutorialTest, TheBiteHintShowsInAHoleUntilTheFirstBiteAndNamesTheBoundKey)
{
    bind("bite", sf::Keyboard::X);
    startRunning();
    ASSERT_TRUE(game->atHole);
    EXPECT_EQ(shown(), (Lines{"In a hole, X bites", "whoever is right above"}));

    biteThrough();
    EXPECT_EQ(shown(), noHint);
}

TEST_F(TutorialTest, AMissedBiteThatScaresPassersByTellsForAFewSecondsThatTheyWillBeBack)
{
    struct Case {
        const char* what;
        double passerByX;
        Lines after;
    };
    const Case cases[] = {
        {"one walks up and flees", startX - 40, missHint},
        {"one over the hole is caught", startX, noHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->enter();
        startRunning();
        addPasserBy(c.passerByX, backSidewalk, 1);
        biteThrough();
        EXPECT_EQ(shown(), c.after);
        update(200);
        EXPECT_EQ(shown(), noHint);
    }
}

TEST_F(TutorialTest, TheCarsHintShowsOnTheFirstLevelWithCarsUntilTheRoadIsCrossedOrACarCalled)
{
    // Crossing on the first level, where no car drives, teaches nothing about cars.
    startRunning();
    hold(sf::Keyboard::Down, bandBottom - backHoleRow);
    ASSERT_GT(game->monsterY, frontRowsBelow);
    game->advanceLevel();
    startRunning(firstCarLevel);
    EXPECT_EQ(shown(), carsHint);
    hold(sf::Keyboard::Down, bandBottom - backHoleRow);
    EXPECT_EQ(shown(), noHint);

    game->enter();
    startRunning(firstCarLevel);
    EXPECT_EQ(shown(), carsHint);
    press(sf::Keyboard::Return);
    ASSERT_EQ(game->cars.size(), 1u);
    EXPECT_EQ(shown(), noHint);
}

TEST_F(TutorialTest, WhatWasLearntLastsTheRunAndANewRunIsTaughtAgain)
{
    startRunning();
    biteThrough();
    game->advanceLevel();
    startRunning();
    EXPECT_EQ(shown(), noHint);

    game->enter();
    startRunning();
    EXPECT_EQ(shown(), biteHint);
}

TEST_F(TutorialTest, NoHintIsDrawnWithHintsOffOrTheClassicLook)
{
    startRunning();
    ASSERT_EQ(shown(), biteHint);
    const sf::Image hinted = picture();
    app.settings.classic = true;
    const sf::Image classic = picture();
    app.settings.classic = false;
    app.settings.hints = false;
    const sf::Image unhinted = picture();
    // The hints' rows, under the objective and above the holes; the new look's progress and
    // edges lie elsewhere.
    const auto sameHintRows = [](const sf::Image& a, const sf::Image& b) {
        constexpr std::size_t firstRow = 29;
        constexpr std::size_t lastRow = 45;
        const std::size_t rowBytes = a.getSize().x * 4;
        return std::equal(a.getPixelsPtr() + firstRow * rowBytes,
                          a.getPixelsPtr() + (lastRow + 1) * rowBytes,
                          b.getPixelsPtr() + firstRow * rowBytes);
    };
    EXPECT_FALSE(sameHintRows(hinted, classic));
    EXPECT_TRUE(sameHintRows(unhinted, classic));
}

// A canvas line holds 27 characters: the hints fit with the longest key names bound.
TEST_F(TutorialTest, HintsWithLongKeyNamesStillFitTheirLines)
{
    bind("up", sf::Keyboard::Backslash);
    bind("down", sf::Keyboard::Semicolon);
    bind("bite", sf::Keyboard::Backspace);
    bind("car", sf::Keyboard::Multiply);
    std::vector<Lines> hints;
    startRunning();
    hints.push_back(shown());
    hold(sf::Keyboard::Down, 3);
    hints.push_back(shown());
    game->advanceLevel();
    startRunning(firstCarLevel);
    hints.push_back(shown());
    EXPECT_EQ(hints[1], (Lines{"Under a hole, press", "Backslash/Semicolon to hide"}));
    for (const Lines& hint : hints) {
        ASSERT_EQ(hint.size(), 2u);
        for (const std::string& line : hint)
            EXPECT_LE(line.size(), 27u) << line;
    }
}

// Each time the demo player climbs into a hole or bites, the caption names the key.
TEST_F(TutorialTest, TheDemosCaptionsNameTheKeysAsTheDemoPlayerActs)
{
    game->startDemo(0);
    skipFadeIn();
    int climbs = 0;
    int bites = 0;
    bool wasInHole = game->atHole;
    for (int step = 0; step < demoLength && game->eatenCount < 3; ++step) {
        const bool wasBiting = game->biteTimer != 0;
        update();
        if (game->atHole && !wasInHole) {
            ++climbs;
            EXPECT_EQ(shown(), Lines{game->holeIndex <= lastBackHole ? "Up: hide" : "Down: hide"});
        }
        if (game->biteTimer != 0 && !wasBiting) {
            ++bites;
            EXPECT_EQ(shown(), Lines{"Space: bite"});
        }
        wasInHole = game->atHole;
    }
    EXPECT_GT(climbs, 0);
    EXPECT_GT(bites, 0);
}

} // namespace
