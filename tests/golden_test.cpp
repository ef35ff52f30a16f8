// Golden pictures: the whole game replayed from a script, its canvas at chosen moments (and the
// whole window at two, window_*.png, which the browser build's test compares the page with)
// compared pixel for pixel with the pictures in tests/golden/. A change to the drawing, the
// art, the timing or the order of rand() calls shows up here as a failed comparison; the
// picture the game actually drew is then written to a temporary folder named in the message.
//
// After a change to the drawing made on purpose, remake the pictures from the repository
// root, look at them, and commit them:
//
//   GUTTERBITE_UPDATE_GOLDEN=1 ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1920x1200x24" build-test/tests/gutterbite_tests --gtest_filter='Golden*'
//
// (build-test is the folder scripts/test builds in; use your own build folder if it differs.)

#include "Replay.hpp"
#include "ScriptedPlayer.hpp"
#include "game/Ingame.hpp"
#include "game/StreetRules.hpp"
#include "screens/GameOver.hpp"
#include "screens/Intro.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using mog::test::Replay;
using mog::test::ScriptedPlayer;

bool updating()
{
    const char* value = std::getenv("GUTTERBITE_UPDATE_GOLDEN");
    return value != nullptr && std::string(value) == "1";
}

std::filesystem::path goldenFolder()
{
    return std::filesystem::path(GUTTERBITE_SOURCE_DIR) / "tests" / "golden";
}

std::filesystem::path actualFolder()
{
    return std::filesystem::path(::testing::TempDir()) / "gutterbite-golden";
}

// The pictures of the classic look, which draws every screen as the game first drew it.
class GoldenPicture : public ::testing::Test {
protected:
    Replay replay;
    std::string settings = "classic = on\n";

    void SetUp() override
    {
        std::ofstream(replay.app.settingsFile.file.path) << settings;
        ASSERT_TRUE(replay.start()) << "the game did not start";
    }

    mog::Intro& intro() { return static_cast<mog::Intro&>(*replay.app.modules[mog::IntroModule]); }
    mog::Menu& menu() { return static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]); }
    mog::Ingame& game() { return static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]); }
    mog::GameOver& gameOver() { return static_cast<mog::GameOver&>(*replay.app.modules[mog::GameOverModule]); }

    bool passUntil(const std::function<bool()>& condition, int limit = 1000)
    {
        return replay.passUntil(condition, limit);
    }

    // The scripted player hunts until its first catch, and plays a few steps more: the monster
    // is still up and the cry is on the street.
    void huntUntilFirstCatch()
    {
        ScriptedPlayer player(game());
        for (int i = 0; i < 3000 && game().eatenCount == 0 && replay.running; ++i)
            replay.pass(player.act());
        ASSERT_EQ(game().eatenCount, 1) << "no catch after " << replay.steps << " steps";
        for (int i = 0; i < 3; ++i)
            replay.pass(player.act());
    }

    // Return on the splash once it has risen a little, then the menu up to its last stage
    // with the monster come to rest.
    void reachFinishedMenu()
    {
        replay.runUntil(30);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(passUntil([&] { return replay.app.currentModule == mog::MenuModule && menu().stage == 6; }));
        replay.runUntil(replay.steps + 30);
    }

    // "Start" from the finished menu, through both fades.
    void reachGame()
    {
        reachFinishedMenu();
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().fadeIn == 0; }));
    }

    // Lost on purpose a little after "Start", the game-over screen at rest.
    void reachGameOver()
    {
        reachGame();
        replay.runUntil(replay.steps + 40);
        game().startGameOver();
        ASSERT_TRUE(
            passUntil([&] { return replay.app.currentModule == mog::GameOverModule && gameOver().fadeIn == 0; }));
        replay.runUntil(replay.steps + 20);
        ASSERT_EQ(replay.app.currentModule, mog::GameOverModule);
    }

    // Compares the canvas with tests/golden/<name>.png, or writes it there when updating.
    void expectGolden(const std::string& name) { expectGolden(name, replay.picture()); }

    void expectGolden(const std::string& name, const sf::Image& actual)
    {
        const std::filesystem::path golden = goldenFolder() / (name + ".png");
        if (updating()) {
            std::filesystem::create_directories(goldenFolder());
            ASSERT_TRUE(actual.saveToFile(golden.string())) << golden;
            std::printf("wrote %s\n", golden.c_str());
            return;
        }
        sf::Image expected;
        const bool loaded = std::filesystem::exists(golden) && expected.loadFromFile(golden.string());
        std::size_t differing = 0;
        std::string firstDifference;
        if (loaded && expected.getSize() == actual.getSize()) {
            for (unsigned y = 0; y < actual.getSize().y; ++y) {
                for (unsigned x = 0; x < actual.getSize().x; ++x) {
                    if (actual.getPixel(x, y) == expected.getPixel(x, y))
                        continue;
                    if (differing++ == 0)
                        firstDifference = " (the first at " + std::to_string(x) + "," + std::to_string(y) + ")";
                }
            }
            if (differing == 0)
                return;
        }
        std::filesystem::create_directories(actualFolder());
        const std::filesystem::path written = actualFolder() / (name + ".png");
        actual.saveToFile(written.string());
        if (!loaded)
            ADD_FAILURE() << "no golden picture " << golden << "; the game drew " << written
                          << " (GUTTERBITE_UPDATE_GOLDEN=1 makes the golden ones)";
        else if (expected.getSize() != actual.getSize())
            ADD_FAILURE() << name << ": the golden picture is " << expected.getSize().x << "x" << expected.getSize().y
                          << ", the game's " << actual.getSize().x << "x" << actual.getSize().y << "; the game drew "
                          << written;
        else
            ADD_FAILURE() << name << ": " << differing << " of " << actual.getSize().x * actual.getSize().y
                          << " pixels differ from " << golden << firstDifference << "; the game drew " << written;
    }
};

