// The whole game through its real loop for a long time, with a fake clock and a random person
// at a real desktop: keys held and let go with their auto-repeats, the focus going to other
// windows and coming back, pads plugged in, leaning, pressed and pulled out, M, and the window
// resized. The person is modelled (which keys and pad controls are physically down, and
// whether the game has the focus), and after every pass the game must agree with the model.
// CI runs a short soak; scripts/soak runs a million steps under the sanitizers.
//   GUTTERBITE_SOAK_STEPS  steps to play (default 30000)
//   GUTTERBITE_SOAK_SEED   the person's seed (default 7)

#include "Environment.hpp"
#include "KeyEvent.hpp"
#include "PadEvent.hpp"
#include "ScratchFolder.hpp"
#include "ScriptedPlayer.hpp"
#include "game/Ingame.hpp"
#include "input/PadButtons.hpp"
#include "screens/Intro.hpp"
#include "screens/Menu.hpp"
#include "shell/Application.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace mog;
using mog::test::fromEnvironment;
using mog::test::keyEvent;
using mog::test::padButton;
using mog::test::padConnection;
using mog::test::padMoved;
using mog::test::windowEvent;

// The keys the person plays with; F11 is left out, as a new window for every press would make
// the soak crawl.
const std::array<sf::Keyboard::Key, 10> keys = {sf::Keyboard::Left,
                                                sf::Keyboard::Right,
                                                sf::Keyboard::Up,
                                                sf::Keyboard::Down,
                                                sf::Keyboard::Space,
                                                sf::Keyboard::Return,
                                                sf::Keyboard::Escape,
                                                sf::Keyboard::P,
                                                sf::Keyboard::M,
                                                sf::Keyboard::A};
const std::array<sf::Joystick::Axis, 4> padAxes = {
    sf::Joystick::X, sf::Joystick::Y, sf::Joystick::PovX, sf::Joystick::PovY};
constexpr unsigned padCount = 3;
constexpr unsigned padButtons = 10;
// A held key repeats after this many passes, once a pass.
constexpr int keyRepeatPasses = 15;

// What the person's hands do, and what of it reaches the game.
struct Desk {
    bool focused = true;
    // Each key down, and for how many passes. The window system repeats a held key into
    // whichever window has the focus, even one that never saw the key go down: the game must
    // leave the repeats of a key held since before the focus came back alone.
    struct HeldKey {
        int passes = 0;
    };
    std::map<sf::Keyboard::Key, HeldKey> keysDown;
    struct Pad {
        bool connected = false;
        std::array<int, 4> leaning{}; // per padAxes: -1, 0 or +1
        std::set<unsigned> buttonsDown;
    };
    std::array<Pad, padCount> pads;

    // Whether a key or a lean of a pad holds this arrow down.
    bool arrowDown(sf::Keyboard::Key arrow, bool povUpIsPositive) const
    {
        if (keysDown.count(arrow) != 0)
            return true;
        for (const Pad& pad : pads) {
            for (std::size_t axis = 0; axis < padAxes.size(); ++axis) {
                if (pad.leaning[axis] != 0 && arrowOf(padAxes[axis], pad.leaning[axis], povUpIsPositive) == arrow)
                    return true;
            }
        }
        return false;
    }

    static sf::Keyboard::Key arrowOf(sf::Joystick::Axis axis, int way, bool povUpIsPositive)
    {
        const bool horizontal = axis == sf::Joystick::X || axis == sf::Joystick::PovX;
        const bool up = (axis == sf::Joystick::PovY && povUpIsPositive) ? way > 0 : way < 0;
        if (horizontal)
            return way < 0 ? sf::Keyboard::Left : sf::Keyboard::Right;
        return up ? sf::Keyboard::Up : sf::Keyboard::Down;
    }
};

// Counts of what the person did, for the report.
struct Tally {
    std::int64_t passes = 0, pausedPasses = 0, optionsPasses = 0, backgroundPasses = 0, keyEvents = 0, padEvents = 0,
                 focusChanges = 0, padsConnected = 0, padsUnplugged = 0, resizes = 0, mutes = 0, stalls = 0;
};

// Picks the person's next events from the model and the screen in front of them.
class Person {
public:
    Person(Application& app, unsigned seed)
        : app(app),
          random(seed)
    {
    }

