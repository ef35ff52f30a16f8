/*
 * Runs the application's main loop pass by pass with its clock, event source, sleep, focus query
 * and keyboard query replaced by queues and flags that the test fills. Four recording screens
 * write their calls into one shared log, so a test can state the exact order of events, steps and
 * pictures. Most tests open the window first, which initialises the screens and empties the log,
 * then queue events and elapsed time and run passes. The window itself is a real one, so its size,
 * place and painted pixels can be checked too.
 */
#include "KeyEvent.hpp"
#include "PadEvent.hpp"
#include "RecordingModule.hpp"
#include "ScratchFolder.hpp"
#include "gfx/Palette.hpp"
#include "input/PadButtons.hpp"
#include "settings/Settings.hpp"
#include "shell/Application.hpp"
#include "shell/BlockSize.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using mog::test::RecordingModule;

using mog::GamepadMapper;
using mog::test::keyEvent;
using mog::test::padButton;
using mog::test::padConnection;
using mog::test::padMoved;
using mog::test::pressed;
using mog::test::released;
using mog::test::windowEvent;

sf::Event closed()
{
    return windowEvent(sf::Event::Closed);
}

// Makes the event alone: the window keeps its real size, and the application works from the
// numbers in the event.
sf::Event resized(unsigned width, unsigned height)
{
    sf::Event event;
    event.type = sf::Event::Resized;
    event.size = {width, height};
    return event;
}

// A layer over the screen that only counts its pictures.
class StillLayer : public mog::Layer {
public:
    // Shares the fixture's log by reference, so layer pictures and screen calls end up in one
    // sequence.
    explicit StillLayer(std::vector<std::string>& log)
        : log(log)
    {
    }

    bool capture(const sf::Event&) override { return false; }
    void handleEvent(const sf::Event&) override { }
    void step() override { }
    // The entry differs from the screens' "0:draw", so that a test can count the two kinds of
    // picture apart.
    void draw(sf::RenderTarget&) override { log.push_back("layer:draw"); }

private:
    std::vector<std::string>& log;
};

// The Application with four recording screens, a fake clock and scripted events.
class LoopTest : public ::testing::Test {
protected:
    // Stands before app because members are destroyed in reverse order: the recording screens
    // inside app hold a reference to this log.
    std::vector<std::string> log;
    mog::Application app;
    // One entry is used up by each question about the elapsed time, which means one per pass.
    std::deque<sf::Time> elapsed;
    // Events the loop has not asked for stay here, so the size left after a pass shows how far it
    // read.
    std::deque<sf::Event> events;
    // The rests the loop asked for, written down instead of slept.
    std::vector<sf::Time> pauses;
    // The answer given when the application asks about the focus. Changing it sends no event: a
    // test that wants LostFocus or GainedFocus has to queue it as well.
    bool windowFocus = true;
    // The keys down on the keyboard, whichever window has the focus.
    std::set<sf::Keyboard::Key> keysDown;

    // Puts in the replacements before any test creates the window, since building the window
    // already asks for the focus. No screen is initialised here; openWindow does that, or the test
    // itself.
    void SetUp() override
    {
        app.windowHasFocus = [this] {
            return windowFocus;
        };
        app.input.keyIsDown = [this](sf::Keyboard::Key key) {
            return keysDown.count(key) != 0;
        };
        for (int i = 0; i < 4; ++i)
            app.modules[i] = std::make_unique<RecordingModule>(i, log);
        // With the queue empty no time passes, so a further pass finds no new step due. A test of
        // run() therefore has to make a screen quit, or the loop would go round for ever.
        app.takeElapsedTime = [this] {
            if (elapsed.empty())
                return sf::Time::Zero;
            const sf::Time next = elapsed.front();
            elapsed.pop_front();
            return next;
        };
        // False tells the loop that there are no more events for now. The event is taken out only
        // when it is handed over.
        app.nextEvent = [this](sf::Event& event) {
            if (events.empty())
                return false;
            event = events.front();
            events.pop_front();
            return true;
        };
        app.sleep = [this](sf::Time duration) {
            pauses.push_back(duration);
        };
    }

    // The cast holds because SetUp filled all four slots with recording screens; a test that
    // installs another kind of screen must not use it for that slot.
    RecordingModule& module(int index) { return static_cast<RecordingModule&>(*app.modules[index]); }

    // Returns void because the ASSERT macros leave a function with a plain return. The screens
    // come before the window, and clearing the log drops their "init" entries so that tests can
    // compare it whole.
    void openWindow()
    {
        ASSERT_TRUE(app.initModules());
        ASSERT_TRUE(app.createWindow());
        log.clear();
    }

    // One pass in which one step falls due, with these events.
    void passWith(const std::vector<sf::Event>& passEvents)
    {
        // Replaces whatever an earlier pass left unread.
        events.assign(passEvents.begin(), passEvents.end());
        // Exactly one step at full speed. At a slower speed setting this would not be enough for a
        // step to fall due.
        elapsed.push_back(sf::microseconds(33333));
        // A pass that ends the loop returns false and fails here, so tests that quit or close the
        // window call runPass themselves.
        EXPECT_TRUE(app.runPass());
    }

    // What the screens get of keys and focus, as "1:+Left", "1:-Left", "1:lost", "1:gained".
    std::vector<std::string> seen;

    // Gives all four screens the same listener, so that an event reaching the wrong screen shows
    // up under that screen's number instead of going unnoticed. It replaces an onEvent set
    // earlier.
    void watchKeys()
    {
        for (int index = 0; index < 4; ++index) {
            // The index is captured by value, as the loop variable is gone by the time events
            // arrive.
            module(index).onEvent = [this, index](const sf::Event& event) {
                const std::string what = describe(event);
                if (!what.empty())
                    seen.push_back(std::to_string(index) + ":" + what);
            };
        }
    }

    // Turns keys and focus changes into short words. The empty string for other events, such as a
    // resize, makes watchKeys leave them out.
    static std::string describe(const sf::Event& event)
    {
        switch (event.type) {
        case sf::Event::KeyPressed:
            return "+" + keyName(event.key.code);
        case sf::Event::KeyReleased:
            return "-" + keyName(event.key.code);
        case sf::Event::LostFocus:
            return "lost";
        case sf::Event::GainedFocus:
            return "gained";
        default:
            return "";
        }
    }