TEST_F(GoldenPicture, SplashRisingAndAtRest)
{
    replay.runUntil(120);
    ASSERT_EQ(intro().phase, mog::Intro::Scrolling);
    expectGolden("splash_rising");

    // The step that finds the picture on the bottom edge, before the fade-out begins.
    ASSERT_TRUE(passUntil([&] { return intro().phase == mog::Intro::Arrived; }));
    EXPECT_FALSE(intro().leaving);
    expectGolden("splash_at_rest");
}

TEST_F(GoldenPicture, MenuBuildingUpAndWithCreditSelected)
{
    replay.runUntil(30);
    replay.tap(sf::Keyboard::Return);
    // The title's trail on its way back up, before the monster and the items.
    ASSERT_TRUE(passUntil(
        [&] { return replay.app.currentModule == mog::MenuModule && menu().stage == 1 && menu().trailEnd <= 60; }));
    expectGolden("menu_building_up");

    ASSERT_TRUE(passUntil([&] { return menu().stage == 6; }));
    replay.runUntil(replay.steps + 30);
    replay.tap(sf::Keyboard::Down);
    ASSERT_EQ(menu().selectedItem, mog::Menu::CreditItem);
    expectGolden("menu_credit_selected");
}

TEST_F(GoldenPicture, GameWithItsObjectiveAndWithABite)
{
    reachGame();
    ASSERT_EQ(game().floatingTexts.size(), 1u);
    const mog::FloatingText& objective = game().floatingTexts.front();
    ASSERT_TRUE(passUntil([&] { return objective.shownChars == static_cast<std::int32_t>(objective.text.size()); }));
    expectGolden("game_objective");

    huntUntilFirstCatch();
    ASSERT_NE(game().biteTimer, 0);
    expectGolden("game_bite");
}