    Desk desk;
    Tally tally;

    std::vector<sf::Event> act()
    {
        events.clear();
        if (app.currentModule != shownModule) {
            shownModule = app.currentModule;
            bot.reset();
            ableGame = !chance(4);
        }
        // Now and then to another window, for a few seconds.
        if (chance(desk.focused ? 600 : 150))
            changeFocus();
        repeatHeldKeys();
        const bool inOptions = app.options.open;
        if (inOptions)
            leaveOptions();
        else if (app.currentModule == MenuModule)
            onMenu();
        else if (app.currentModule == IngameModule && ableGame)
            playAbly();
        else
            anywhere();
        if (!inOptions)
            usePads();
        if (chance(4000)) {
            ++tally.resizes;
            sf::Event resized;
            resized.type = sf::Event::Resized;
            resized.size = {between(100, 2500), between(50, 1500)};
            events.push_back(resized);
        }
        return events;
    }

    // The time the next pass finds gone by: now and then a stall, sometimes less than a step,
    // mostly one step or a few. Several steps a pass keep the pictures, the slow part of a
    // pass, to a number a million steps can afford.
    sf::Time elapsed()
    {
        if (chance(20000)) {
            ++tally.stalls;
            return sf::seconds(60);
        }
        if (chance(10))
            return sf::microseconds(between(1, 33332));
        if (chance(5))
            return app.frameStep;
        return app.frameStep * static_cast<sf::Int64>(between(2, 10));
    }

private:
    Application& app;
    std::mt19937 random;
    std::vector<sf::Event> events;
    std::int32_t shownModule = -1;
    bool ableGame = false;
    std::unique_ptr<test::ScriptedPlayer> bot;

    bool chance(unsigned oneIn) { return random() % oneIn == 0; }
    unsigned between(unsigned low, unsigned high) { return low + random() % (high - low + 1); }

    void changeFocus()
    {
        ++tally.focusChanges;
        desk.focused = !desk.focused;
        events.push_back(windowEvent(desk.focused ? sf::Event::GainedFocus : sf::Event::LostFocus));
    }

    void send(const sf::Event& event)
    {
        if (event.key.code == sf::Keyboard::M && event.type == sf::Event::KeyPressed)
            ++tally.mutes;
        ++tally.keyEvents;
        events.push_back(event);
    }

    void press(sf::Keyboard::Key key)
    {
        if (desk.keysDown.count(key) != 0)
            return;
        desk.keysDown[key] = {0};
        if (desk.focused)
            send(keyEvent(sf::Event::KeyPressed, key));
    }

    void release(sf::Keyboard::Key key)
    {
        if (desk.keysDown.erase(key) != 0 && desk.focused)
            send(keyEvent(sf::Event::KeyReleased, key));
    }

    void repeatHeldKeys()
    {
        for (auto& [key, held] : desk.keysDown) {
            if (++held.passes > keyRepeatPasses && desk.focused)
                send(keyEvent(sf::Event::KeyPressed, key));
        }
    }

    // Keys go down and up at random, held for a moment or for long; Escape seldom, so that
    // games last a while.
    void anywhere()
    {
        if (chance(8)) {
            const sf::Keyboard::Key key = keys[random() % keys.size()];
            if (key != sf::Keyboard::Escape || chance(10))
                press(key);
        }
        for (const sf::Keyboard::Key key : keys) {
            if (desk.keysDown.count(key) != 0 && chance(12))
                release(key);
        }
    }

    // The pause key on the menu and "Options" on the pause menu open the options. The soak
    // plays with the keys the game ships with, so it leaves them at once: Escape cancels a
    // wait for a key, closes the controls, then the options.
    void leaveOptions()
    {
        if (!desk.focused) {
            anywhere();
            return;
        }
        press(sf::Keyboard::Escape);
        release(sf::Keyboard::Escape);
    }

