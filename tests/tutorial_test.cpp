// The hints of the first levels and the demo's captions: each shows while its lesson is
// still to learn and goes once the player has done what it teaches.

#include "IngameFixture.hpp"
#include "game/StreetRules.hpp"

#include <SFML/Graphics/Image.hpp>

namespace {

using namespace mog;
using mog::test::IngameTest;
using Lines = std::vector<std::string>;

const Lines backHoleHint = {"Up: back hole", "climb in to hide"};
const Lines frontHoleHint = {"Down: front hole", "climb in to hide"};
const Lines biteHint = {"In a hole, Space bites", "whoever is right above"};
const Lines missHint = {"Missed! They ran off,", "but they will be back"};
const Lines carsHint = {"Cars hurt on the road.", "Return calls a car"};
const Lines noHint;

constexpr std::int32_t firstCarLevel = 1;
// The monster starts in the back hole 2, over its middle; the front hole 7 lies right of it.
constexpr std::int32_t startX = 167;
constexpr std::int32_t frontHole = 7;
constexpr std::int32_t frontHoleX = 204;
// A hint stands ten seconds, rests twenty, and stands ten more.
constexpr int hintSteps = 300;
constexpr int hintRestSteps = 600;

class TutorialTest : public IngameTest {
protected:
    Lines shown() const { return game->tutorial.lines(*game, app.settingsFile.inForce); }