    // Names the keys these tests look for; another key shows as its number, which still tells it
    // apart in a failed comparison.
    static std::string keyName(sf::Keyboard::Key key)
    {
        switch (key) {
        case sf::Keyboard::Left:
            return "Left";
        case sf::Keyboard::Down:
            return "Down";
        case sf::Keyboard::Return:
            return "Return";
        case sf::Keyboard::Escape:
            return "Escape";
        case sf::Keyboard::Space:
            return "Space";
        case sf::Keyboard::P:
            return "P";
        default:
            return std::to_string(key);
        }
    }
};

TEST_F(LoopTest, DueStepsComeFromTheAccumulatedTime)
{
    openWindow();
    // Elapsed time is cut into steps of 33333, and kept is the remainder. One second holds 30
    // steps with 10 microseconds over: ten steps run, twenty are dropped, and the 10 stay.
    struct Case {
        std::int64_t elapsedMicroseconds;
        std::size_t steps;
        std::int64_t kept;
    };
    // Up to ten steps run as they fell due; after a longer stall the rest of the backlog is
    // dropped, down to the part of a step still to come.
    const Case cases[] = {{33333, 1, 0},
                          {100000, 3, 1},
                          {33332, 0, 33332},
                          {66667, 2, 1},
                          {333330, 10, 0},
                          {366663, 10, 0},
                          {1000000, 10, 10},
                          {3600000000, 10, 3600000000 % 33333}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.elapsedMicroseconds);
        log.clear();
        // Without this, one case would leak into the next: the 33332 kept by the third and the
        // 66667 of the fourth make 99999, which is three steps instead of two.
        app.accumulator = sf::Time::Zero;
        elapsed.push_back(sf::microseconds(c.elapsedMicroseconds));
        EXPECT_TRUE(app.runPass());
        EXPECT_EQ(std::count(log.begin(), log.end(), "0:update"), static_cast<long>(c.steps));
        EXPECT_EQ(app.accumulator.asMicroseconds(), c.kept);
    }
}

TEST_F(LoopTest, APassWithNoDueStepRestsUntilTheNextStepAndTouchesNothing)
{
    openWindow();
    // Queued before a pass that is too short for a step, to see whether the loop reads it early.
    events.push_back(keyEvent(pressed, sf::Keyboard::A));
    elapsed.push_back(sf::microseconds(1000));
    EXPECT_TRUE(app.runPass());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(events.size(), 1u) << "events wait for a pass with a due step";
    EXPECT_TRUE(pauses.empty()) << "the pass itself never rests: the loop around it does";
    // 33333 for a step less the 1000 already gathered.
    EXPECT_EQ(app.timeToNextStep().asMicroseconds(), 32333);

    // Completes the step exactly, 1000 + 32333 = 33333, and the event that waited is delivered
    // ahead of that step.
    elapsed.push_back(sf::microseconds(32333));
    EXPECT_TRUE(app.runPass());
    EXPECT_EQ(log, (std::vector<std::string>{"0:event", "0:update", "0:draw"}));
}

TEST_F(LoopTest, EventsThenStepsThenOnePicture)
{
    openWindow();
    events = {keyEvent(pressed, sf::Keyboard::A), keyEvent(pressed, sf::Keyboard::B)};
    // Two steps fall due in one pass, yet the log has a single picture after both.
    elapsed.push_back(sf::microseconds(66666));
    EXPECT_TRUE(app.runPass());
    EXPECT_EQ(log, (std::vector<std::string>{"0:event", "0:event", "0:update", "0:update", "0:draw"}));
    // A step is told its own fixed length, not the 66666 that went by.
    EXPECT_EQ(module(0).lastStep, 33333);
}

// On the game, a key or button that goes down and up between two steps is held for the next
// step and let go of after it; one that a step saw down goes up as its release comes. The other
// screens act on presses and get a release as it comes.
TEST_F(LoopTest, OnTheGameATapBetweenTwoStepsIsHeldForTheNextStep)
{
    openWindow();
    const std::vector<sf::Event> keyTap = {keyEvent(pressed, sf::Keyboard::A), keyEvent(released, sf::Keyboard::A)};
    const std::vector<sf::Event> buttonTap = {padButton(true, mog::PadButtons::face),
                                              padButton(false, mog::PadButtons::face)};
    // Runs one pass with three due steps, enough to see between which of them a release lands.
    // 100000 leaves 1 microsecond over, and what gathers over the three passes here is far too
    // little for an extra step.
    const auto passThreeSteps = [this](const std::vector<sf::Event>& passEvents) {
        log.clear();
        events.assign(passEvents.begin(), passEvents.end());
        elapsed.push_back(sf::microseconds(100000));
        EXPECT_TRUE(app.runPass());
    };
    // On screen 0, which does not hold taps, the press and the release both come before the first
    // step.
    passThreeSteps(keyTap);
    EXPECT_EQ(log, (std::vector<std::string>{"0:event", "0:event", "0:update", "0:update", "0:update", "0:draw"}));
    // RecordingModule sets holdsTaps on the key owner of this slot alone. The log prefix changes
    // to 2 with it.
    app.currentModule = mog::IngameModule;
    for (const std::vector<sf::Event>& tap : {keyTap, buttonTap}) {
        passThreeSteps(tap);
        // The release has moved behind the first update: one step sees the key down, and the two
        // after it see it up.
        EXPECT_EQ(log, (std::vector<std::string>{"2:event", "2:update", "2:event", "2:update", "2:update", "2:draw"}));
    }
    log.clear();
    // Here the press has had its step by the time the release comes in the next pass, so nothing
    // is held back and the release arrives before that pass's update.
    passWith({keyEvent(pressed, sf::Keyboard::A)});
    passWith({keyEvent(released, sf::Keyboard::A)});
    EXPECT_EQ(log, (std::vector<std::string>{"2:event", "2:update", "2:draw", "2:event", "2:update", "2:draw"}));
}