    // The menu quits on Escape and on Return over "Exit", and a game that ends the soak is no
    // use: Escape and Back stay up here, and Return and Start are tapped alone, with no arrow
    // held that could move the choice first. In the background anything goes.
    void onMenu()
    {
        if (!desk.focused) {
            anywhere();
            return;
        }
        const Menu& menu = static_cast<const Menu&>(*app.modules[MenuModule]);
        const bool choiceMayMove = desk.arrowDown(sf::Keyboard::Up, app.input.gamepad.povUpIsPositive) ||
            desk.arrowDown(sf::Keyboard::Down, app.input.gamepad.povUpIsPositive);
        if (choiceMayMove && chance(4)) {
            letGoOfVerticals();
            return;
        }
        if (!choiceMayMove && chance(4)) {
            choose(menu.selectedItem);
            return;
        }
        if (chance(8)) {
            const sf::Keyboard::Key key = keys[random() % keys.size()];
            if (key != sf::Keyboard::Escape && key != sf::Keyboard::Return)
                press(key);
        }
        for (const sf::Keyboard::Key key : keys) {
            if (desk.keysDown.count(key) != 0 && chance(12))
                release(key);
        }
    }

    // Away from "Exit", or Return or Start on the choice there is.
    void choose(std::int32_t selected)
    {
        if (selected == Menu::ExitItem) {
            press(sf::Keyboard::Up);
            release(sf::Keyboard::Up);
        } else if (chance(2) && desk.pads[0].connected && desk.pads[0].buttonsDown.count(mog::PadButtons::start) == 0) {
            events.push_back(padButton(true, mog::PadButtons::start));
            events.push_back(padButton(false, mog::PadButtons::start));
            tally.padEvents += 2;
        } else {
            press(sf::Keyboard::Return);
            release(sf::Keyboard::Return);
        }
    }

    // Done choosing: the arrows and sticks that move the menu's choice go back.
    void letGoOfVerticals()
    {
        release(sf::Keyboard::Up);
        release(sf::Keyboard::Down);
        for (unsigned id = 0; id < padCount; ++id) {
            Desk::Pad& pad = desk.pads[id];
            for (std::size_t axis = 0; axis < padAxes.size(); ++axis) {
                const bool vertical = padAxes[axis] == sf::Joystick::Y || padAxes[axis] == sf::Joystick::PovY;
                if (vertical && pad.leaning[axis] != 0) {
                    pad.leaning[axis] = 0;
                    ++tally.padEvents;
                    events.push_back(padMoved(padAxes[axis], 0.f, id));
                }
            }
        }
    }

    // Most games, an able player's arrows and Space with a little noise, who plays on soon
    // after a pause, so that the levels go by and a game is lost now and then.
    void playAbly()
    {
        const Ingame& game = static_cast<const Ingame&>(*app.modules[IngameModule]);
        if (!bot)
            bot = std::make_unique<test::ScriptedPlayer>(game);
        for (const sf::Event& event : bot->act()) {
            if (event.type == sf::Event::KeyPressed)
                press(event.key.code);
            else
                release(event.key.code);
        }
        if (game.pauseMenu.open && chance(10))
            press(sf::Keyboard::P);
        else if (chance(200))
            press(chance(20) ? sf::Keyboard::Escape : keys[random() % keys.size()]);
        for (const sf::Keyboard::Key key :
             {sf::Keyboard::Return, sf::Keyboard::Escape, sf::Keyboard::P, sf::Keyboard::M, sf::Keyboard::A}) {
            if (desk.keysDown.count(key) != 0 && chance(4))
                release(key);
        }
    }

    void usePads()
    {
        for (unsigned id = 0; id < padCount; ++id) {
            Desk::Pad& pad = desk.pads[id];
            if (!pad.connected) {
                if (chance(1000)) {
                    pad.connected = true;
                    ++tally.padsConnected;
                    events.push_back(padConnection(true, id));
                }
                continue;
            }
            if (chance(3000)) {
                pad = Desk::Pad{};
                ++tally.padsUnplugged;
                events.push_back(padConnection(false, id));
                continue;
            }
            if (chance(20))
                moveStick(pad, id);
            useButtons(pad, id);
        }
    }

    void moveStick(Desk::Pad& pad, unsigned id)
    {
        const std::size_t axis = random() % padAxes.size();
        const float position = static_cast<float>(static_cast<int>(between(0, 200)) - 100);
        pad.leaning[axis] = position <= -GamepadMapper::deadZone ? -1 : position >= GamepadMapper::deadZone ? 1 : 0;
        ++tally.padEvents;
        events.push_back(padMoved(padAxes[axis], position, id));
    }