TEST_F(GoldenPicture, DemoWithItsSign)
{
    reachFinishedMenu();
    // Left alone, the menu hands over to a demo of the first level.
    ASSERT_TRUE(passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().fadeIn == 0; }));
    ASSERT_TRUE(game().demo);
    const mog::FloatingText& objective = game().floatingTexts.front();
    ASSERT_TRUE(passUntil([&] { return objective.shownChars == static_cast<std::int32_t>(objective.text.size()); }));
    // The monster on its way to its first catch, the objective still up.
    ASSERT_TRUE(passUntil([&] { return !game().atHole; }));
    replay.runUntil(replay.steps + 20);
    expectGolden("demo_sign");
}

// The game over of a first run, which is the best so far.
TEST_F(GoldenPicture, GameOverWithANewBest)
{
    reachGameOver();
    expectGolden("game_over");
}

// The classic sign while paused: "Paused" and the menu in the framed box.
TEST_F(GoldenPicture, PauseMenu)
{
    reachGame();
    replay.runUntil(replay.steps + 20);
    replay.tap(sf::Keyboard::P);
    ASSERT_TRUE(game().pauseMenu.open);
    expectGolden("pause_menu_classic");
}

// The same game over with a better run in the records file.
class GoldenGameOver : public GoldenPicture {
protected:
    void SetUp() override
    {
        std::ofstream(replay.app.records.file.path) << "gutterbite records 1\nlevel 3 eaten 27 on 2026-12-01 20:15\n";
        GoldenPicture::SetUp();
    }
};

TEST_F(GoldenGameOver, WithAnOlderBest)
{
    reachGameOver();
    expectGolden("game_over_older_best");
}

// The whole window as present() showed it, stripes and all, as a first-time player sees it: no
// settings file. The browser build's end-to-end test looks for these among the page's pictures
// of the splash and the title menu, which the page draws one per step as here.
class GoldenWindow : public GoldenPicture {
protected:
    void SetUp() override { ASSERT_TRUE(replay.start()) << "the game did not start"; }

    // The picture the last pass showed. Painted again calm, the stripes keep the colours that pass
    // drew; it draws random numbers all the same, so it is the last thing a test does.
    sf::Image shownWindow()
    {
        const std::vector<sf::Color> shownStripes = replay.app.presenter.stripeColours;
        replay.app.settingsFile.inForce.calm = true;
        replay.app.paintWindow();
        EXPECT_EQ(replay.app.presenter.stripeColours, shownStripes);
        sf::Texture capture;
        const sf::Vector2u size = replay.app.window.getSize();
        EXPECT_TRUE(capture.create(size.x, size.y));
        capture.update(replay.app.window);
        return capture.copyToImage();
    }
};

// The step the splash comes to rest on the bottom edge, left to itself.
TEST_F(GoldenWindow, Splash)
{
    ASSERT_TRUE(passUntil([&] { return intro().phase == mog::Intro::Arrived; }));
    expectGolden("window_splash", shownWindow());
}

// The title menu a second after it is finished, the splash having run its course.
TEST_F(GoldenWindow, Menu)
{
    ASSERT_TRUE(passUntil([&] { return replay.app.currentModule == mog::MenuModule && menu().stage == 6; }));
    replay.runUntil(replay.steps + 30);
    expectGolden("window_menu", shownWindow());
}

// The pictures of the game's own look: the hints, the monster seen through what covers
// it, the chosen menu item marked, and the demo's sign and captions.
class GoldenLook : public GoldenPicture {
protected:
    // The front hole 7 and its middle, right of the start hole.
    static constexpr std::int32_t frontHole = 7;
    static constexpr std::int32_t frontHoleMiddle = 204;

    GoldenLook() { settings = ""; }

    // Whether a passer-by on the sidewalk is within reach of the monster and, if asked, walks
    // towards it.
    bool passerByNear(std::int32_t sidewalk, double reach, bool walkingTowards)
    {
        const mog::Ingame& street = game();
        return std::any_of(street.passersBy.begin(), street.passersBy.end(), [&](const mog::StreetActor& passerBy) {
            return passerBy.lane == sidewalk && std::abs(passerBy.x - street.monsterX) < reach &&
                (!walkingTowards || mog::walksTowards(passerBy.x, passerBy.speed, street.monsterX));
        });
    }
};