TEST_F(LoopTest, ClosingTheWindowEndsThePassAtOnce)
{
    openWindow();
    // The close request stands between two keys, so that the pass has something to leave unread.
    events = {keyEvent(pressed, sf::Keyboard::A), closed(), keyEvent(pressed, sf::Keyboard::B)};
    // Three steps are due, and none of them may run once the window is closed.
    elapsed.push_back(sf::microseconds(100000));
    EXPECT_FALSE(app.runPass());
    EXPECT_EQ(log, (std::vector<std::string>{"0:event"})) << "no further events, steps or picture";
    // A was delivered and the close request taken; B is still in the queue.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(LoopTest, QuittingFromAnEventOrAStepEndsTheLoopWithoutAPicture)
{
    openWindow();
    // The screen quits while handling A, so B must not be delivered to it even though it came in
    // the same pass.
    module(0).onEvent = [this](const sf::Event&) {
        app.currentModule = mog::Quit;
    };
    events = {keyEvent(pressed, sf::Keyboard::A), keyEvent(pressed, sf::Keyboard::B)};
    elapsed.push_back(sf::microseconds(33333));
    EXPECT_FALSE(app.runPass());
    EXPECT_EQ(log, (std::vector<std::string>{"0:event"}));

    // The second half starts over on screen 0. The listener has to go as well, or it would quit on
    // an event before the step under test.
    log.clear();
    app.currentModule = 0;
    module(0).onEvent = [](const sf::Event&) {
    };
    module(0).onUpdate = [this] {
        app.currentModule = mog::Quit;
    };
    events.clear();
    // Enough time for three steps, so a loop that went on after the quitting step would show more
    // than one update.
    elapsed.push_back(sf::microseconds(100000));
    EXPECT_FALSE(app.runPass());
    EXPECT_EQ(log, (std::vector<std::string>{"0:update"}));
}

TEST_F(LoopTest, ASwitchMidPassHandsTheRemainingStepsAndThePictureToTheNewScreen)
{
    openWindow();
    // RecordingModule logs "update" before it calls onUpdate, which is why "0:update" stands ahead
    // of "1:enter".
    module(0).onUpdate = [this] {
        app.currentModule = mog::MenuModule;
        app.modules[mog::MenuModule]->enter();
    };
    // Three steps: the first switches the screen, and the other two and the picture go to screen 1
    // in the same pass.
    elapsed.push_back(sf::microseconds(100000));
    EXPECT_TRUE(app.runPass());
    EXPECT_EQ(log, (std::vector<std::string>{"0:update", "1:enter", "1:update", "1:update", "1:draw"}));
}

TEST_F(LoopTest, RunEntersTheFirstScreenAndEndsOnQuit)
{
    openWindow();
    // Quitting is what lets run() return, as the clock below has a single entry.
    module(0).onUpdate = [this] {
        app.currentModule = mog::Quit;
    };
    elapsed.push_back(sf::microseconds(33333));
    app.run();
    EXPECT_EQ(log, (std::vector<std::string>{"0:enter", "0:update"}));
}

// The desktop's loop rests after a pass with nothing due, until the next step, and never after
// a pass that ran one.
TEST_F(LoopTest, RunRestsOnlyAfterAPassWithNoDueStep)
{
    openWindow();
    int updates = 0;
    module(0).onUpdate = [this, &updates] {
        if (++updates == 2)
            app.currentModule = mog::Quit;
    };
    // The four passes in turn: 1000 is too little, so the loop rests 32333; 32333 more completes
    // the first step; 0 brings nothing, so it rests a full 33333; 33333 runs the second step,
    // which quits.
    for (const std::int64_t microseconds : {1000, 32333, 0, 33333})
        elapsed.push_back(sf::microseconds(microseconds));
    app.run();
    // Two passes ran a step and two did not, so a rest after a running pass would make this more
    // than two.
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].asMicroseconds(), 32333);
    EXPECT_EQ(pauses[1].asMicroseconds(), 33333);
}

TEST_F(LoopTest, StartUpStopsAtTheFirstScreenThatFailsAndOpensNoWindow)
{
    // Leaves openWindow out, because that helper expects the start to succeed.
    for (int failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(failing);
        log.clear();
        // Sets all four results anew on each round, so the screen that failed last time succeeds
        // again.
        for (int i = 0; i < 4; ++i)
            module(i).initResult = i != failing;
        EXPECT_FALSE(app.initModules());
        // The failing screen is itself asked and logged, and the ones after it are not: with
        // screen 2 failing, the log is "0:init", "1:init", "2:init".
        std::vector<std::string> expected;
        for (int i = 0; i <= failing; ++i)
            expected.push_back(std::to_string(i) + ":init");
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(app.window.isOpen());
    }
}

TEST_F(LoopTest, TheWindowAndCanvasHaveTheGamesSizes)
{
    openWindow();
    // The canvas of 167 by 92 fits into 1280 by 768 in blocks of 7 by 8: 1280 / 167 is 7.6 and 768
    // / 92 is 8.3, both cut down to whole pixels.
    EXPECT_EQ(app.window.getSize(), sf::Vector2u(1280, 768));
    EXPECT_EQ(app.canvasWidth(), 167u);
    EXPECT_EQ(app.canvasHeight(), 92u);
    EXPECT_EQ(app.pixelScaleX, 7);
    EXPECT_EQ(app.pixelScaleY, 8);
    EXPECT_EQ(app.currentModule, 0);
}

TEST_F(LoopTest, ResizingRescalesInWholeBlocksAndStillReachesTheScreen)
{
    openWindow();
    struct Case {
        unsigned width, height;
        std::int32_t scaleX, scaleY;
    };
    // 100 by 50 is smaller than the canvas, and the scale stays at 1 rather than dropping to 0.
    // The last case returns to the first window's size and must give its blocks again.
    for (const Case c : {Case{1920, 1080, 11, 11}, Case{100, 50, 1, 1}, Case{800, 600, 4, 5}, Case{1280, 768, 7, 8}}) {
        log.clear();
        events.push_back(resized(c.width, c.height));
        elapsed.push_back(sf::microseconds(33333));
        EXPECT_TRUE(app.runPass());
        EXPECT_EQ(app.pixelScaleX, c.scaleX);
        EXPECT_EQ(app.pixelScaleY, c.scaleY);
        // The view takes the size in the event, so one unit of drawing stays one pixel instead of
        // being stretched.
        EXPECT_EQ(app.window.getView().getSize(), sf::Vector2f(c.width, c.height));
        EXPECT_EQ(log.front(), "0:event");
    }
}

TEST_F(LoopTest, GamepadEventsReachTheScreenAsKeys)
{
    openWindow();
    std::vector<sf::Keyboard::Key> keys;
    // Collects presses alone, so the comparison below also shows that one button press gives
    // exactly one key press.
    module(0).onEvent = [&keys](const sf::Event& event) {
        if (event.type == sf::Event::KeyPressed)
            keys.push_back(event.key.code);
    };
    sf::Event start;
    start.type = sf::Event::JoystickButtonPressed;
    start.joystickButton = {0, mog::PadButtons::start};
    events.push_back(start);
    elapsed.push_back(sf::microseconds(33333));
    EXPECT_TRUE(app.runPass());
    EXPECT_EQ(keys, std::vector<sf::Keyboard::Key>{sf::Keyboard::Return});
}

