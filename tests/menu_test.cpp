/*
 * Steps a menu screen through its build-up, choice and fade-out and compares its state, the drawn
 * picture and the log of entered modules with worked-out values. The fixture installs a freshly
 * initialised menu for each of its tests, and the tests then advance it by an exact number of
 * steps, so nearly every expectation depends on the step count. Tests of random colours seed
 * std::rand, take the expected draws themselves, then seed again with the same number before
 * drawing. A last test leaves the fixture aside and loads the game's real resources from the
 * source directory.
 */
#include "ScreenFixture.hpp"
#include "gfx/Palette.hpp"
#include "screens/Intro.hpp"
#include "screens/Menu.hpp"
#include "shell/ResourceManifest.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace mog::test;
using mog::Menu;

// Steps from enter() until every item is on screen and every key works.
constexpr int stepsToRest = 97;

// Every test starts at step 0 of the build-up, with the fade-in at 9, because init() has already
// entered the menu.
class MenuTest : public ScreenTest {
protected:
    // Points at the menu installed last. A test that installs another must set this again, because
    // the tests and TearDown() go through it.
    Menu* menu = nullptr;

    void SetUp() override
    {
        // The base set-up has to come first, as init() below works on its app.
        ScreenTest::SetUp();
        // Assigned before the assertion, so that TearDown() has a menu to stop even if init()
        // fails.
        menu = &install<Menu>(mog::MenuModule);
        ASSERT_TRUE(menu->init(app));
        app.currentModule = mog::MenuModule;
        // Drops whatever the set-up logged, so a test sees only the modules entered by its own
        // actions.
        log.clear();
    }

    // Several tests end with the theme still playing.
    void TearDown() override { menu->themeMusic.stop(); }
};

// From step 10 the trail's end gains 5 a step: -14 + 21 * 5 = 91 after step 30. After peaking at
// 96 it falls back by 2 a step to 4, which opens stage 2. Then the monster moves left one pixel a
// step, from 167 down to 137, and one step later the trail's start begins to climb towards 3.
// Stages 3 to 6 follow on consecutive steps, while the monster is still moving.
TEST_F(MenuTest, TheBuildUpReachesStageSixOnThe97thStep)
{
    struct Checkpoint {
        int step;
        int stage;
        int trailEnd;
        int trailStart;
        float monsterX;
    };
    const Checkpoint checkpoints[] = {
        {0, 0, -14, -14, 167},
        {9, 0, -14, -14, 167},
        {10, 0, -9, -14, 167},
        {30, 0, 91, -14, 167},
        {31, 1, 96, -14, 167},
        {32, 1, 94, -14, 167},
        {76, 1, 6, -14, 167},
        {77, 2, 4, -14, 166},
        {78, 2, 4, -13, 165},
        {93, 2, 4, 2, 150},
        {94, 3, 4, 3, 149},
        {95, 4, 4, 3, 148},
        {96, 5, 4, 3, 147},
        {97, 6, 4, 3, 146},
        {106, 6, 4, 3, 137},
        {300, 6, 4, 3, 137},
    };
    // Checkpoints hold steps counted from enter(), so only the difference is stepped each time.
    // The table must therefore stay in ascending order.
    int done = 0;
    for (const Checkpoint& c : checkpoints) {
        step(c.step - done);
        done = c.step;
        SCOPED_TRACE("after step " + std::to_string(c.step));
        EXPECT_EQ(menu->stage, c.stage);
        EXPECT_EQ(menu->trailEnd, c.trailEnd);
        EXPECT_EQ(menu->trailStart, c.trailStart);
        // The sprite's position is its top left corner, so subtracting the height keeps its lower
        // edge on row 92.
        EXPECT_EQ(menu->menuMonsterSprite.getPosition(), sf::Vector2f(c.monsterX, 92 - monsterHeight));
        // The fade-in loses one level a step and stays at 0 from step 9 on, for example 0 at step
        // 10 and not -1.
        EXPECT_EQ(menu->fadeIn, std::max(0, 9 - c.step));
    }
    EXPECT_EQ(app.currentModule, mog::MenuModule);
}