// The first seconds of the first level: the monster pointed out, and the objective typed
// out under the hearts.
TEST_F(GoldenLook, TheMonsterPointedOutUnderTheObjective)
{
    reachGame();
    replay.runUntil(replay.steps + 30);
    ASSERT_TRUE(game().tutorial.pointing(game()));
    expectGolden("pointer_and_objective");
}

// The bite hint over the front sidewalk, away from the back hole the monster waits in; out of
// it, under the back hole, the hint names Up and marks the hole.
TEST_F(GoldenLook, HintsToBiteInTheFirstHoleAndToHideOutOfIt)
{
    reachGame();
    ASSERT_TRUE(passUntil([&] { return !game().objectiveUp(); }));
    expectGolden("hint_bite");

    replay.press(sf::Keyboard::Down);
    replay.runUntil(replay.steps + 10);
    replay.release(sf::Keyboard::Down);
    ASSERT_FALSE(game().atHole);
    expectGolden("hint_hide");
}

TEST_F(GoldenLook, HintAfterABiteThatMissed)
{
    reachGame();
    ASSERT_TRUE(passUntil([&] { return !game().objectiveUp(); }));
    // A passer-by walks up to the hole, still short of its middle, and runs from the bite.
    ASSERT_TRUE(passUntil([&] { return passerByNear(mog::backSidewalk, 30, true); }, 3000));
    replay.tap(sf::Keyboard::Space);
    ASSERT_TRUE(passUntil([&] { return game().biteTimer == 0; }));
    replay.runUntil(replay.steps + 10);
    ASSERT_EQ(game().eatenCount, 0);
    ASSERT_GT(game().tutorial.missSteps, 0);
    expectGolden("hint_miss");
}

TEST_F(GoldenLook, HintAboutCarsOnTheFirstLevelWithCars)
{
    reachGame();
    game().advanceLevel();
    ASSERT_TRUE(passUntil([&] { return !game().objectiveUp(); }));
    expectGolden("hint_cars");

    // A bite from the back hole: the hint stands over the front sidewalk, clear of it.
    replay.tap(sf::Keyboard::Space);
    replay.runUntil(replay.steps + mog::biteLength / 2);
    ASSERT_NE(game().biteTimer, 0);
    expectGolden("hint_cars_over_a_bite");
}

TEST_F(GoldenLook, TheMonsterInAFrontHoleShowsItsEyesOverAPasserBy)
{
    reachGame();
    replay.press(sf::Keyboard::Down);
    replay.press(sf::Keyboard::Right);
    ASSERT_TRUE(passUntil([&] { return game().monsterX >= frontHoleMiddle; }));
    replay.release(sf::Keyboard::Right);
    replay.release(sf::Keyboard::Down);
    ASSERT_TRUE(game().atHole);
    ASSERT_EQ(game().holeIndex, frontHole);
    ASSERT_TRUE(passUntil([&] { return passerByNear(mog::frontSidewalk, 3, false); }, 3000));
    expectGolden("monster_behind_passer_by");
}

TEST_F(GoldenLook, TheMonsterWalkingUnderTheNearLayerShowsThroughIt)
{
    reachGame();
    replay.press(sf::Keyboard::Down);
    ASSERT_TRUE(passUntil([&] { return game().monsterY == mog::bandBottom; }));
    replay.release(sf::Keyboard::Down);
    ASSERT_FALSE(game().atHole);
    expectGolden("monster_under_near_layer");
}

TEST_F(GoldenLook, MenuWithTheChosenItemMarked)
{
    reachFinishedMenu();
    replay.tap(sf::Keyboard::Down);
    expectGolden("menu_credit_marked");
}