TEST_F(LoopTest, F11TogglesFullscreenAndNeverReachesTheScreens)
{
    openWindow();
    sf::Event f11 = keyEvent(pressed, sf::Keyboard::F11);
    // Copied from the press so that both carry the same key code.
    sf::Event f11Up = f11;
    f11Up.type = sf::Event::KeyReleased;
    // Sizes are compared with the desktop found here, as the fullscreen size differs from one
    // machine to another.
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();

    events = {f11, f11Up};
    elapsed.push_back(sf::microseconds(33333));
    EXPECT_TRUE(app.runPass());
    EXPECT_TRUE(app.settingsFile.inForce.fullscreen);
    EXPECT_EQ(app.window.getSize(), sf::Vector2u(desktop.width, desktop.height));
    const sf::Vector2u fullBlock = mog::blockSize(desktop.width, desktop.height);
    EXPECT_EQ(app.pixelScaleX, static_cast<std::int32_t>(fullBlock.x));
    EXPECT_EQ(app.pixelScaleY, static_cast<std::int32_t>(fullBlock.y));
    // Neither the press nor the release may arrive. The log still holds the pass's update and
    // picture, so this counts the events instead of expecting an empty log.
    EXPECT_EQ(std::count(log.begin(), log.end(), "0:event"), 0);

    // The release in the pass before makes this a new press rather than a repeat, and so it goes
    // back to a window.
    events = {f11};
    elapsed.push_back(sf::microseconds(33333));
    EXPECT_TRUE(app.runPass());
    EXPECT_FALSE(app.settingsFile.inForce.fullscreen);
    EXPECT_EQ(app.window.getSize(), sf::Vector2u(1280, 768));
    EXPECT_EQ(app.pixelScaleX, 7);
    EXPECT_EQ(app.pixelScaleY, 8);
    EXPECT_EQ(app.window.getPosition(), sf::Vector2i((desktop.width - 1280) / 2, (desktop.height - 768) / 2))
        << "back in the middle of the screen";
}

// Held, M would rewrite the settings file and F11 rebuild the window on every repeat.
TEST_F(LoopTest, AHeldWindowKeyActsOncePerPress)
{
    openWindow();
    const mog::test::ScratchFolder folder;
    const std::filesystem::path settingsPath = folder.root / "settings";
    // A settings file of the test's own, so that its presence on the disk can serve as the sign of
    // a write.
    app.settingsFile.file.path = settingsPath;
    app.settingsFile.load();
    // Presses with no release between them are what a held key's auto-repeat looks like to the
    // loop.
    const auto repeats = [this](sf::Keyboard::Key key) {
        for (int i = 0; i < 20; ++i)
            passWith({keyEvent(pressed, key)});
    };

    passWith({keyEvent(pressed, sf::Keyboard::M)});
    EXPECT_TRUE(app.soundSwitch.muted);
    // remove() returns true only if the file was there. It proves the write and also clears the
    // folder, so that a write by one of the repeats would show up as a new file.
    ASSERT_TRUE(std::filesystem::remove(settingsPath)) << "the press writes the settings";
    repeats(sf::Keyboard::M);
    // Ends the hold. Without the release, the press further down would count as one more repeat.
    passWith({keyEvent(released, sf::Keyboard::M)});
    EXPECT_TRUE(app.soundSwitch.muted);
    EXPECT_FALSE(std::filesystem::exists(settingsPath)) << "the repeats write nothing";
    passWith({keyEvent(pressed, sf::Keyboard::M)});
    EXPECT_FALSE(app.soundSwitch.muted) << "the next press is a press again";

    // The window asks whether it has the focus each time it is built.
    int windowsBuilt = 0;
    // Replaces the fixture's answer after the window has opened, so the count starts at 0 and
    // covers the rebuilds alone.
    app.windowHasFocus = [this, &windowsBuilt] {
        ++windowsBuilt;
        return windowFocus;
    };
    passWith({keyEvent(pressed, sf::Keyboard::F11)});
    repeats(sf::Keyboard::F11);
    passWith({keyEvent(released, sf::Keyboard::F11)});
    EXPECT_TRUE(app.settingsFile.inForce.fullscreen);
    // One window for the press and its twenty repeats together.
    EXPECT_EQ(windowsBuilt, 1);
    passWith({keyEvent(pressed, sf::Keyboard::F11)});
    EXPECT_FALSE(app.settingsFile.inForce.fullscreen);
    EXPECT_EQ(windowsBuilt, 2);
}

TEST_F(LoopTest, TheWindowOpensWholeInTheMiddleOfTheScreen)
{
    openWindow();
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    // The sizes are unsigned: on a smaller desktop the differences below would wrap round to huge
    // numbers instead of going negative.
    ASSERT_GE(desktop.width, 1280u);
    ASSERT_GE(desktop.height, 768u);
    EXPECT_EQ(app.window.getPosition(), sf::Vector2i((desktop.width - 1280) / 2, (desktop.height - 768) / 2));
}

// In these cases a block fits the window but also stays near 7 by 8. At 800 by 600 there is room
// for 4 by 6, yet 4 by 5 is closer to that shape; at 3000 by 768 a block could be 17 wide but is
// kept to 8 by 8. A window too small for the canvas still gets blocks of 1 by 1.
TEST(BlockSize, KeepsTheProportionsOfTheGamesOwnWindow)
{
    struct Case {
        unsigned width, height, blockWidth, blockHeight;
    };
    const Case cases[] = {
        {1280, 768, 7, 8},
        {800, 600, 4, 5},
        {1000, 400, 4, 4},
        {2560, 1600, 15, 17},
        {1920, 1200, 11, 13},
        {1920, 1080, 11, 11},
        {167, 92, 1, 1},
        {100, 50, 1, 1},
        {1280, 92, 1, 1},
        {167, 2000, 1, 1},
        {3000, 768, 8, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mog::blockSize(c.width, c.height), sf::Vector2u(c.blockWidth, c.blockHeight))
            << c.width << " by " << c.height;
    }
}