TEST_F(MenuTest, KeysFollowTheFadesAndTheStages)
{
    // One run of the menu: steps to take, keys to send, and the state they should leave.
    // nextModule is compared only where leaving is true, so the 0 in the other rows is a filler.
    struct Case {
        const char* name;
        int stepsFirst;
        std::vector<sf::Event> keys;
        bool leaving;
        int nextModule;
        int selectedItem;
        std::vector<std::string> entered;
    };
    using K = sf::Keyboard;
    // Escape works as soon as the fade-in reaches 0, after nine steps, while Return and the arrows
    // wait for stage 6. One step earlier, at 96, all three items are already drawn but these keys
    // still do nothing. The selection stops at both ends instead of wrapping: three presses of
    // Down give 2, not 0.
    const Case cases[] = {
        {"escape during the fade-in", 8, {keyEvent(pressed, K::Escape)}, false, 0, 0, {}},
        {"escape once the fade-in is over", 9, {keyEvent(pressed, K::Escape)}, true, mog::Quit, 0, {}},
        {"return and arrows before the items are all out",
         stepsToRest - 1,
         {keyEvent(pressed, K::Down), keyEvent(pressed, K::Return), keyEvent(pressed, K::Up)},
         false,
         0,
         0,
         {}},
        {"up on Start", stepsToRest, {keyEvent(pressed, K::Up)}, false, 0, 0, {}},
        {"down past Exit",
         stepsToRest,
         {keyEvent(pressed, K::Down), keyEvent(pressed, K::Down), keyEvent(pressed, K::Down)},
         false,
         0,
         2,
         {}},
        {"up from Exit",
         stepsToRest,
         {keyEvent(pressed, K::Down), keyEvent(pressed, K::Down), keyEvent(pressed, K::Up)},
         false,
         0,
         1,
         {}},
        {"key releases", stepsToRest, {keyEvent(released, K::Return), keyEvent(released, K::Escape)}, false, 0, 0, {}},
        {"other keys",
         stepsToRest,
         {keyEvent(pressed, K::Space), keyEvent(pressed, K::Left), keyEvent(pressed, K::Right)},
         false,
         0,
         0,
         {}},
        {"return on Start", stepsToRest, {keyEvent(pressed, K::Return)}, true, mog::IngameModule, 0, {"2:enter"}},
        {"return on Credit",
         stepsToRest,
         {keyEvent(pressed, K::Down), keyEvent(pressed, K::Return)},
         true,
         mog::IntroModule,
         1,
         {"0:enter"}},
        {"return on Exit",
         stepsToRest,
         {keyEvent(pressed, K::Down), keyEvent(pressed, K::Down), keyEvent(pressed, K::Return)},
         true,
         mog::Quit,
         2,
         {}},
        {"keys after the choice",
         stepsToRest,
         {keyEvent(pressed, K::Down),
          keyEvent(pressed, K::Return),
          keyEvent(pressed, K::Up),
          keyEvent(pressed, K::Return),
          keyEvent(pressed, K::Escape)},
         true,
         mog::IntroModule,
         1,
         {"0:enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the same menu over for each case, clearing the selection and the fade-out that
        // the case before it left behind.
        menu->enter();
        app.currentModule = mog::MenuModule;
        step(c.stepsFirst);
        // Cleared after the steps and before the keys, so that whatever is logged next comes from
        // the key presses.
        log.clear();
        for (const sf::Event& key : c.keys)
            menu->handleEvent(key);
        EXPECT_EQ(menu->leaving, c.leaving);
        EXPECT_EQ(menu->selectedItem, c.selectedItem);
        EXPECT_EQ(log, c.entered) << "the target is entered at the key press";
        // With no fade-out running there is no switch to wait for.
        if (!c.leaving)
            continue;
        EXPECT_EQ(menu->nextModule, c.nextModule);
        EXPECT_EQ(menu->fadeStep, 0);
        // Eight steps must leave the menu current; together with the single step below they make
        // up the nine of the fade-out.
        step(8);
        EXPECT_EQ(app.currentModule, mog::MenuModule);
        step();
        EXPECT_EQ(app.currentModule, c.nextModule) << "the ninth step of the fade-out switches";
        EXPECT_EQ(log, c.entered) << "and enters nothing more";
    }
}

// The keys come at fade step 5 and the remaining 4 steps complete the nine. A fade restarted by
// either key would still be at 4 by then, and a Return that got through would have changed the
// target and logged an entry.
TEST_F(MenuTest, AKeyDuringTheFadeOutNeitherRestartsNorRedirectsIt)
{
    step(stepsToRest);
    press(sf::Keyboard::Escape);
    step(5);
    press(sf::Keyboard::Escape);
    press(sf::Keyboard::Return);
    EXPECT_EQ(menu->fadeStep, 5);
    EXPECT_EQ(menu->nextModule, mog::Quit);
    EXPECT_TRUE(log.empty());
    step(4);
    EXPECT_EQ(app.currentModule, mog::Quit);
}

// After nine steps the fade-in has just reached 0 and the theme is still stopped; the tenth step
// starts it.
TEST_F(MenuTest, TheThemeStartsAfterTheFadeInAndLoops)
{
    EXPECT_TRUE(menu->themeMusic.getLoop());
    step(9);
    EXPECT_EQ(menu->themeMusic.getStatus(), sf::SoundSource::Stopped);
    step();
    EXPECT_EQ(menu->themeMusic.getStatus(), sf::SoundSource::Playing);
}

TEST_F(MenuTest, StartKeepsTheThemeGoingAndComingBackDoesNotRestartIt)
{
    step(stepsToRest);
    press(sf::Keyboard::Return);
    step(9);
    ASSERT_EQ(app.currentModule, mog::IngameModule);
    EXPECT_EQ(menu->themeMusic.getStatus(), sf::SoundSource::Playing);
    // Moved on in the tune rather than waited for: a restart would bring it back to 0.
    menu->themeMusic.setPlayingOffset(sf::seconds(1));
    menu->enter();
    // Set by hand, since calling enter() directly does not make the menu the current module.
    app.currentModule = mog::MenuModule;
    // Runs well past the tenth step, where a stopped theme would be started.
    step(40);
    EXPECT_EQ(menu->themeMusic.getStatus(), sf::SoundSource::Playing);
    EXPECT_GE(menu->themeMusic.getPlayingOffset().asMilliseconds(), 1000) << "the theme was started over";
}

TEST_F(MenuTest, CreditStopsTheThemeAndReplaysTheSplashFromItsStart)
{
    // A real splash screen is needed here, because the test looks at its position and phase and
    // lets it hand control back.
    mog::Intro& intro = install<mog::Intro>(mog::IntroModule);
    ASSERT_TRUE(intro.init(app));
    // The splash is put into a half-finished, departing state, so that the reset done by entering
    // it becomes visible.
    intro.splashY = 10;
    intro.phase = mog::Intro::Departing;
    intro.leaving = true;

    step(stepsToRest);
    menu->themeMusic.setPlayingOffset(sf::seconds(1)); // so that a start from the beginning shows
    press(sf::Keyboard::Down);
    press(sf::Keyboard::Return);
    EXPECT_EQ(menu->themeMusic.getStatus(), sf::SoundSource::Stopped) << "at the key press";
    EXPECT_EQ(intro.splashY, 138) << "the splash is reset at the key press";
    EXPECT_EQ(intro.phase, mog::Intro::Scrolling);
    EXPECT_FALSE(intro.leaving);

    step(9);
    ASSERT_EQ(app.currentModule, mog::IntroModule);
    EXPECT_EQ(intro.splashY, 138) << "the splash does not move while the menu fades out";
    step();
    EXPECT_EQ(intro.splashY, 137);

    // The splash runs its course and hands back to a menu that starts afresh, theme included.
    step(255);
    // The menu has been entered again but not yet stepped, hence the full fade-in of 9.
    ASSERT_EQ(app.currentModule, mog::MenuModule);
    EXPECT_EQ(menu->stage, 0);
    EXPECT_EQ(menu->selectedItem, 0);
    EXPECT_EQ(menu->fadeIn, 9);
    intro.jingle.stop();
    step(10);
    EXPECT_EQ(menu->themeMusic.getStatus(), sf::SoundSource::Playing);
    // The theme was moved to 1 second before the choice, so resuming it would read at least 1000
    // here, not a value under 200.
    EXPECT_LT(menu->themeMusic.getPlayingOffset().asMilliseconds(), 200) << "from its beginning";
}

TEST_F(MenuTest, ItemsStandOnTheirBasePointsWithABlackEdgeAndAFlickeringOneWhenSelected)
{
    struct Item {
        int x, y;
    };
    // Items are 15 rows apart, yet the point sampled 15 rows below one does not hit the next,
    // which starts further right. Below the first item that is (5, 61), while the second begins at
    // x 10 with its edge at 9.
    const Item items[] = {{5, 46}, {10, 61}, {20, 76}};
    step(stepsToRest);
    for (int selected = 0; selected < 3; ++selected) {
        SCOPED_TRACE("selected item " + std::to_string(selected));
        menu->selectedItem = selected;
        // At rest the trail is one black copy, so the selected edge takes the first draws.
        std::srand(1);
        // Works out the colour from the first draw after the seed. Seeding again below makes the
        // picture repeat that same draw.
        const sf::Color flicker = mog::palette[std::rand() % 16];
        std::srand(1);
        const sf::Image image = picture();
        for (int i = 0; i < 3; ++i) {
            const auto x = static_cast<unsigned>(items[i].x);
            const auto y = static_cast<unsigned>(items[i].y);
            SCOPED_TRACE("item " + std::to_string(i));
            EXPECT_EQ(image.getPixel(x, y), sf::Color::White) << "base point";
            EXPECT_EQ(image.getPixel(x + 9, y + 13), sf::Color::White) << "a 10 by 14 glyph";
            EXPECT_EQ(image.getPixel(x + 10, y), sf::Color::Black) << "edge on the right";
            EXPECT_EQ(image.getPixel(x, y + 14), sf::Color::Black) << "edge below";
            EXPECT_EQ(image.getPixel(x - 1, y - 1), i == selected ? flicker : sf::Color::Black) << "upper-left edge";
            EXPECT_EQ(image.getPixel(x - 2, y), streetColour);
            EXPECT_EQ(image.getPixel(x, y + 15), streetColour);
        }
    }
}

TEST_F(MenuTest, ItemsAppearOnePerStage)
{
    const unsigned itemX[] = {5, 10, 20};
    const unsigned itemY[] = {46, 61, 76};
    // Leaves the menu at step 93, in stage 2, with no item out. Each of the next three steps
    // brings one stage and one item, so the last picture is taken in stage 5.
    step(stepsToRest - 4);
    for (int shown = 0; shown <= 3; ++shown) {
        SCOPED_TRACE("stage " + std::to_string(menu->stage));
        const sf::Image image = picture();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(image.getPixel(itemX[i], itemY[i]), i < shown ? sf::Color::White : streetColour) << "item " << i;
        step();
    }
}

TEST_F(MenuTest, TheTitleTrailsColouredCopiesBehindABlackAndAWhiteOne)
{
    // Eleven steps of 5 have passed since step 9, so the end is at -14 + 55 = 41. The coloured
    // copies fill -14 to 39, which makes 54, with the black one at 40 and the white one at 41.
    step(20); // stage 0: trailEnd 41, copies from -14
    std::srand(1);
    std::vector<sf::Color> draws;
    // Ten letters in each of 54 copies take one draw apiece, including those above or left of the
    // canvas. The copy at 0 is the fifteenth, so its first letter has draw 10 * 14 = 140.
    for (int i = 0; i < 10 * 54; ++i)
        draws.push_back(mog::palette[std::rand() % 16]);
    std::srand(1);
    const sf::Image image = picture();
    // The left column of each copy's first glyph shows below the copy in front of it.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(image.getPixel(i, i + 5), draws[10 * (i + 14)]) << "copy at " << i;
    EXPECT_EQ(image.getPixel(40, 45), sf::Color::Black);
    EXPECT_EQ(image.getPixel(41, 41), sf::Color::White);
    // Letters advance 12 pixels, so an eleventh would begin at this point.
    EXPECT_EQ(image.getPixel(41 + 12 * 10, 41), streetColour) << "ten letters";

    // At rest the trail runs from 3 to 4, which leaves only the black copy under the white one.
    step(stepsToRest - 20);
    const sf::Image atRest = picture();
    EXPECT_EQ(atRest.getPixel(4, 4), sf::Color::White);
    EXPECT_EQ(atRest.getPixel(3, 3), sf::Color::Black);
    EXPECT_EQ(atRest.getPixel(2, 2), streetColour);
}

// Calm, large fields of colour must not flash: each copy keeps a colour of its own, taken in
// turn from the palette past black and white, while the same random colours are drawn.
TEST_F(MenuTest, CalmEachOfTheTitlesCopiesHoldsItsOwnColourWithTheSameDraws)
{
    step(20); // as above: ten draws for each of 54 copies, the first at -14
    app.flashes.calm = true;
    // Returns the 541st number after a seed, then seeds again. If the picture makes exactly 540
    // draws, the next std::rand() has to give that number.
    auto drawAfterAPicture = [](unsigned seed) {
        std::srand(seed);
        for (int i = 0; i < 10 * 54; ++i)
            std::rand();
        const int after = std::rand();
        std::srand(seed);
        return after;
    };
    auto copiesHoldTheirColours = [](const sf::Image& image) {
        for (int i = 0; i < 40; ++i) {
            // Copies are counted from the one at -14. The copy at 0 has index 14 and gets entry 2
            // + 14 % 14 = 2, the one at 13 gets entry 15, and the next starts over at 2.
            if (image.getPixel(i, i + 5) != mog::palette[2 + (i + 14) % 14])
                return false;
        }
        return true;
    };
    const int afterFirst = drawAfterAPicture(1);
    EXPECT_TRUE(copiesHoldTheirColours(picture()));
    EXPECT_EQ(std::rand(), afterFirst) << "one draw per glyph, calm or not";
    // New seeds change every random draw and the flash state moves on, yet the colours must stay
    // as they were.
    for (unsigned seed = 2; seed < 30; ++seed) {
        app.flashes.step();
        drawAfterAPicture(seed);
        EXPECT_TRUE(copiesHoldTheirColours(picture())) << "after " << seed - 1 << " steps";
    }
}

TEST_F(MenuTest, AnArrowAfterTheChosenItemMarksItExceptInTheClassicLook)
{
    // Each item's place and the width of its text at twice the font's size.
    struct Item {
        int x, y, width;
    };
    const Item items[] = {{5, 46, 60}, {10, 61, 72}, {20, 76, 48}};
    step(stepsToRest);
    // Counts white pixels in a box of 10 by 14 that starts 4 pixels after the text, for the first
    // item x 69 to 78. The gap keeps out the text's flickering edge, which can itself be white.
    const auto whiteIn = [](const sf::Image& image, const Item& item) {
        int white = 0;
        for (int y = item.y; y < item.y + 14; ++y) {
            for (int x = item.x + item.width + 4; x < item.x + item.width + 14; ++x)
                white += image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == sf::Color::White;
        }
        return white;
    };
    for (int selected = 0; selected < 3; ++selected) {
        SCOPED_TRACE("selected item " + std::to_string(selected));
        menu->selectedItem = selected;
        // Both pictures show the same menu state and differ only in this setting, so the arrow
        // must come from it.
        app.settingsFile.inForce.classic = false;
        const sf::Image marked = picture();
        app.settingsFile.inForce.classic = true;
        const sf::Image classic = picture();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(whiteIn(marked, items[i]) > 0, i == selected) << "item " << i;
            EXPECT_EQ(whiteIn(classic, items[i]), 0) << "item " << i;
        }
    }
}

TEST_F(MenuTest, TheMonsterIsDrawnOverTheTexts)
{
    step(stepsToRest);
    // Moves the monster over the first item's base point, which is white when nothing covers it.
    menu->menuMonsterSprite.setPosition(0, 40);
    EXPECT_EQ(picture().getPixel(5, 46), monsterColour);
}

TEST_F(MenuTest, FadesCoverTheCanvasWithDoubledOverlappingCells)
{
    // The picture is taken before the step, so level 9 is the state right after entering.
    for (int level = 9; level >= 1; --level) {
        expectFadeOver(picture(), level, 2, streetColour);
        step();
    }
    expectFadeOver(picture(), 0, 2, streetColour);

    step(stepsToRest - 9);
    press(sf::Keyboard::Escape);
    // Stops at 8 because the ninth step switches to the next module.
    for (int level = 1; level <= 8; ++level) {
        step();
        expectFadeOver(picture(), level, 2, streetColour, 28, 42); // rows between the options hint and the items
    }
}

TEST_F(MenuTest, AMissingThemeLeavesTheMenuSilentAndQuiet)
{
    res.remove("theme.ogg");
    {
        // Kept in a scope of its own, so that the second capture below holds only what the steps
        // print.
        ErrorCapture failedOpen; // SFML's own word on the missing file
        menu = &install<Menu>(mog::MenuModule);
        ASSERT_TRUE(menu->init(app));
    }
    ErrorCapture errors;
    // Passes the tenth step, where the theme would start, and must not print an error there.
    step(stepsToRest);
    EXPECT_EQ(menu->themeMusic.getStatus(), sf::SoundSource::Stopped);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(MenuTest, AMissingImageFailsStartUpBeforeTheNextOneLoads)
{
    for (std::size_t missing = 0; missing < 3; ++missing) {
        SCOPED_TRACE(mog::menuTexturePaths[missing]);
        // Writes the resources anew in each round, which brings back the image removed in the
        // round before.
        writeResources(200);
        res.remove(mog::resourceName(mog::menuTexturePaths[missing]));
        ErrorCapture quiet;
        Menu& fresh = install<Menu>(mog::MenuModule);
        EXPECT_FALSE(fresh.init(app));
        // A texture that was never loaded has size 0. With the last image missing there is none
        // after it and the loop does not run.
        for (std::size_t later = missing + 1; later < 3; ++later)
            EXPECT_EQ(fresh.menuTextures[later].getSize().x, 0u) << "texture " << later << " was loaded";
        // A menu that was entered would show 9 here.
        EXPECT_EQ(fresh.fadeIn, 0) << "enter() is not reached";
    }
    // The loop has put other menus in the module's place, so TearDown() needs a pointer to a
    // current one.
    menu = &install<Menu>(mog::MenuModule);
}

TEST(MenuResources, TheGamesOwnImagesAndThemeLoad)
{
    // Comes before init(), so that the resource paths resolve from the source directory.
    WorkingDirectory inSource(GUTTERBITE_SOURCE_DIR);
    mog::Application app;
    // Without the fixture the test has to create the canvas itself.
    ASSERT_TRUE(app.canvas.create(mog::canvasPixelsWide, mog::canvasPixelsHigh));
    Menu menu;
    EXPECT_TRUE(menu.init(app));
    // SFML reports 0 channels for music that has not been opened. This has to be checked
    // separately, as init() succeeds without the theme too.
    EXPECT_NE(menu.themeMusic.getChannelCount(), 0u) << "the theme opens";
    // The monster stands with its lower edge on row 92, so a taller image would be cut off at the
    // top of the canvas.
    EXPECT_LE(menu.menuMonsterSprite.getLocalBounds().height, 92.f);
}

} // namespace