    // The action's only key, as a settings file would give it.
    void bind(const std::string& actionName, sf::Keyboard::Key key)
    {
        for (std::size_t action = 0; action < actionCount; ++action) {
            if (actions[action].name == actionName)
                app.settingsFile.inForce.keys[action] = {key};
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

TEST_F(TutorialTest, TheHoleHintShowsOutOfAHoleUntilTheMonsterFirstClimbsIntoOne)
{
    startRunning();
    hold(sf::Keyboard::Down, 3);
    ASSERT_FALSE(game->atHole);
    EXPECT_EQ(shown(), backHoleHint);

    hold(sf::Keyboard::Up, 3);
    ASSERT_TRUE(game->atHole);
    EXPECT_NE(shown(), backHoleHint);
    hold(sf::Keyboard::Down, 3);
    EXPECT_EQ(shown(), noHint) << "climbing in was learnt";
}

// Up reaches the back row and Down the front one: the hint names the key of the row whose hole
// the monster stands under, and marks that hole; between holes it says nothing.
TEST_F(TutorialTest, TheHoleHintNamesTheRowOfTheHoleOverheadAndMarksIt)
{
    struct Case {
        const char* where;
        std::int32_t x;
        Lines hint;
        std::int32_t marked;
    };
    const Case cases[] = {
        {"under the back hole 2", startX, backHoleHint, 2},
        {"under the front hole 7", frontHoleX, frontHoleHint, frontHole},
        {"between them", 185, noHint, noHole},
    };
    startRunning();
    game->tutorial.pointerSteps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        placeMonster(c.x, bandTop + 3);
        ASSERT_FALSE(game->atHole);
        EXPECT_EQ(shown(), c.hint);
        EXPECT_EQ(game->tutorial.markedHole(*game), c.marked);
        // The mark's left side, clear of the monster.
        const sf::Image hinted = picture();
        app.settingsFile.inForce.hints = false;
        const sf::Image unhinted = picture();
        app.settingsFile.inForce.hints = true;
        for (std::size_t hole = 0; hole < holeRects.size(); ++hole) {
            const auto x = static_cast<unsigned>(holeRects[hole].left - 1 + game->scrollX);
            const auto y = static_cast<unsigned>(holeRects[hole].top);
            if (x < hinted.getSize().x) {
                EXPECT_EQ(hinted.getPixel(x, y) != unhinted.getPixel(x, y), hole == static_cast<std::size_t>(c.marked))
                    << "hole " << hole;
            }
        }
    }
}

// The hint stands on the half of the street away from the monster: never over it, its lurking
// eyes or its bite. The cars hint shows wherever the monster is.
TEST_F(TutorialTest, TheHintNeverCoversTheMonsterOrItsBite)
{
    struct Case {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        std::int32_t biteTimer;
        sf::Sprite Ingame::*figure;
    };
    const std::int32_t biteTop = biteLength / 2;
    const Case cases[] = {
        {"walking at the band's top", 185, bandTop, 0, &Ingame::monsterSprite},
        {"walking at the band's bottom", 185, bandBottom, 0, &Ingame::monsterSprite},
        {"in a back hole", startX, backHoleRow, 0, &Ingame::backLurkSprite},
        {"biting from a back hole", startX, backHoleRow, biteTop, &Ingame::monsterBackSprite},
        {"in a front hole", frontHoleX, frontHoleRow, 0, &Ingame::frontLurkSprite},
        {"biting from a front hole", frontHoleX, frontHoleRow, biteTop, &Ingame::monsterFrontSprite},
    };
    startRunning(firstCarLevel);
    game->tutorial.pointerSteps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeMonster(c.x, c.y);
        game->biteTimer = c.biteTimer;
        ASSERT_EQ(shown(), carsHint);
        const sf::Image hinted = picture();
        const sf::FloatRect figure = ((*game).*c.figure).getGlobalBounds();
        app.settingsFile.inForce.hints = false;
        const sf::Image unhinted = picture();
        app.settingsFile.inForce.hints = true;
        int firstRow = -1;
        int lastRow = -1;
        for (unsigned y = 0; y < hinted.getSize().y; ++y) {
            for (unsigned x = 0; x < hinted.getSize().x; ++x) {
                if (hinted.getPixel(x, y) != unhinted.getPixel(x, y)) {
                    firstRow = firstRow < 0 ? static_cast<int>(y) : firstRow;
                    lastRow = static_cast<int>(y);
                }
            }
        }
        ASSERT_GE(firstRow, 0) << "no hint drawn";
        const bool overlaps = firstRow < figure.top + figure.height && figure.top <= lastRow;
        EXPECT_FALSE(overlaps) << "hint on rows " << firstRow << " to " << lastRow << ", figure from row " << figure.top
                               << " down " << figure.height;
    }
}

// A hint not heeded gives way after ten seconds and comes back once, twenty seconds later.
TEST_F(TutorialTest, AHintNotHeededGoesAfterItsTimeAndComesBackOnce)
{
    startRunning(firstCarLevel);
    std::vector<std::pair<int, int>> stands;
    for (int step = 0; step < 4 * (hintSteps + hintRestSteps); ++step) {
        if (shown() == carsHint) {
            if (stands.empty() || stands.back().first + stands.back().second != step)
                stands.emplace_back(step, 0);
            ++stands.back().second;
        }
        update();
    }
    ASSERT_TRUE(game->atHole);
    EXPECT_FALSE(game->tutorial.learnt.cars);
    EXPECT_EQ(stands, (std::vector<std::pair<int, int>>{{0, hintSteps}, {hintSteps + hintRestSteps, hintSteps}}));
}

// The objective has the first seconds of a level to itself, and the hearts show over it.
TEST_F(TutorialTest, TheFirstHintWaitsForTheObjectiveToTypeAwayAndTheHeartsShowOverIt)
{
    skipFadeIn();
    ASSERT_FALSE(game->floatingTexts.empty());
    const FloatingText& objective = game->floatingTexts.front();
    ASSERT_EQ(objective.text.rfind("Objective:", 0), 0u);
    update(static_cast<int>(objective.text.size()));
    ASSERT_EQ(objective.shownChars, static_cast<std::int32_t>(objective.text.size()));

    // Where the hearts' image is solid, the picture shows it as without the objective.
    const sf::Image withObjective = picture();
    const std::list<FloatingText> messages = game->floatingTexts;
    game->floatingTexts.clear();
    const sf::Image withoutObjective = picture();
    game->floatingTexts = messages;
    const sf::Image hearts = game->textures[lifebarTexture].copyToImage();
    const sf::IntRect row = game->lifebarSprite.getTextureRect();
    int solid = 0;
    for (int y = 0; y < row.height; ++y) {
        for (int x = 0; x < row.width; ++x) {
            if (hearts.getPixel(static_cast<unsigned>(row.left + x), static_cast<unsigned>(row.top + y)).a != 255)
                continue;
            ++solid;
            const auto canvasX = static_cast<unsigned>(lifebarPosition.x) + static_cast<unsigned>(x);
            const auto canvasY = static_cast<unsigned>(lifebarPosition.y) + static_cast<unsigned>(y);
            ASSERT_EQ(withObjective.getPixel(canvasX, canvasY), withoutObjective.getPixel(canvasX, canvasY))
                << "the objective over the hearts at " << canvasX << "," << canvasY;
        }
    }
    ASSERT_GT(solid, 0);

    const FloatingText& typed = game->floatingTexts.front();
    while (typed.lifetime > 0) {
        ASSERT_EQ(shown(), noHint) << "with " << typed.lifetime << " steps of the objective left";
        update();
    }
    EXPECT_EQ(shown(), biteHint);
}

// "You" marks the monster in its hole for two seconds after each level's fade-in, and goes as
// soon as the monster leaves the hole.
TEST_F(TutorialTest, TheMonsterIsPointedOutAfterEachFadeInWhileItWaitsInItsHole)
{
    const auto pointing = [this] {
        return game->tutorial.pointing(*game);
    };
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(pointing()) << "under the fade-in";
        skipFadeIn();
        EXPECT_TRUE(pointing());
        update(59);
        EXPECT_TRUE(pointing());
        update();
        EXPECT_FALSE(pointing());
        game->advanceLevel();
    }
    skipFadeIn();
    hold(sf::Keyboard::Down, 3);
    hold(sf::Keyboard::Up, 3);
    ASSERT_TRUE(game->atHole);
    EXPECT_FALSE(pointing()) << "it left its hole";

    game->startDemo(0);
    skipFadeIn();
    EXPECT_FALSE(pointing()) << "in a demo";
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
    hold(sf::Keyboard::Down, 3);
    ASSERT_EQ(shown(), backHoleHint);
    const sf::Image hinted = picture();
    app.settingsFile.inForce.classic = true;
    const sf::Image classic = picture();
    app.settingsFile.inForce.classic = false;
    app.settingsFile.inForce.hints = false;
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
    EXPECT_EQ(hints[1], (Lines{"Backslash: back hole", "climb in to hide"}));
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