TEST_F(LoopTest, AKeyBelongsToTheScreenItWentDownOn)
{
    openWindow();
    // Goes down on screen 0 and is not released before the screen changes.
    passWith({keyEvent(pressed, sf::Keyboard::Escape)});
    // Set directly, without enter(): what counts for the keys is which screen is current.
    app.currentModule = mog::MenuModule;
    log.clear();
    // The key's auto-repeats and its release are swallowed on the next screen...
    passWith({keyEvent(pressed, sf::Keyboard::Escape),
              keyEvent(pressed, sf::Keyboard::Escape),
              keyEvent(released, sf::Keyboard::Escape)});
    EXPECT_EQ(std::count(log.begin(), log.end(), "1:event"), 0);
    // ...which gets the next press, its repeats and its release.
    passWith({keyEvent(pressed, sf::Keyboard::Escape),
              keyEvent(pressed, sf::Keyboard::Escape),
              keyEvent(released, sf::Keyboard::Escape)});
    // The press, its repeat and its release. The release that was swallowed above ended the old
    // hold, and so this press belongs to screen 1.
    EXPECT_EQ(std::count(log.begin(), log.end(), "1:event"), 3);
    // The release of a key that went down in another window, or before the game started,
    // is no screen's business.
    log.clear();
    // No press of Left came before it in this test.
    passWith({keyEvent(released, sf::Keyboard::Left)});
    EXPECT_EQ(std::count(log.begin(), log.end(), "1:event"), 0);
}

TEST_F(LoopTest, LosingTheFocusReleasesTheKeysTheScreenHolds)
{
    openWindow();
    // Hides the fixture's member of the same name. This one writes key codes as numbers and leaves
    // out the gained focus.
    std::vector<std::string> seen;
    for (int index : {0, 1}) {
        module(index).onEvent = [&seen, index](const sf::Event& event) {
            const std::string screen = std::to_string(index) + ":";
            if (event.type == sf::Event::KeyPressed)
                seen.push_back(screen + "+" + std::to_string(event.key.code));
            else if (event.type == sf::Event::KeyReleased)
                seen.push_back(screen + "-" + std::to_string(event.key.code));
            else if (event.type == sf::Event::LostFocus)
                seen.push_back(screen + "lost");
        };
    }
    const std::string returnKey = std::to_string(sf::Keyboard::Return);
    const std::string left = std::to_string(sf::Keyboard::Left);
    // Held on screen 0 across the switch, to tell a key of the old screen from one of the new.
    passWith({keyEvent(pressed, sf::Keyboard::Return)});
    app.currentModule = mog::MenuModule;
    // Down is already up again when the focus goes, so it must not be released a second time.
    passWith({keyEvent(pressed, sf::Keyboard::Left),
              keyEvent(pressed, sf::Keyboard::Down),
              keyEvent(released, sf::Keyboard::Down)});
    // Drops the presses, leaving just what the loss of the focus brings about.
    seen.clear();
    passWith({windowEvent(sf::Event::LostFocus)});
    EXPECT_FALSE(app.focused);
    // Only the menu's own held key is released to it; Return went down on the splash.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:-" + left, "1:lost"}));

    seen.clear();
    // Left's release arrives after the release already given at the loss, and must not reach the
    // screen twice. Return is not in keysDown, so its press counts as new.
    passWith({windowEvent(sf::Event::GainedFocus),
              keyEvent(released, sf::Keyboard::Left),
              keyEvent(pressed, sf::Keyboard::Return)});
    EXPECT_TRUE(app.focused);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:+" + returnKey}))
        << "Left was let go of once already; Return is all up after the focus came back: a fresh press";
}

TEST_F(LoopTest, InTheBackgroundThePadsChangeNothing)
{
    openWindow();
    watchKeys();
    passWith({windowEvent(sf::Event::LostFocus)});
    // A pad used in another program: nothing of it reaches the screen, however long it leans.
    passWith({padButton(true, mog::PadButtons::start),
              padButton(false, mog::PadButtons::start),
              padButton(true, mog::PadButtons::back),
              padMoved(sf::Joystick::X, -100)});
    // Sixty steps are about two seconds, well past the delay before a leaning stick repeats, so a
    // repeat would have had time to show.
    for (int i = 0; i < 60; ++i)
        passWith({});
    EXPECT_EQ(seen, (std::vector<std::string>{"0:lost"}));

    // Back in front, what is still held acts only once it is let go and pressed again.
    seen.clear();
    // Button and stick are still held from the background at this point, and the wait shows that
    // regaining the focus does not bring them to life.
    passWith({windowEvent(sf::Event::GainedFocus)});
    for (int i = 0; i < 60; ++i)
        passWith({});
    // These releases belong to presses that no screen saw, and they give no entry; the presses in
    // the next pass do.
    passWith({padButton(false, mog::PadButtons::back), padMoved(sf::Joystick::X, 0)});
    passWith({padButton(true, mog::PadButtons::back), padMoved(sf::Joystick::X, -100)});
    EXPECT_EQ(seen, (std::vector<std::string>{"0:gained", "0:+Escape", "0:+Left"}));

    // Held when the focus goes: let go of there, and never repeated or let go of again.
    seen.clear();
    passWith({windowEvent(sf::Event::LostFocus)});
    passWith({windowEvent(sf::Event::GainedFocus)});
    for (int i = 0; i < 60; ++i)
        passWith({});
    passWith({padButton(false, mog::PadButtons::back), padMoved(sf::Joystick::X, 0)});
    // The two releases may come in either order, so they are sorted before the comparison. The
    // focus entries stay in place because their order is part of the check.
    std::sort(seen.begin(), seen.begin() + 2);
    // Nothing follows "gained": the held button and stick stayed silent for sixty steps, and
    // letting go of them added no second release.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:-Escape", "0:-Left", "0:lost", "0:gained"}));
}

TEST_F(LoopTest, ALeaningStickRepeatsItsArrowEveryStep)
{
    openWindow();
    watchKeys();
    passWith({padMoved(sf::Joystick::PovX, -100)});
    // Nothing more for half a second, then a press every step.
    const int stepsBeforeRepeats = static_cast<int>(GamepadMapper::repeatDelay / app.frameStep);
    // Starts at 1 because the pass with the lean has already run a step. With half a second of
    // delay, 500000 / 33333 gives 15 steps: that pass and fourteen more.
    for (int i = 1; i < stepsBeforeRepeats; ++i)
        passWith({});
    EXPECT_EQ(seen, (std::vector<std::string>{"0:+Left"}));
    for (int i = 0; i < 10; ++i)
        passWith({});
    // The first press and ten repeats, one for each of the ten passes.
    EXPECT_EQ(seen, std::vector<std::string>(11, "0:+Left"));
    // The repeats go where the lean went down: the next screen ignores them.
    app.currentModule = mog::MenuModule;
    for (int i = 0; i < 10; ++i)
        passWith({});
    // watchKeys listens on all four screens, so an unchanged size means that neither the old
    // screen nor the new one got a repeat.
    EXPECT_EQ(seen.size(), 11u);
}

