/*
 * Tests the game-over screen step by step: its timing from entry to the switch to the menu, the
 * pixels it draws, and the lines it makes from records and settings. The fixture installs a real
 * screen and makes it current; a test then steps it or sets its fields, and compares states or
 * pictures. Entering the screen restarts its timers and makes the result lines anew, so the
 * records and the look must be set before that, while the menu countdown is worked out whenever it
 * is asked for.
 */
#include "ScreenFixture.hpp"
#include "game/Tables.hpp"
#include "gfx/BitmapText.hpp"
#include "screens/GameOver.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mog::test;
using mog::GameOver;
using mog::glyphWidth;

class GameOverTest : public ScreenTest {
protected:
    GameOver* gameOver = nullptr;

    void SetUp() override
    {
        ScreenTest::SetUp();
        gameOver = &install<GameOver>(mog::GameOverModule);
        // A successful init() also enters the screen, so the tests start at full fade-in. The log
        // is cleared afterwards to hold only what a test itself causes.
        ASSERT_TRUE(gameOver->init(app));
        app.currentModule = mog::GameOverModule;
        log.clear();
    }

    // What the screen is doing, in one comparable line.
    std::string state() const
    {
        // fadeStep is shown only while leaving, so a number left over from an earlier visit cannot
        // make two like visits differ.
        return "fadeIn " + std::to_string(gameOver->fadeIn) + ", showTimer " + std::to_string(gameOver->showTimer) +
            ", leaving " + std::to_string(gameOver->leaving) + ", fadeStep " +
            (gameOver->leaving ? std::to_string(gameOver->fadeStep) : "-") + ", screen " +
            std::to_string(app.currentModule);
    }

    // Runs a visit of the screen from enter(); keys are pressed before every step.
    std::vector<std::string> course(const std::vector<sf::Event>& keysEachStep)
    {
        // The state on entry goes in first, so states[n] is the state after step n, 219 in all.
        std::vector<std::string> states{state()};
        for (int n = 1; n <= 218; ++n) {
            for (const sf::Event& key : keysEachStep)
                gameOver->handleEvent(key);
            step();
            states.push_back(state());
        }
        return states;
    }
};

TEST_F(GameOverTest, EveryVisitRuns218StepsFromEnterToTheMenu)
{
    struct Checkpoint {
        int step;
        const char* state;
    };
    // Nine steps fade in, 200 show the line with showTimer counting from step 10, and nine fade
    // out, the last of them switching from screen 3 to screen 1: 9 + 200 + 9 = 218.
    const Checkpoint checkpoints[] = {
        {0, "fadeIn 9, showTimer 0, leaving 0, fadeStep -, screen 3"},
        {1, "fadeIn 8, showTimer 0, leaving 0, fadeStep -, screen 3"},
        {9, "fadeIn 0, showTimer 0, leaving 0, fadeStep -, screen 3"},
        {10, "fadeIn 0, showTimer 1, leaving 0, fadeStep -, screen 3"},
        {209, "fadeIn 0, showTimer 200, leaving 0, fadeStep -, screen 3"},
        {210, "fadeIn 0, showTimer 201, leaving 1, fadeStep 1, screen 3"},
        {211, "fadeIn 0, showTimer 202, leaving 1, fadeStep 2, screen 3"},
        {217, "fadeIn 0, showTimer 208, leaving 1, fadeStep 8, screen 3"},
        {218, "fadeIn 0, showTimer 209, leaving 1, fadeStep 9, screen 1"},
    };
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        const std::vector<std::string> states = course({});
        for (const Checkpoint& c : checkpoints)
            EXPECT_EQ(states[c.step], c.state) << "after step " << c.step;
        EXPECT_EQ(log, std::vector<std::string>{"1:enter"}) << "the menu is entered once, on the switching step";
        // Losing again shows the screen again, just like the first time.
        log.clear();
        // The first visit leaves showTimer at 209 and leaving set, and enter() has to undo both
        // for the second to match. The current screen, by now the menu, is set back by hand.
        gameOver->enter();
        app.currentModule = mog::GameOverModule;
    }
}

TEST_F(GameOverTest, KeysChangeNothing)
{
    const std::vector<std::string> untouched = course({});
    gameOver->enter();
    app.currentModule = mog::GameOverModule;
    log.clear();
    using K = sf::Keyboard;
    const std::vector<sf::Event> keys = {keyEvent(pressed, K::Return),
                                         keyEvent(pressed, K::Escape),
                                         keyEvent(pressed, K::Space),
                                         keyEvent(released, K::Return)};
    // All 219 states are compared, so a key that shortened the wait or held up a timer at any step
    // would show.
    EXPECT_EQ(course(keys), untouched);
}

