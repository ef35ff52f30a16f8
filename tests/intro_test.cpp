/*
 * Checks the splash screen against a count of steps: the picture rises one row a step from row
 * 138, rests with its bottom on the canvas's last row, and fades out over nine steps before the
 * menu takes over. For a picture of height H it rests at row 92 - H and hands over on step 56 + H,
 * and the step numbers in the tests follow from that. A Return press starts the same fade early,
 * and the jingle depends on the row the picture has reached. Each test calls start() for a fresh
 * screen and then steps it, with currentModule telling when the splash has ended.
 */
#include "ScreenFixture.hpp"
#include "screens/Intro.hpp"
#include "screens/Menu.hpp"
#include "shell/ResourceManifest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mog::test;
using mog::Intro;

// Builds on the shared screen fixture, adding a splash with a picture of chosen size and helpers
// to count steps and menu entries.
class IntroTest : public ScreenTest {
protected:
    // Installs a fresh splash screen over a picture of the given size, entered and current.
    Intro& start(unsigned height, unsigned width = mog::canvasPixelsWide)
    {
        // Written before init(), which loads it. The log is cleared last, so menuEnters() counts
        // only what happens after the start.
        res.writePicture("emblem.png", width, height, splashColour);
        Intro& intro = install<Intro>(mog::IntroModule);
        EXPECT_TRUE(intro.init(app));
        app.currentModule = mog::IntroModule;
        log.clear();
        return intro;
    }

    // The first step (counted from enter) after which `happened` holds, or 0 if none does
    // before the splash hands over.
    int firstStepWhere(const std::function<bool()>& happened, int limit = 1000)
    {
        // The condition is tested after each step, so the very step that leaves the splash is
        // still checked. That lets callers wait for the switch itself. The count begins at 1 with
        // each call, so after earlier steps the result is relative to them.
        for (int n = 1; n <= limit && app.currentModule == mog::IntroModule; ++n) {
            step();
            if (happened())
                return n;
        }
        return 0;
    }

    int menuEnters() const { return static_cast<int>(std::count(log.begin(), log.end(), "1:enter")); }
};

TEST_F(IntroTest, ThePictureRisesThenRestsThenFadesOutToTheMenu)
{
    // Heights on both sides of the canvas's 92 rows and of the 152 that the jingle needs. With 40,
    // the picture moves on steps 1 to 86, from row 138 to 52, rests on step 87 and hands over on
    // step 96.
    for (const int height : {40, 100, 151, 152, 200}) {
        SCOPED_TRACE("picture height " + std::to_string(height));
        Intro& intro = start(static_cast<unsigned>(height));
        EXPECT_EQ(intro.splashY, 138) << "half a canvas below the bottom edge";

        int steps = 0;
        int rowBefore = 0;
        // Runs until a step leaves the row unchanged. The bound of 1000 ends the loop if the
        // picture never rests.
        do {
            rowBefore = intro.splashY;
            step();
            ++steps;
        } while (intro.splashY != rowBefore && steps < 1000);
        EXPECT_EQ(steps, 47 + height) << "moves on steps 1 to 46 + H and rests on step 47 + H";
        EXPECT_EQ(intro.splashY, 92 - height) << "bottom edge on the canvas's bottom edge";
        EXPECT_EQ(intro.phase, Intro::Arrived);
        EXPECT_FALSE(intro.leaving);

        step();
        EXPECT_EQ(intro.phase, Intro::Departing);
        EXPECT_TRUE(intro.leaving) << "fade-out starts on step 48 + H";
        EXPECT_EQ(intro.fadeStep, 1);

        const int handOver = firstStepWhere([&] { return app.currentModule != mog::IntroModule; });
        EXPECT_EQ(handOver, 8) << "step 56 + H, the ninth of the fade-out, switches";
        EXPECT_EQ(app.currentModule, mog::MenuModule);
        EXPECT_EQ(menuEnters(), 1);
    }
}

TEST_F(IntroTest, TheJingleStartsWhenTheTopEdgeReachesRowMinusSixty)
{
    struct Case {
        int height;
        int jingleStep;
    };
    // A picture shorter than 152 rows comes to rest before the top edge gets there.
    for (const Case c : {Case{200, 199}, Case{152, 199}, Case{151, 0}}) {
        SCOPED_TRACE("picture height " + std::to_string(c.height));
        Intro& intro = start(static_cast<unsigned>(c.height));
        const int started = firstStepWhere([&] { return intro.jingle.getStatus() == sf::SoundSource::Playing; });
        EXPECT_EQ(started, c.jingleStep);
        intro.jingle.stop();
    }
}