TEST_F(LoopTest, AWindowThatOpensWithoutTheFocusKnowsIt)
{
    // Has to be set before the window is created, as that is when the application asks.
    windowFocus = false;
    ASSERT_TRUE(app.initModules());
    ASSERT_TRUE(app.createWindow());
    EXPECT_FALSE(app.focused);
    watchKeys();
    passWith({padButton(true, mog::PadButtons::start)});
    EXPECT_TRUE(seen.empty()) << "a pad in the background does nothing";
    log.clear();
    // One step per pass, so thirty passes are thirty steps, and the pictures should come once in
    // restingPictureSteps of them.
    for (int i = 0; i < 30; ++i)
        passWith({});
    EXPECT_EQ(std::count(log.begin(), log.end(), "0:draw"), 30 / mog::restingPictureSteps) << "at rest";

    // F11's new window may open without the focus too: the keys held go as with a lost focus,
    // and the screens hear of the loss once the window has waited a second for the focus.
    windowFocus = true;
    // The event brings the focus back and Left then goes down on the screen, giving the next
    // window something to let go of.
    passWith({windowEvent(sf::Event::GainedFocus), keyEvent(pressed, sf::Keyboard::Left)});
    ASSERT_TRUE(app.focused);
    seen.clear();
    // The window that F11 is about to build will be told that it has no focus, although no
    // LostFocus event is queued.
    windowFocus = false;
    passWith({keyEvent(pressed, sf::Keyboard::F11)});
    // The held key is released at once, but "lost" is not reported yet: the wait for the focus has
    // only begun.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:-Left"}));
    for (std::int64_t i = 0; i < mog::newWindowFocusSteps; ++i)
        passWith({});
    EXPECT_FALSE(app.focused);
    EXPECT_EQ(seen, (std::vector<std::string>{"0:-Left", "0:lost"}));
    windowFocus = true;
    // F11 was not released in between, yet this press acts: after the focus has been lost, a key's
    // next press is a new one. The window finds the focus as it is built, so "gained" comes
    // without an event.
    passWith({keyEvent(pressed, sf::Keyboard::F11)});
    EXPECT_TRUE(app.focused);
    EXPECT_EQ(seen, (std::vector<std::string>{"0:-Left", "0:lost", "0:gained"}));
}

// The game's own new window that gets the focus a moment later pauses nothing: the screens
// never hear of a loss, and a key held through it acts again only once pressed anew.
TEST_F(LoopTest, F11sNewWindowThatTakesAMomentToGetTheFocusLosesNothing)
{
    openWindow();
    watchKeys();
    passWith({keyEvent(pressed, sf::Keyboard::Left)});
    windowFocus = false;
    // The keyboard itself still reports Left as down when the new window gets the focus. This is
    // what sets the press that follows apart from a fresh one.
    keysDown.insert(sf::Keyboard::Left);
    passWith({keyEvent(pressed, sf::Keyboard::F11)});
    // The focus comes on the last step of the wait.
    for (std::int64_t i = 2; i < mog::newWindowFocusSteps; ++i)
        passWith({});
    windowFocus = true;
    // The press of Left stands for the auto-repeat of the key still held, and it must not reach
    // the screen.
    passWith({windowEvent(sf::Event::GainedFocus), keyEvent(pressed, sf::Keyboard::Left)});
    // Waits twice as long as a loss would need to be reported, so a countdown left running would
    // add "lost" to the list.
    for (std::int64_t i = 0; i < 2 * mog::newWindowFocusSteps; ++i)
        passWith({});
    EXPECT_TRUE(app.focused);
    EXPECT_EQ(seen, (std::vector<std::string>{"0:+Left", "0:-Left", "0:gained"}));
}

TEST_F(LoopTest, APadPulledOutLetsGoOfItsButtons)
{
    openWindow();
    watchKeys();
    // The last argument is the pad's number: pause is held on pad 2 and the face button on pad 1,
    // so that pulling out one pad can be told from releasing both.
    passWith({padButton(true, mog::PadButtons::pause, 2), padButton(true, mog::PadButtons::face, 1)});
    passWith({padConnection(false, 2)});
    passWith({padConnection(true, 2), padButton(false, mog::PadButtons::pause, 2)});
    EXPECT_EQ(seen, (std::vector<std::string>{"0:+P", "0:+Space", "0:-P"}))
        << "the other pad still holds its button; the new pad's release is of nothing";
}

TEST_F(LoopTest, AtRestTheLoopDrawsAFewPicturesASecond)
{
    openWindow();
    // Each pass runs one step, so the number of passes is also the number of steps. The log is
    // cleared first and kept afterwards, which lets a test count other entries of the same passes.
    auto picturesIn = [this](int passes) {
        log.clear();
        for (int i = 0; i < passes; ++i)
            passWith({});
        return std::count(log.begin(), log.end(), "0:draw");
    };
    auto layerPicturesIn = [this](int passes) {
        log.clear();
        for (int i = 0; i < passes; ++i)
            passWith({});
        return std::count(log.begin(), log.end(), "layer:draw");
    };
    EXPECT_EQ(picturesIn(30), 30) << "in play, one picture a step";

    passWith({windowEvent(sf::Event::LostFocus)});
    EXPECT_EQ(picturesIn(30), 30 / mog::restingPictureSteps) << "in the background";
    // Reads the log that the last picturesIn left behind.
    EXPECT_EQ(std::count(log.begin(), log.end(), "0:update"), 30) << "the steps themselves go on";

    passWith({windowEvent(sf::Event::GainedFocus)});
    EXPECT_EQ(picturesIn(30), 30);

    // Under a layer (the pause), the window keeps its picture with the same stripes: nothing
    // random is drawn.
    StillLayer still(log);
    app.openLayer(still);
    // One pass under the layer before the count starts, so that its opening is not part of the
    // thirty.
    passWith({});
    // Sets up a check on the random sequence: seed with a number, note the first draw as expected,
    // then seed with the same number again. If the thirty passes draw nothing, the next rand() is
    // still that first draw.
    const int nextDraw = std::rand();
    std::srand(static_cast<unsigned>(nextDraw));
    const int expected = std::rand();
    std::srand(static_cast<unsigned>(nextDraw));
    EXPECT_EQ(layerPicturesIn(30), 30 / mog::restingPictureSteps);
    EXPECT_EQ(std::rand(), expected) << "a frozen picture draws no new stripe colours";

    // A new window size needs a picture at once.
    log.clear();
    passWith({resized(800, 600)});
    EXPECT_EQ(std::count(log.begin(), log.end(), "layer:draw"), 1);
}