TEST_F(GameOverTest, TheLineStandsAt38And42InWhiteOnBlack)
{
    step(9);
    const sf::Image image = picture();
    // The test font fills each printable cell, so every glyph is a 5 by 7 white block.
    const std::string text = "-= Game oveR =-";
    for (unsigned i = 0; i < text.size(); ++i) {
        // Glyphs are 5 wide with one column between, so they stand 6 apart: the last of the 15
        // starts at 38 + 84 = 122 and ends at 126.
        const unsigned left = 38 + 6 * i;
        const sf::Color ink = text[i] == ' ' ? sf::Color::Black : sf::Color::White;
        SCOPED_TRACE("glyph " + std::to_string(i));
        EXPECT_EQ(image.getPixel(left, 42), ink);
        EXPECT_EQ(image.getPixel(left + 4, 48), ink);
        EXPECT_EQ(image.getPixel(left + 5, 45), sf::Color::Black) << "one column between glyphs";
    }
    EXPECT_EQ(image.getPixel(37, 42), sf::Color::Black);
    EXPECT_EQ(image.getPixel(126, 42), sf::Color::White) << "the last glyph ends at 126";
    for (unsigned x = 0; x < 167; ++x) {
        EXPECT_EQ(image.getPixel(x, 41), sf::Color::Black);
        EXPECT_EQ(image.getPixel(x, 49), sf::Color::Black);
    }
}

TEST_F(GameOverTest, FadesCoverTheLine)
{
    // Over the first glyph, a solid block from (38, 42) to (42, 48), inside the cells at
    // x 35 and 40 of the row at y 42.
    auto expectFadeOverFirstGlyph = [this](int level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const sf::Image image = picture();
        for (int y = 42; y <= 48; ++y)
            for (int x = 38; x <= 42; ++x)
                EXPECT_EQ(image.getPixel(x, y), fadeCovers(x, y, level, 1) ? sf::Color::Black : sf::Color::White)
                    << x << "," << y;
    };
    // Each picture is taken before its step, from level 9 on entry down to 1; the ninth step
    // leaves the line bare.
    for (int level = 9; level >= 1; --level) {
        expectFadeOverFirstGlyph(level);
        step();
    }
    expectFadeOverFirstGlyph(0);
    step(200);
    // This stops at 8, since the ninth step makes the menu current and this screen is no longer
    // the one shown.
    for (int level = 1; level <= 8; ++level) {
        step();
        expectFadeOverFirstGlyph(level);
    }
}

TEST_F(GameOverTest, TheFadeOutLandsOnAFreshMenu)
{
    mog::Menu& menu = install<mog::Menu>(mog::MenuModule);
    ASSERT_TRUE(menu.init(app));
    // These are values of a menu in use, each unlike that of a fresh one, so the checks pass only
    // if the menu is entered again.
    menu.stage = 6;
    menu.fadeIn = 0;
    menu.selectedItem = 2;
    step(218);
    EXPECT_EQ(app.currentModule, mog::MenuModule);
    EXPECT_EQ(menu.stage, 0);
    EXPECT_EQ(menu.fadeIn, 9);
    EXPECT_EQ(menu.selectedItem, 0);
}

TEST_F(GameOverTest, AMissingFontFailsStartUp)
{
    res.remove("font.png");
    ErrorCapture quiet;
    GameOver& fresh = install<GameOver>(mog::GameOverModule);
    EXPECT_FALSE(fresh.init(app));
    EXPECT_EQ(fresh.fadeIn, 0) << "enter() is not reached";
}

TEST(GameOverResources, TheGamesOwnFontLoads)
{
    // The game's own font is found from the source folder, not the test font the fixture's screens
    // load.
    WorkingDirectory inSource(GUTTERBITE_SOURCE_DIR);
    mog::Application app;
    ASSERT_TRUE(app.canvas.create(mog::canvasPixelsWide, mog::canvasPixelsHigh));
    GameOver gameOver;
    EXPECT_TRUE(gameOver.init(app));
}