// The options over the darkened title menu, with a line of the settings file the game could
// not use told on the first line and marked in the menu's hint; the controls list scrolled to
// its last line, and waiting for a key.
class GoldenOptions : public GoldenLook {
protected:
    GoldenOptions() { settings = "speed = 33\nkey.left = A\n"; }

    void tapTimes(sf::Keyboard::Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            replay.tap(key);
    }
};

TEST_F(GoldenOptions, OverTheMenuWithTheControlsList)
{
    reachFinishedMenu();
    expectGolden("menu_options_hint_marked");
    replay.tap(sf::Keyboard::P);
    tapTimes(sf::Keyboard::Down, mog::Options::SpeedLine);
    expectGolden("options_screen");

    tapTimes(sf::Keyboard::Down, mog::Options::ControlsLine - mog::Options::SpeedLine);
    replay.tap(sf::Keyboard::Return);
    tapTimes(sf::Keyboard::Down, mog::Options::resetLine);
    ASSERT_EQ(replay.app.options.firstControlShown, 1);
    expectGolden("controls_list_scrolled");

    tapTimes(sf::Keyboard::Up, mog::Options::resetLine - 6);
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(replay.app.options.capturing);
    expectGolden("controls_waiting_for_a_key");

    // Pause takes bite's key, and bite moves to pause's.
    replay.tap(sf::Keyboard::Space);
    ASSERT_EQ(replay.app.options.moved, "Action bite: now P");
    expectGolden("controls_key_moved");
}

// Nine hearts, three of them lost, fit the top left corner on a level whose progress, with
// its wanted kind, is among the widest.
class GoldenNineHearts : public GoldenLook {
protected:
    GoldenNineHearts() { settings = "hearts = 9\n"; }
};

TEST_F(GoldenNineHearts, ClearOfTheProgress)
{
    reachGame();
    while (game().levelIndex < 9)
        game().advanceLevel();
    ASSERT_TRUE(passUntil([&] { return game().fadeIn == 0 && !game().floatingTexts.empty(); }));
    // The objective, which covers the bar for its first seconds, gone.
    game().floatingTexts.clear();
    game().health = 6;
    game().eatenCount = 9;
    replay.pass();
    expectGolden("nine_hearts");
}

TEST_F(GoldenLook, DemoWithItsSignAndACaption)
{
    reachFinishedMenu();
    ASSERT_TRUE(passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().fadeIn == 0; }));
    ASSERT_TRUE(game().demo);
    // The demo player's first climb into a hole, with the objective still up.
    ASSERT_TRUE(passUntil([&] { return !game().atHole; }));
    ASSERT_TRUE(passUntil([&] { return game().atHole; }));
    replay.runUntil(replay.steps + 5);
    expectGolden("demo_caption");
}

// The keys the player bound, named on the pause sign and in the objective.
class GoldenBoundKeys : public GoldenPicture {
protected:
    void SetUp() override { }

    // Starts the game with these settings and pauses it with its pause key once the objective
    // is up.
    void pauseWith(const std::string& settings, sf::Keyboard::Key pauseKey)
    {
        std::ofstream(replay.app.settingsFile.file.path) << settings;
        ASSERT_TRUE(replay.start()) << "the game did not start";
        reachGame();
        const mog::FloatingText& objective = game().floatingTexts.front();
        ASSERT_TRUE(
            passUntil([&] { return objective.shownChars == static_cast<std::int32_t>(objective.text.size()); }));
        replay.tap(pauseKey);
        ASSERT_TRUE(game().pauseMenu.open);
    }
};

TEST_F(GoldenBoundKeys, PauseSignWithTheBoundKey)
{
    pauseWith("key.pause = Q\n", sf::Keyboard::Q);
    expectGolden("pause_sign_bound_key");
}