TEST_F(LoopTest, BoundKeysAndButtonsActAsTheKeysTheyStandFor)
{
    openWindow();
    std::vector<sf::Keyboard::Key> keys;
    module(0).onEvent = [&keys](const sf::Event& event) {
        if (event.type == sf::Event::KeyPressed)
            keys.push_back(event.key.code);
    };
    std::vector<mog::SettingsComplaint> complaints;
    // Left gets two keys, Return and Space trade places, mute moves from M to Num0, and pad button
    // 5 toggles fullscreen.
    const mog::Settings settings =
        mog::readSettings("key.left = A, Left\nkey.bite = Return\nkey.car = Space\nkey.mute = Num0\n"
                          "pad.fullscreen = 5\n",
                          complaints);
    // A complaint would mean that a line was not taken as written, and the checks below would then
    // test other bindings.
    ASSERT_TRUE(complaints.empty());
    app.input.bind(settings.keys, settings.buttons, app.modules[app.currentModule]->keyOwner);

    passWith({keyEvent(pressed, sf::Keyboard::A),
              keyEvent(pressed, sf::Keyboard::Left),
              keyEvent(pressed, sf::Keyboard::Return),
              keyEvent(pressed, sf::Keyboard::Space),
              keyEvent(pressed, sf::Keyboard::Q)});
    // A and Left both arrive as Left, Return as Space and Space as Return. Q is bound to nothing
    // and comes through as itself.
    EXPECT_EQ(keys,
              (std::vector<sf::Keyboard::Key>{
                  sf::Keyboard::Left, sf::Keyboard::Left, sf::Keyboard::Space, sf::Keyboard::Return, sf::Keyboard::Q}));

    // M is the mute key no more: nothing sees it, and Num0 mutes in its place.
    keys.clear();
    passWith({keyEvent(pressed, sf::Keyboard::M), keyEvent(released, sf::Keyboard::M)});
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(app.soundSwitch.muted);
    // Mute is handled ahead of the screens, so the new key reaches them no more than M did when it
    // had that job.
    passWith({keyEvent(pressed, sf::Keyboard::Num0), keyEvent(released, sf::Keyboard::Num0)});
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(app.soundSwitch.muted);
    EXPECT_FALSE(app.settingsFile.inForce.sound) << "remembered";

    sf::Event button;
    button.type = sf::Event::JoystickButtonPressed;
    // Pad 0, button 5, the number bound in the settings text above.
    button.joystickButton = {0, 5};
    passWith({button});
    EXPECT_TRUE(app.settingsFile.inForce.fullscreen) << "a pad button bound to fullscreen";
    EXPECT_TRUE(keys.empty());
}

TEST_F(LoopTest, AnActionWithTwoKeysDownStaysHeldUntilBothAreUp)
{
    openWindow();
    std::vector<std::string> seen;
    module(0).onEvent = [&seen](const sf::Event& event) {
        if (event.type == sf::Event::KeyPressed || event.type == sf::Event::KeyReleased)
            seen.push_back((event.type == sf::Event::KeyPressed ? "+" : "-") + std::to_string(event.key.code));
    };
    std::vector<mog::SettingsComplaint> complaints;
    const mog::Settings settings = mog::readSettings("key.left = Left, A\n", complaints);
    app.input.bind(settings.keys, settings.buttons, app.modules[app.currentModule]->keyOwner);
    const std::string left = std::to_string(sf::Keyboard::Left);

    passWith({keyEvent(pressed, sf::Keyboard::Left), keyEvent(pressed, sf::Keyboard::A)});
    passWith({keyEvent(released, sf::Keyboard::Left)});
    // Each of the two keys gives a press, but the first release is held back.
    EXPECT_EQ(seen, (std::vector<std::string>{"+" + left, "+" + left})) << "A still holds left";
    passWith({keyEvent(released, sf::Keyboard::A)});
    EXPECT_EQ(seen.back(), "-" + left);

    // Keys down when the focus goes come up elsewhere: they hold nothing afterwards.
    seen.clear();
    // A goes down and the focus goes and returns within a single pass; A's own release never
    // arrives here.
    passWith(
        {keyEvent(pressed, sf::Keyboard::A), windowEvent(sf::Event::LostFocus), windowEvent(sf::Event::GainedFocus)});
    passWith({keyEvent(pressed, sf::Keyboard::Left), keyEvent(released, sf::Keyboard::Left)});
    // The first pair is A with its release at the loss of the focus, the second is the tap on
    // Left. If A still counted as down, the last release would be held back.
    EXPECT_EQ(seen, (std::vector<std::string>{"+" + left, "-" + left, "+" + left, "-" + left}));
}

TEST_F(LoopTest, ASlowerSpeedRunsFewerStepsInTheSameTimeButTheSameSteps)
{
    openWindow();
    struct Case {
        std::int32_t speed;
        long steps;
    };
    // A step falls due every 33333 * 100 / speed microseconds. At 70 that is about 47619, so one
    // second holds 21 steps; at 50 it is 66666, which gives 15.
    for (const Case c : {Case{100, 30}, Case{90, 27}, Case{80, 24}, Case{70, 21}, Case{60, 18}, Case{50, 15}}) {
        SCOPED_TRACE(c.speed);
        app.settingsFile.inForce.speed = c.speed;
        // Time left from the case before was gathered at another speed and could add a step here.
        app.accumulator = sf::Time::Zero;
        log.clear();
        // One second of real time in passes of a tenth.
        for (int pass = 0; pass < 10; ++pass) {
            // In tenths because a pass runs at most ten steps: a whole second in one pass would
            // give ten at all these speeds.
            elapsed.push_back(sf::microseconds(100000));
            EXPECT_TRUE(app.runPass());
        }
        EXPECT_EQ(std::count(log.begin(), log.end(), "0:update"), c.steps);
        EXPECT_EQ(module(0).lastStep, 33333) << "each step is the same step";
    }
    // With nothing due, the loop rests until the next slower step.
    app.accumulator = sf::Time::Zero;
    elapsed.push_back(sf::microseconds(1000));
    EXPECT_TRUE(app.runPass());
    // The last case left the speed at 50, so a step is twice 33333, less the 1000 already
    // gathered.
    EXPECT_EQ(app.timeToNextStep().asMicroseconds(), 66666 - 1000);
}