// Deaf to every key, the screen says on its last line when the menu comes, in whole seconds at
// the speed the game runs, while it waits; the classic look says nothing.
TEST_F(GameOverTest, TheLastLineSaysWhenTheMenuComes)
{
    struct Case {
        std::int32_t speed;
        std::int32_t showTimer;
        const char* prompt;
    };
    // The countdown runs to the step that begins the fade-out, at showTimer 201, and rounds up. At
    // 30 steps a second, 31 steps left at 170 give 2 and 30 left at 171 give 1; at half speed, 201
    // steps at 15 a second give 14.
    const Case cases[] = {
        {100, 0, "Menu in 7"},
        {100, 170, "Menu in 2"},
        {100, 171, "Menu in 1"},
        {100, 200, "Menu in 1"}, // the last step before the fade-out
        {50, 0, "Menu in 14"},
    };
    for (const Case& c : cases) {
        app.settingsFile.inForce.speed = c.speed;
        gameOver->showTimer = c.showTimer;
        EXPECT_EQ(gameOver->menuPrompt(), c.prompt) << c.speed << "% at " << c.showTimer;
    }

    app.settingsFile.inForce.speed = 100;
    gameOver->enter();
    const auto inkOnTheLastLine = [&] {
        const sf::Image image = picture();
        int ink = 0;
        for (unsigned y = 84; y < 91; ++y) {
            for (unsigned x = 0; x < 167; ++x)
                ink += image.getPixel(x, y) == sf::Color::White;
        }
        return ink;
    };
    step(9);
    EXPECT_EQ(inkOnTheLastLine(), 7 * glyphWidth * 7) << "seven glyphs of the test font: Menu in N";
    // The look is read as the picture is drawn, so the line goes without a step or a new entry.
    app.settingsFile.inForce.classic = true;
    EXPECT_EQ(inkOnTheLastLine(), 0);
}

// The longest result lines there can be, a run at the last level with the most eaten that
// counts, still fit the canvas.
TEST_F(GameOverTest, TheLongestResultLinesFitTheCanvas)
{
    const auto lastLevel = static_cast<std::int32_t>(mog::levelTable.size());
    ScratchFolder records;
    app.records.file.path = records.root / "records";
    app.records.startRun();
    app.records.reachLevel(lastLevel);
    app.records.run->eaten = mog::maxEatenCounted;
    app.records.endRun();
    // A second run, one short of the first, leaves the first as the best, so bestLine spells out
    // its figures and does not announce a new best.
    app.records.startRun();
    app.records.reachLevel(lastLevel);
    app.records.run->eaten = mog::maxEatenCounted - 1;
    app.records.endRun();
    gameOver->enter();
    for (const std::string& line : {gameOver->resultLine, gameOver->bestLine}) {
        EXPECT_NE(line, "");
        EXPECT_LE(mog::textWidth(gameOver->fontSprite, line), static_cast<int>(mog::canvasPixelsWide)) << line;
    }
    EXPECT_EQ(gameOver->bestLine, "Best: level 11, 99999 eaten");
}

// A run of five or nine hearts is compared only with runs of as many: the new look says so,
// the best run going on the line under the hearts; three hearts, or the classic look, read
// as they always have.
TEST_F(GameOverTest, TheResultNamesTheHeartsOfARunWithMoreThanThree)
{
    struct Case {
        std::int32_t hearts;
        bool classic;
        // True when an earlier run with as many hearts, at level 2 with 7 eaten, stands above the
        // run shown.
        bool beaten;
        const char* best;
        const char* bestRun;
    };
    const Case cases[] = {
        {5, false, false, "New best with 5 hearts!", ""},
        {9, false, true, "Best with 9 hearts:", "level 2, 7 eaten"},
        {3, false, true, "Best: level 2, 7 eaten", ""},
        {3, false, false, "New best!", ""},
        {5, true, true, "Best: level 2, 7 eaten", ""},
        {5, true, false, "New best!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hearts) + " hearts" + (c.classic ? ", classic" : "") +
                     (c.beaten ? ", beaten" : ""));
        ScratchFolder records;
        // Each case needs fresh records, or the best run of one would count in the next. This
        // replaces the file's path too, so the path is set afterwards.
        app.records = mog::Records();
        app.records.file.path = records.root / "records";
        app.settingsFile.inForce.classic = c.classic;
        if (c.beaten) {
            app.records.startRun(c.hearts);
            app.records.reachLevel(2);
            app.records.run->eaten = 7;
            app.records.endRun();
        }
        app.records.startRun(c.hearts);
        app.records.run->eaten = 3;
        app.records.endRun();
        gameOver->enter();
        EXPECT_EQ(gameOver->resultLine, "Level 1, 3 eaten");
        EXPECT_EQ(gameOver->bestLine, c.best);
        // The case after the one with nine hearts expects this empty again, so enter() must not
        // leave the old line standing.
        EXPECT_EQ(gameOver->bestRunLine, c.bestRun);
    }
}

} // namespace