    // A button now and then, mostly let go of soon.
    void useButtons(Desk::Pad& pad, unsigned id)
    {
        for (unsigned button = 0; button < padButtons; ++button) {
            if (pad.buttonsDown.count(button) != 0 && chance(6)) {
                pad.buttonsDown.erase(button);
                ++tally.padEvents;
                events.push_back(padButton(false, button, id));
            }
        }
        if (!chance(30))
            return;
        const unsigned button = random() % padButtons;
        const bool quits = button == mog::PadButtons::back || button == mog::PadButtons::start;
        if (pad.buttonsDown.count(button) != 0 || (quits && app.currentModule == MenuModule && desk.focused))
            return;
        pad.buttonsDown.insert(button);
        ++tally.padEvents;
        events.push_back(padButton(true, button, id));
    }
};

// What input could change on the screens: in the background, none of it may move.
std::string inputState(const Application& app)
{
    const auto& intro = static_cast<const Intro&>(*app.modules[IntroModule]);
    const auto& menu = static_cast<const Menu&>(*app.modules[MenuModule]);
    const auto& game = static_cast<const Ingame&>(*app.modules[IngameModule]);
    std::ostringstream state;
    state << app.currentModule << ' ' << intro.leaving << intro.fadeStep << ' ' << menu.selectedItem << menu.leaving
          << ' ' << game.leaving << game.pauseMenu.open << game.keyLeft << game.keyRight << game.keyUp << game.keyDown
          << ' ' << game.biteTimer << ' ' << game.cars.size() << ' ' << app.soundSwitch.muted << app.options.open;
    return state.str();
}

// The game's own files go to a folder of the soak's own while it lives, never to a real home.
class ScratchHome {
public:
    ScratchHome()
    {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            before.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            setenv(name, (folder.root / name).c_str(), 1);
        }
    }

    ~ScratchHome()
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (before[i])
                setenv(names[i], before[i]->c_str(), 1);
            else
                unsetenv(names[i]);
        }
    }

    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

private:
    static constexpr std::array<const char*, 2> names = {"XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    test::ScratchFolder folder{"gutterbite-soak"};
    std::vector<std::optional<std::string>> before;
};

struct Peaks {
    std::size_t passersBy = 0, cars = 0, messages = 0, stripes = 0;

    void take(const Application& app, const Ingame& game)
    {
        passersBy = std::max(passersBy, game.passersBy.size());
        cars = std::max(cars, game.cars.size());
        messages = std::max(messages, game.floatingTexts.size());
        stripes = std::max(stripes, app.presenter.stripeColours.size());
    }
};

void report(std::int64_t steps, const Tally& tally, std::int64_t backgroundEvents,
            const std::map<std::int32_t, std::int64_t>& screens, const std::set<std::int32_t>& levels,
            const Peaks& peaks, double seconds)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << steps << " steps in " << tally.passes << " passes, " << seconds << " s; screens";
    for (const auto& [screen, passes] : screens)
        std::cout << " " << screen << " (" << passes << " passes)";
    std::cout << "; " << tally.pausedPasses << " passes paused, " << tally.optionsPasses << " in the options, "
              << tally.backgroundPasses << " in the background; levels";
    for (const std::int32_t level : levels)
        std::cout << " " << level;
    std::cout << "\nkey events " << tally.keyEvents << ", pad events " << tally.padEvents << " (" << backgroundEvents
              << " events in the background), focus changes " << tally.focusChanges << ", pads connected "
              << tally.padsConnected << " and unplugged " << tally.padsUnplugged << ", M " << tally.mutes
              << ", resizes " << tally.resizes << ", stalls " << tally.stalls << "\npeak list sizes: passers-by "
              << peaks.passersBy << ", cars " << peaks.cars << ", messages " << peaks.messages << ", stripes "
              << peaks.stripes << "; peak memory " << usage.ru_maxrss / 1024 << " MiB" << std::endl;
}