TEST_F(IntroTest, APictureRestingOnTheJingleRowDoesNotRestartItEveryStep)
{
    Intro& intro = start(152);
    step(199);
    ASSERT_EQ(intro.jingle.getStatus(), sf::SoundSource::Playing);
    // Moved on in the tune rather than waited for: a restart would bring it back to 0.
    intro.jingle.setPlayingOffset(sf::seconds(1));
    // Ends on step 207, one before the switch on step 208.
    step(8); // resting at row -60 until the switch
    EXPECT_EQ(app.currentModule, mog::IntroModule);
    EXPECT_EQ(intro.jingle.getStatus(), sf::SoundSource::Playing);
    EXPECT_GE(intro.jingle.getPlayingOffset().asMilliseconds(), 1000) << "the jingle was started over";
}

TEST_F(IntroTest, ReturnFadesOutAndEveryRepeatStartsTheFadeOver)
{
    struct Case {
        const char* name;
        int height;
        std::vector<int> pressesAfterStep;
        int switchStep;
        bool jinglePlaysIntoTheMenu;
    };
    // The switch comes nine steps after the last press: 100 gives 109, and a repeat at 105 gives
    // 114. A press after step 190 switches on step 199, the one that starts the jingle, so the
    // tune goes on into the menu; one step earlier it never starts. At height 100, arrival begins
    // its own fade on step 148: a fade begun after step 139 is restarted there and ends on 156,
    // while one begun after 138 is over on 147.
    const Case cases[] = {
        {"while rising", 200, {100}, 109, false},
        {"held down", 200, {100, 103, 105}, 114, false},
        {"during the fade-out of arrival", 200, {250}, 259, false},
        {"8 rows short of the jingle row", 200, {190}, 199, true},
        {"9 rows short of the jingle row", 200, {189}, 198, false},
        {"arrival restarts the fade the key began", 100, {139}, 156, false},
        {"the key's fade ends before arrival", 100, {138}, 147, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Intro& intro = start(static_cast<unsigned>(c.height));
        int switched = 0;
        for (int n = 1; switched == 0 && n <= 400; ++n) {
            // A press listed for step k is sent between steps k and k + 1. It must reset the fade
            // without moving the picture.
            if (std::find(c.pressesAfterStep.begin(), c.pressesAfterStep.end(), n - 1) != c.pressesAfterStep.end()) {
                const int rowBefore = intro.splashY;
                press(sf::Keyboard::Return);
                EXPECT_TRUE(intro.leaving);
                EXPECT_EQ(intro.fadeStep, 0);
                EXPECT_EQ(intro.jingle.getStatus(), sf::SoundSource::Stopped) << "the key stops the jingle";
                EXPECT_EQ(intro.splashY, rowBefore);
            }
            step();
            if (app.currentModule != mog::IntroModule)
                switched = n;
        }
        EXPECT_EQ(switched, c.switchStep);
        EXPECT_EQ(app.currentModule, mog::MenuModule);
        EXPECT_EQ(menuEnters(), 1);
        // The picture rises one row a step up to its resting row, fade or not: a switch on step
        // 109 leaves it at 29, and one on step 156 with height 100 finds it at rest at -8.
        EXPECT_EQ(intro.splashY, std::max(138 - c.switchStep, 92 - c.height)) << "the picture kept rising";
        EXPECT_EQ(intro.jingle.getStatus() == sf::SoundSource::Playing, c.jinglePlaysIntoTheMenu);
        intro.jingle.stop();
    }
}

TEST_F(IntroTest, EverythingButAReturnPressIsIgnored)
{
    Intro& intro = start(200);
    step(200);
    ASSERT_EQ(intro.jingle.getStatus(), sf::SoundSource::Playing);
    sf::Event other;
    other.type = sf::Event::LostFocus;
    intro.handleEvent(other);
    other.type = sf::Event::TextEntered;
    // Return also arrives as text on a keyboard, and only the key press itself may count.
    other.text.unicode = '\r';
    intro.handleEvent(other);
    release(sf::Keyboard::Return);
    for (const auto key : {sf::Keyboard::Escape, sf::Keyboard::Space, sf::Keyboard::Up, sf::Keyboard::Down})
        press(key);
    EXPECT_FALSE(intro.leaving);
    EXPECT_EQ(intro.jingle.getStatus(), sf::SoundSource::Playing);
    // Brings the total to 255, so the next step is the usual switch at 56 + 200.
    step(55);
    EXPECT_EQ(app.currentModule, mog::IntroModule) << "still on its own course: 256 steps";
    step();
    EXPECT_EQ(app.currentModule, mog::MenuModule);
}

TEST_F(IntroTest, TheCanvasStaysBlackUntilTheTopRowShowsOnStep47)
{
    start(200, 61);
    // Leaves the top edge at row 92, just below the last visible row, 91.
    step(46);
    expectFadeOver(picture(), 0, 1, sf::Color::Black);
    step();
    const sf::Image image = picture();
    expectFadeOver(image, 0, 1, sf::Color::Black, 0, 91);
    // A 61-pixel-wide picture sits at x = 53 on the 167-pixel canvas.
    EXPECT_EQ(image.getPixel(52, 91), sf::Color::Black);
    EXPECT_EQ(image.getPixel(53, 91), splashColour);
    EXPECT_EQ(image.getPixel(113, 91), splashColour);
    EXPECT_EQ(image.getPixel(114, 91), sf::Color::Black);
}

TEST_F(IntroTest, TheFadeOutCoversTheWholeCanvasFromGlyph31Down)
{
    start(200);
    // Step 247 is the one on which the picture rests, covering the whole canvas with no fade yet.
    // The eight levels follow on steps 248 to 255; one step more would switch to the menu.
    step(247);
    expectFadeOver(picture(), 0, 1, splashColour);
    for (int level = 1; level <= 8; ++level) {
        step();
        expectFadeOver(picture(), level, 1, splashColour);
    }
}

TEST_F(IntroTest, TheSwitchLandsOnAFreshMenu)
{
    mog::Menu& menu = install<mog::Menu>(mog::MenuModule);
    ASSERT_TRUE(menu.init(app));
    // Values of a menu already in use, so that the checks below can tell whether the switch
    // entered it anew.
    menu.stage = 6;
    menu.fadeIn = 0;
    menu.selectedItem = 2;
    // Comes after the menu's setup, as it makes the splash the current screen. The switch falls on
    // step 56 + 100.
    start(100);
    step(156);
    EXPECT_EQ(app.currentModule, mog::MenuModule);
    EXPECT_EQ(menu.stage, 0);
    EXPECT_EQ(menu.fadeIn, 9);
    EXPECT_EQ(menu.selectedItem, 0);
    EXPECT_FALSE(menu.leaving);
}

TEST_F(IntroTest, AMissingJingleLeavesTheSplashSilentAndQuiet)
{
    res.remove("jingle.ogg");
    // A pointer, because the screen is made inside the block that swallows the message about the
    // missing file but is used after it, when a second capture must stay empty.
    Intro* opened = nullptr;
    {
        ErrorCapture failedOpen; // SFML's own word on the missing file
        opened = &start(200);
    }
    Intro& intro = *opened;
    ErrorCapture errors;
    // Runs past step 199, where the jingle would start, up to the switch.
    step(256);
    EXPECT_EQ(app.currentModule, mog::MenuModule);
    EXPECT_EQ(intro.jingle.getStatus(), sf::SoundSource::Stopped);
    EXPECT_EQ(errors.str(), "") << "nothing to complain about once the file is known to be missing";
}

TEST_F(IntroTest, AMissingPictureOrFontFailsStartUp)
{
    for (const std::string& missing : mog::introTexturePaths) {
        SCOPED_TRACE(missing);
        // Each round writes the whole set again, since the round before removed one file, so just
        // one is missing at a time.
        writeResources(200);
        res.remove(mog::resourceName(missing));
        ErrorCapture quiet;
        Intro& intro = install<Intro>(mog::IntroModule);
        EXPECT_FALSE(intro.init(app));
        EXPECT_NE(intro.splashY, 138) << "enter() is not reached";
    }
}

TEST(IntroResources, TheGamesOwnPictureIsTallEnoughForTheJingle)
{
    // Makes the relative resource paths lead to the game's own files instead of the ones the
    // fixture writes.
    WorkingDirectory inSource(GUTTERBITE_SOURCE_DIR);
    mog::Application app;
    ASSERT_TRUE(app.canvas.create(mog::canvasPixelsWide, mog::canvasPixelsHigh));
    Intro intro;
    EXPECT_TRUE(intro.init(app));
    // The least height whose resting row, 92 - 152, reaches -60; with a shorter picture the jingle
    // would never play.
    EXPECT_GE(intro.splashTexture.getSize().y, 152u);
    EXPECT_GE(intro.fontTexture.getSize().x, 5u * 128);
    EXPECT_NE(intro.jingle.getChannelCount(), 0u) << "the jingle opens";
}

} // namespace