TEST_F(GoldenBoundKeys, LongKeyNamesFitTheSignAndTheObjective)
{
    pauseWith("key.pause = RControl\nkey.left = A\nkey.right = D\nkey.up = W\nkey.down = S\nkey.bite = Semicolon\n",
              sf::Keyboard::RControl);
    expectGolden("pause_sign_long_key_names");
}

// On the level with the most lines, keys with names this long would push the menu off the
// canvas: their group gives way, and the objective and the menu stand whole.
TEST_F(GoldenBoundKeys, TheKeysGiveWayToTheMenu)
{
    std::ofstream(replay.app.settingsFile.file.path)
        << "key.up = Numpad8\nkey.down = Backslash\nkey.bite = Semicolon\nhints = off\n";
    ASSERT_TRUE(replay.start()) << "the game did not start";
    reachGame();
    for (int level = 0; level < 3; ++level)
        game().advanceLevel();
    ASSERT_TRUE(passUntil([&] { return game().fadeIn == 0; }));
    replay.runUntil(replay.steps + 20);
    replay.tap(sf::Keyboard::P);
    replay.tap(sf::Keyboard::Backslash);
    replay.tap(sf::Keyboard::Backslash);
    ASSERT_EQ(game().pauseMenu.choice, mog::PauseMenu::LeaveItem);
    expectGolden("pause_menu_without_keys");
}

// The pictures of the look the game has by default, without hints, which teach only the first
// levels.
class GoldenNewLook : public GoldenPicture {
protected:
    GoldenNewLook() { settings = "hints = off\n"; }

    // The third level, which wants only green shirt guys, at its start.
    void reachOneKindLevel()
    {
        reachGame();
        game().advanceLevel();
        game().advanceLevel();
        ASSERT_EQ(game().level().requiredKind, 0);
        ASSERT_TRUE(passUntil([&] { return game().fadeIn == 0; }));
    }
};

// The level, the count out of the target and the wanted kind in the top right corner, after
// the first catch, with the cry and the remark edged in black.
TEST_F(GoldenNewLook, ProgressOnAOneKindLevel)
{
    reachOneKindLevel();
    huntUntilFirstCatch();
    expectGolden("new_look_progress");
}

// The health bar with one heart left: the two empty ones outlined against the night sky.
TEST_F(GoldenNewLook, EmptyHeartsOutlined)
{
    reachGame();
    game().health = 1;
    replay.runUntil(replay.steps + 2);
    expectGolden("new_look_empty_hearts");
}

// The game over says on its last line when the menu comes.
TEST_F(GoldenNewLook, GameOverSaysWhenTheMenuComes)
{
    reachGameOver();
    expectGolden("new_look_game_over");
}

// Paused, the objective stands in the middle with the keys, for as long as the pause lasts.
TEST_F(GoldenNewLook, ObjectiveWhilePaused)
{
    reachOneKindLevel();
    replay.runUntil(replay.steps + 20);
    replay.tap(sf::Keyboard::P);
    ASSERT_TRUE(game().pauseMenu.open);
    replay.runUntil(replay.steps + 600);
    ASSERT_TRUE(game().pauseMenu.open);
    expectGolden("new_look_paused_objective");
}

// The level with the most lines, one kind and cars: the groups close up to hold the menu, here
// with its second item chosen.
TEST_F(GoldenNewLook, PauseMenuWithOptionsChosen)
{
    reachGame();
    for (int level = 0; level < 3; ++level)
        game().advanceLevel();
    ASSERT_NE(game().level().requiredKind, mog::anyKind);
    ASSERT_NE(game().level().carSpeed, 0);
    ASSERT_TRUE(passUntil([&] { return game().fadeIn == 0; }));
    replay.runUntil(replay.steps + 20);
    replay.tap(sf::Keyboard::P);
    replay.tap(sf::Keyboard::Down);
    ASSERT_EQ(game().pauseMenu.choice, mog::PauseMenu::OptionsItem);
    expectGolden("pause_menu_options_chosen");
}

} // namespace
