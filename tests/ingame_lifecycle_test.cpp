/*
 * Checks how a run starts, moves to the next level and ends. Entering the game resets the run to
 * level 0 with its fade-in, advancing resets the level's state but goes one row on, and Escape or
 * a game over begins a leave that later steps carry out. The log records which modules were
 * entered, while app.currentModule tells which one is active, and the two can differ during a
 * leave. A separate fixture runs init in a scratch folder with one image removed.
 */
#include "IngameFixture.hpp"
#include "ScratchFolder.hpp"
#include "WorkingDirectory.hpp"

#include <filesystem>

namespace {

using namespace mog;
using mog::test::IngameTest;

// A game left half-way through its fade-out and started again plays on: no leave is left over.
TEST_F(IngameTest, EnteringAgainAfterALeaveStartsWithNoLeaveUnderWay)
{
    startRunning();
    press(sf::Keyboard::Escape);
    update(3);
    ASSERT_TRUE(game->leaving);
    game->enter();
    log.clear();
    // These are 9 fade-in steps and 30 more, well past the 9 steps a leave takes, so a leave left
    // over would have switched modules by now.
    update(game->fadeIn + 30);
    EXPECT_FALSE(game->leaving);
    EXPECT_EQ(app.currentModule, IngameModule);
    EXPECT_TRUE(log.empty()) << log.front();
}

// A run takes its hearts from the settings when it starts and keeps them from level to level,
// whatever the options say meanwhile; a demo plays with 3.
TEST_F(IngameTest, ARunKeepsTheHeartsItStartedWith)
{
    app.settingsFile.inForce.hearts = 9;
    game->enter();
    EXPECT_EQ(game->health, 9);
    game->health = 2;
    app.settingsFile.inForce.hearts = 5;
    // health is what the monster has left, hearts what the run gives it at each level start. The
    // settings now say 5, yet advancing refills to 9, because they are read when the run is
    // entered.
    game->advanceLevel();
    EXPECT_EQ(game->hearts, 9);
    EXPECT_EQ(game->health, 9) << "every level starts with all the run's hearts";
    game->enter();
    EXPECT_EQ(game->health, 5) << "the next run";
    game->startDemo(0);
    EXPECT_EQ(game->hearts, 3);
    EXPECT_EQ(game->health, 3);
}

TEST_F(IngameTest, InitSetsUpTheSpritesAndStartsLevelZero)
{
    EXPECT_EQ(game->monsterSprite.getTextureRect(), sf::IntRect(0, 0, 15, 15));
    // Half of the 15 by 15 frame, so the sprite is placed by its centre.
    EXPECT_EQ(game->monsterSprite.getOrigin(), sf::Vector2f(7.5f, 7.5f));
    EXPECT_EQ(game->lifebarSprite.getPosition(), sf::Vector2f(5, 5));
    EXPECT_EQ(game->glyphSprite.getTexture(), &game->textures[fontTexture]);
    EXPECT_EQ(game->backSprite.getTexture(), &game->textures[backTexture]);
    EXPECT_EQ(game->frontLurkSprite.getTexture(), &game->textures[frontLurkTexture]);
    EXPECT_EQ(game->fadeIn, 9);
    EXPECT_EQ(game->levelIndex, 0);
}

TEST_F(IngameTest, EnterRestoresEveryLevelStartValue)
{
    startRunning(7);
    for (int i = 0; i < 3; ++i)
        addPasserBy(50.0 * i, i % 2, 1.5);
    addCar(10, nearLane, 2);
    addCar(300, farLane, -2);
    game->addFloatingText("yum!", 1, 2, 50, true, true);
    game->atHole = false;
    game->holeIndex = 7;
    game->monsterX = 300;
    game->monsterY = 70;
    game->walkCounter = 44;
    game->scrollX = -200;
    game->keyUp = game->keyDown = game->keyLeft = game->keyRight = true;
    game->biteTimer = 12;
    game->health = 1;
    game->hurtTimer = -30;
    game->leaving = true;
    game->nextModule = GameOverModule;
    game->fadeStep = 5;
    game->levelDoneTimer = 100;
    game->eatenCount = 19;

    game->enter();

    EXPECT_TRUE(game->cars.empty());
    EXPECT_TRUE(game->passersBy.empty());
    EXPECT_TRUE(game->floatingTexts.empty());
    EXPECT_TRUE(game->atHole);
    EXPECT_EQ(game->holeIndex, 2);
    EXPECT_EQ(game->monsterX, 167);
    EXPECT_EQ(game->monsterY, 54);
    EXPECT_EQ(game->walkCounter, 0);
    // The monster at 167 then stands at 167 - 84 = 83 on the canvas, the point the camera centres
    // on.
    EXPECT_EQ(game->scrollX, -84);
    EXPECT_FALSE(game->keyUp || game->keyDown || game->keyLeft || game->keyRight);
    EXPECT_EQ(game->biteTimer, 0);
    EXPECT_EQ(game->health, 3);
    EXPECT_EQ(game->hurtTimer, 0);
    EXPECT_FALSE(game->leaving);
    EXPECT_EQ(game->fadeIn, 9);
    EXPECT_EQ(game->levelDoneTimer, 0);
    EXPECT_EQ(game->levelIndex, 0);
    EXPECT_EQ(game->eatenCount, 0);
    // A leave sets these when it begins; entering leaves them be.
    EXPECT_EQ(game->nextModule, GameOverModule);
    EXPECT_EQ(game->fadeStep, 5);
}

TEST_F(IngameTest, AdvanceLevelStartsTheNextRowAfresh)
{
    startRunning(3);
    addPasserBy(100, 0, 1);
    game->health = 1;
    game->eatenCount = 5;
    log.clear();

    game->advanceLevel();

    EXPECT_EQ(game->levelIndex, 4);
    EXPECT_EQ(game->health, 3);
    EXPECT_EQ(game->eatenCount, 0);
    EXPECT_TRUE(game->passersBy.empty());
    EXPECT_TRUE(game->floatingTexts.empty());
    EXPECT_EQ(game->fadeIn, 9);
    EXPECT_EQ(app.currentModule, IngameModule);
    EXPECT_TRUE(log.empty());
}

TEST_F(IngameTest, AdvanceLevelPastTheLastRowReturnsToTheMenuAtOnce)
{
    startRunning(10);
    log.clear();
    // Row 10 is the last, and no fade is played here: the active module changes within the call.
    game->advanceLevel();
    EXPECT_EQ(log, std::vector<std::string>{"1:enter"});
    EXPECT_EQ(app.currentModule, MenuModule);
}

TEST_F(IngameTest, StartGameOverEntersTheGameOverScreenAndBeginsTheLeave)
{
    startRunning();
    log.clear();
    game->startGameOver();
    EXPECT_EQ(log, std::vector<std::string>{"3:enter"});
    EXPECT_TRUE(game->leaving);
    EXPECT_EQ(game->nextModule, GameOverModule);
    EXPECT_EQ(game->fadeStep, 0);
    // The game over screen is already entered, but the game stays active until its fade-out is
    // over.
    EXPECT_EQ(app.currentModule, IngameModule);
}

// Runs a body in a scratch folder holding a copy of the images, less some.
class IngameMissingImageTest : public ::testing::Test {
protected:
    test::ScratchFolder scratch{"gutterbite-missing-image"};
    // Initialised from scratch, so it must stay declared after it.
    std::filesystem::path res = scratch.root / "res";

    // The copy creates res and, without the recursive option, takes the files directly inside the
    // source but not its subfolders.
    void SetUp() override { std::filesystem::copy(std::filesystem::path(GUTTERBITE_SOURCE_DIR) / "res", res); }
};

TEST_F(IngameMissingImageTest, InitStopsAtTheFirstImageThatFails)
{
    std::filesystem::remove(res / "lifebar.png");
    // The images are looked up from the working directory, so the change has to come before init.
    test::WorkingDirectory inScratch(scratch.root);
    Application app;
    Ingame game;
    EXPECT_FALSE(game.init(app));
    EXPECT_EQ(game.app, &app);
    for (std::size_t i = 0; i < lifebarTexture; ++i)
        EXPECT_NE(game.textures[i].getSize().x, 0u) << texturePaths[i];
    EXPECT_EQ(game.textures[lifebarTexture].getSize().x, 0u);
    EXPECT_EQ(game.textures[fontTexture].getSize().x, 0u) << "the font is not tried";
    EXPECT_EQ(game.glyphSprite.getTexture(), nullptr) << "no sprite is set up";
    EXPECT_EQ(game.fadeIn, 0) << "enter does not run";
}

} // namespace