TEST(Soak, TheRealLoopAgreesWithThePlayersHandsAndStaysBounded)
{
    const std::int64_t steps = fromEnvironment("GUTTERBITE_SOAK_STEPS", 30000);
    const auto seed = static_cast<unsigned>(fromEnvironment("GUTTERBITE_SOAK_SEED", 7));
    const ScratchHome home;

    std::srand(1);
    Application app;
    Person person(app, seed);
    std::deque<sf::Event> pending;
    sf::Time elapsed;
    // As each event is asked for, the one handed out before it, if it came in the background,
    // must have left the screens' input state as it was.
    std::string stateBefore, backgroundChange;
    bool lastInBackground = false;
    std::int64_t backgroundEvents = 0;
    app.windowHasFocus = [&person] {
        return person.desk.focused;
    };
    app.input.keyIsDown = [&person](sf::Keyboard::Key key) {
        return person.desk.keysDown.count(key) != 0;
    };
    app.takeElapsedTime = [&elapsed] {
        return elapsed;
    };
    app.sleep = [](sf::Time) {
    };
    app.nextEvent = [&](sf::Event& event) {
        const std::string state = inputState(app);
        if (lastInBackground && state != stateBefore && backgroundChange.empty())
            backgroundChange = stateBefore + " to " + state;
        if (pending.empty())
            return false;
        event = pending.front();
        pending.pop_front();
        // A pass changes the focus first, if at all: every other event comes with the focus
        // as the person has it now.
        const bool focusEvent = event.type == sf::Event::LostFocus || event.type == sf::Event::GainedFocus;
        lastInBackground = !focusEvent && !person.desk.focused;
        backgroundEvents += lastInBackground;
        stateBefore = state;
        return true;
    };
    ASSERT_TRUE(app.init());
    app.modules[app.currentModule]->enter();
    const Ingame& game = static_cast<const Ingame&>(*app.modules[IngameModule]);

    std::map<std::int32_t, std::int64_t> screens;
    std::set<std::int32_t> levels;
    Peaks peaks;
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&started] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    std::int64_t stepsRun = 0;
    std::int64_t nextReport = 100000;
    while (stepsRun < steps) {
        elapsed = person.elapsed();
        const std::int64_t due = std::min<std::int64_t>(
            (app.accumulator + elapsed).asMicroseconds() / app.frameStep.asMicroseconds(), maxCatchUpSteps);
        // A pass with no step due reads no events: the person waits for one that does.
        if (due > 0) {
            const std::vector<sf::Event> events = person.act();
            pending.assign(events.begin(), events.end());
        }
        lastInBackground = false;
        ASSERT_TRUE(app.runPass()) << "the game ended; screen " << app.currentModule;
        ASSERT_EQ(backgroundChange, "") << "input in the background changed a screen";
        stepsRun += due;
        ++person.tally.passes;

        ++screens[app.currentModule];
        person.tally.pausedPasses += app.currentModule == IngameModule && game.pauseMenu.open;
        person.tally.optionsPasses += app.options.open;
        person.tally.backgroundPasses += !person.desk.focused;
        if (app.currentModule == IngameModule && !game.leaving) {
            levels.insert(game.levelIndex);
            // A release the game ignores while it leaves may keep a flag set; the next level
            // clears them.
            const std::pair<bool, sf::Keyboard::Key> arrows[] = {{game.keyLeft, sf::Keyboard::Left},
                                                                 {game.keyRight, sf::Keyboard::Right},
                                                                 {game.keyUp, sf::Keyboard::Up},
                                                                 {game.keyDown, sf::Keyboard::Down}};
            for (const auto& [flag, arrow] : arrows)
                ASSERT_TRUE(!flag || person.desk.arrowDown(arrow, app.input.gamepad.povUpIsPositive))
                    << "arrow " << arrow << " is set with no key or stick holding it, after " << stepsRun << " steps";
        }
        peaks.take(app, game);
        if (stepsRun >= nextReport) {
            report(stepsRun, person.tally, backgroundEvents, screens, levels, peaks, seconds());
            nextReport += 100000;
        }
    }
    report(stepsRun, person.tally, backgroundEvents, screens, levels, peaks, seconds());

    // The game-over screen takes a lost game, which this person's play does not always bring.
    for (const std::int32_t screen : {IntroModule, MenuModule, IngameModule})
        EXPECT_NE(screens.count(screen), 0u) << "screen " << screen << " never visited";
    EXPECT_LE(peaks.passersBy, 60u);
    EXPECT_LE(peaks.cars, 20u);
    EXPECT_LE(peaks.messages, 70u);
    EXPECT_LE(peaks.stripes, static_cast<std::size_t>(app.window.getSize().y));
}

} // namespace