TEST_F(LoopTest, CalmStripesKeepTheirColoursAndDrawTheSameRandomNumbers)
{
    openWindow();
    // Paints two pictures from the same seed and returns the stripes of the first, those of the
    // second, and the next random number. The last one tells whether both modes used up the same
    // amount of the random sequence.
    auto paintTwice = [this](bool calm) {
        app.settingsFile.inForce.calm = calm;
        // Without stripes from before, a calm first picture has to draw its colours too, which
        // makes it comparable with the flickering one.
        app.presenter.stripeColours.clear();
        std::srand(1);
        app.paintWindow();
        // A copy, as the second picture may change the colours in place.
        const std::vector<sf::Color> first = app.presenter.stripeColours;
        app.paintWindow();
        return std::tuple{first, app.presenter.stripeColours, std::rand()};
    };
    const auto [flickerFirst, flickerSecond, drawAfterFlicker] = paintTwice(false);
    const auto [calmFirst, calmSecond, drawAfterCalm] = paintTwice(true);
    EXPECT_NE(flickerFirst, flickerSecond);
    EXPECT_EQ(calmFirst, flickerFirst);
    EXPECT_EQ(calmSecond, calmFirst) << "calm stripes keep their colours";
    EXPECT_EQ(drawAfterCalm, drawAfterFlicker) << "and draw the same random numbers";

    // Smaller blocks, more rows: the rows there were keep their colours, the new ones get theirs.
    passWith({resized(800, 600)});
    // 768 / 8 gives 96 rows and 600 / 5 gives 120. The calm setting is still on from the second
    // paintTwice. The check is an ASSERT because std::equal below reads as many entries as
    // calmFirst has.
    ASSERT_GT(app.presenter.stripeColours.size(), calmFirst.size());
    EXPECT_TRUE(std::equal(calmFirst.begin(), calmFirst.end(), app.presenter.stripeColours.begin()));
}

// Reads back what the window would show.
sf::Image windowPicture(sf::RenderWindow& window)
{
    // The texture is made as large as the window because update() copies the window's whole
    // content into it.
    sf::Texture capture;
    capture.create(window.getSize().x, window.getSize().y);
    capture.update(window);
    return capture.copyToImage();
}

// Compares within a tolerance because blending on the graphics card may round differently from the
// integers in over(). Transparency is not compared.
void expectNear(sf::Color actual, sf::Color expected, int tolerance, const std::string& where)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

// Mixes by the given alpha, not by the one stored in top, and returns an opaque colour. For
// example, 200 at alpha 64 over 0 gives 200 * 64 / 255 = 50.
sf::Color over(sf::Color top, int alpha, sf::Color bottom)
{
    auto mix = [alpha](int a, int b) {
        return static_cast<sf::Uint8>((a * alpha + b * (255 - alpha)) / 255);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)};
}

TEST_F(LoopTest, PresentShowsBlocksOverFaintRandomStripes)
{
    openWindow();
    const sf::Color red(200, 0, 0), green(0, 200, 0), blue(0, 0, 200), seeThrough(255, 255, 0, 128);
    app.canvas.clear(blue);
    auto plot = [this](float x, float y, sf::Color colour) {
        sf::RectangleShape dot({1.f, 1.f});
        dot.setPosition(x, y);
        dot.setFillColor(colour);
        // BlendNone writes the colour together with its transparency. With normal blending the
        // half-transparent dot would mix with the blue and leave an opaque pixel on the canvas.
        app.canvas.draw(dot, sf::BlendNone);
    };
    // The dots mark the canvas's first and last pixels, whose blocks show where the picture begins
    // and ends in the window, and the pixel right of the first.
    plot(0, 0, red);
    plot(166, 91, green);
    plot(1, 0, seeThrough);
    app.canvas.display();

    // Draws the expected colours ahead of the picture, from the same seed: one for each 8-pixel
    // row of the window, 768 / 8 = 96. The draw after them is kept to show that painting uses no
    // more and no fewer.
    std::srand(1);
    std::vector<sf::Color> stripes;
    for (int i = 0; i < 96; ++i)
        stripes.push_back(mog::palette[std::rand() % 16]);
    const int nextDraw = std::rand();

    std::srand(1);
    app.paintWindow();
    EXPECT_EQ(std::rand(), nextDraw) << "exactly 96 stripe colours per picture";
    const sf::Image shown = windowPicture(app.window);

    // Stripes are counted from the top of the window and not of the picture, which starts at row
    // 14: row 14 lies in stripe 1 and row 21 in stripe 2, so the first block crosses two stripes.
    // They show at alpha 64 over black.
    auto stripeAt = [&](unsigned y) {
        return over(stripes[y / 8], 64, sf::Color::Black);
    };
    // Samples three pixels into each stripe, away from its edges. Columns 10 and 1260 lie outside
    // the picture, which spans 55 to 1223.
    for (unsigned y = 0; y < 768; y += 8) {
        expectNear(shown.getPixel(10, y + 3), stripeAt(y), 1, "left margin row " + std::to_string(y));
        expectNear(shown.getPixel(1260, y + 3), stripeAt(y), 1, "right margin row " + std::to_string(y));
    }
    // The first block and its neighbours.
    for (auto [x, y] : {std::pair{55u, 14u}, {61u, 14u}, {55u, 21u}, {61u, 21u}})
        EXPECT_EQ(shown.getPixel(x, y), red) << x << "," << y;
    // The first block spans columns 55 to 61 and rows 14 to 21, so one pixel further left or up is
    // already margin.
    expectNear(shown.getPixel(54, 14), stripeAt(14), 1, "left of the first block");
    expectNear(shown.getPixel(55, 13), stripeAt(13), 1, "above the first block");
    // Column 62 = 55 + 7 starts the second block. Two blends lie on top of each other here, the
    // stripe over black and the block over the stripe, hence the wider tolerance.
    expectNear(shown.getPixel(62, 14), over(seeThrough, 128, stripeAt(14)), 2, "a half-transparent block");
    // Column 69 = 55 + 2 * 7 is untouched canvas. It is opaque, so no stripe shows through and the
    // match must be exact.
    expectNear(shown.getPixel(69, 14), blue, 0, "third block");
    // The last block and its neighbours.
    for (auto [x, y] : {std::pair{1217u, 742u}, {1223u, 742u}, {1217u, 749u}, {1223u, 749u}})
        EXPECT_EQ(shown.getPixel(x, y), green) << x << "," << y;
    // The last block starts at 55 + 166 * 7 = 1217 and 14 + 91 * 8 = 742, so it ends at column
    // 1223 and row 749.
    expectNear(shown.getPixel(1224, 749), stripeAt(749), 1, "right of the last block");
    expectNear(shown.getPixel(1223, 750), stripeAt(750), 1, "below the last block");
}

} // namespace
