// The options screen through the game's real loop, with scripted keys and pad buttons: each
// change is in force and in the settings file at once, and nothing but its own lines change.

#include "FileText.hpp"
#include "KeyEvent.hpp"
#include "PadEvent.hpp"
#include "RandCount.hpp"
#include "Replay.hpp"
#include "game/Ingame.hpp"
#include "gfx/BitmapText.hpp"
#include "gfx/Palette.hpp"
#include "gfx/TextContrast.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

namespace {

using mog::Options;
using mog::test::contentsOf;
using mog::test::keyEvent;
using mog::test::padButton;
using mog::test::padMoved;
using mog::test::put;
using mog::test::Replay;
using Key = sf::Keyboard::Key;

// The controls list's lines by action.
constexpr std::int32_t leftLine = 0;
constexpr std::int32_t rightLine = 1;
constexpr std::int32_t upLine = 2;
constexpr std::int32_t downLine = 3;
constexpr std::int32_t biteLine = 4;
constexpr std::int32_t carLine = 5;
constexpr std::int32_t fullscreenLine = 8;
constexpr std::int32_t muteLine = 9;
// The canvas, its margin either side of the text, and its last line of text.
constexpr unsigned canvasWidth = 167;
constexpr int textMargin = 2;
constexpr unsigned lastLineTop = 83;
constexpr unsigned lastLineRows = 9;

class OptionsInPlay : public ::testing::Test {
protected:
    Replay replay;

    std::string fileText() { return contentsOf(replay.app.settingsFile.file.path); }
    Options& options() { return replay.app.options; }
    mog::Menu& menu() { return static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]); }
    mog::Ingame& game() { return static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]); }

    void startOn(const std::string& text)
    {
        put(replay.app.settingsFile.file.path, text);
        ASSERT_TRUE(replay.start());
    }

    // Return on the splash, then the menu up to its last stage, every item up.
    void reachFinishedMenu()
    {
        replay.runUntil(30);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::MenuModule && menu().stage == 6; }));
        replay.runUntil(replay.steps + 10);
    }

    void openFromMenu()
    {
        reachFinishedMenu();
        replay.tap(sf::Keyboard::P);
        ASSERT_TRUE(options().open) << "the pause key opens the options on the finished menu";
    }

    void tapAll(std::initializer_list<Key> keys)
    {
        for (const Key key : keys)
            replay.tap(key);
    }

    void tapTimes(Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            replay.tap(key);
    }

    // A run started and paused, with "Options" chosen on the pause's menu.
    void pauseOnOptions()
    {
        startOn("");
        reachFinishedMenu();
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(
            replay.passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().fadeIn == 0; }));
        replay.runUntil(replay.steps + 20);
        replay.tap(sf::Keyboard::P);
        replay.tap(sf::Keyboard::Down);
    }

    // Down to the controls, then to the action's line.
    void reachControl(std::int32_t controlLine)
    {
        tapTimes(sf::Keyboard::Down, Options::ControlsLine);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(options().inControls);
        tapTimes(sf::Keyboard::Down, controlLine);
    }

    // Return on the action's line asks for its key.
    void askForKey(std::int32_t controlLine)
    {
        reachControl(controlLine);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(options().capturing);
    }

    // How far the monster walks while the key is held for ten steps.
    int walkWith(Key key)
    {
        const int before = game().monsterX;
        replay.press(key);
        replay.runUntil(replay.steps + 10);
        replay.release(key);
        return game().monsterX - before;
    }
};

// A file of the player's: a comment, a setting of their own, an unknown one.
const std::string playersFile = "# mine\nspeed = 80   # slow\nvolume = 11\ncalm = off\n";
// A file with nothing in it but a comment.
const std::string commentOnly = "# mine\n";

struct ChangeCase {
    const char* name;
    std::int32_t line;
    Key key;
    const char* setting;
    const char* value;
    std::string fileAfter;
};

class EachSetting : public OptionsInPlay, public ::testing::WithParamInterface<ChangeCase> { };

TEST_P(EachSetting, IsInForceAndSavedInItsOwnLinesAtOnce)
{
    const ChangeCase& c = GetParam();
    startOn(playersFile);
    openFromMenu();
    tapTimes(sf::Keyboard::Down, c.line);
    replay.tap(c.key);
    EXPECT_EQ(mog::settingValue(replay.app.settingsFile.inForce, c.setting), c.value);
    EXPECT_EQ(fileText(), c.fileAfter);
    if (c.line == Options::FullscreenLine) {
        EXPECT_EQ(replay.app.window.getSize().x, sf::VideoMode::getDesktopMode().width);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, EachSetting,
    ::testing::Values(
        ChangeCase{"Music", Options::MusicLine, sf::Keyboard::Left, "music", "90", playersFile + "music = 90\n"},
        ChangeCase{
            "Effects", Options::EffectsLine, sf::Keyboard::Left, "effects", "90", playersFile + "effects = 90\n"},
        ChangeCase{"Fullscreen",
                   Options::FullscreenLine,
                   sf::Keyboard::Right,
                   "fullscreen",
                   "on",
                   playersFile + "fullscreen = on\n"},
        ChangeCase{"Speed",
                   Options::SpeedLine,
                   sf::Keyboard::Right,
                   "speed",
                   "90",
                   "# mine\nspeed = 90   # slow\nvolume = 11\ncalm = off\n"},
        ChangeCase{"Hearts", Options::HeartsLine, sf::Keyboard::Right, "hearts", "5", playersFile + "hearts = 5\n"},
        ChangeCase{"Calm",
                   Options::CalmLine,
                   sf::Keyboard::Return,
                   "calm",
                   "on",
                   "# mine\nspeed = 80   # slow\nvolume = 11\ncalm = on\n"},
        ChangeCase{"Hints", Options::HintsLine, sf::Keyboard::Right, "hints", "off", playersFile + "hints = off\n"},
        ChangeCase{
            "Classic", Options::ClassicLine, sf::Keyboard::Left, "classic", "on", playersFile + "classic = on\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Left and Right step through 3, 5 and 9 hearts and stop at either end; Return changes nothing.
TEST_F(OptionsInPlay, TheHeartsStepThroughTheirChoicesAndStopAtTheEnds)
{
    startOn(commentOnly);
    openFromMenu();
    tapTimes(sf::Keyboard::Down, Options::HeartsLine);
    replay.tap(sf::Keyboard::Left);
    replay.tap(sf::Keyboard::Return);
    EXPECT_EQ(replay.app.settingsFile.inForce.hearts, 3);
    EXPECT_EQ(fileText(), commentOnly);
    for (const std::int32_t hearts : {5, 9, 9}) {
        replay.tap(sf::Keyboard::Right);
        EXPECT_EQ(replay.app.settingsFile.inForce.hearts, hearts);
    }
    replay.tap(sf::Keyboard::Left);
    EXPECT_EQ(fileText(), commentOnly + "hearts = 5\n");
}

TEST_F(OptionsInPlay, ChangingTheEffectsPlaysABiteAtTheNewVolume)
{
    startOn("");
    openFromMenu();
    tapTimes(sf::Keyboard::Down, Options::EffectsLine);
    replay.tap(sf::Keyboard::Left);
    const sf::SoundBuffer& bite = replay.app.sounds.buffers[static_cast<std::size_t>(mog::Effect::Bite)];
    const auto& voices = replay.app.sounds.voices;
    const auto playing = std::find_if(voices.begin(), voices.end(), [&](const sf::Sound& voice) {
        return voice.getBuffer() == &bite && voice.getStatus() == sf::SoundSource::Playing;
    });
    ASSERT_NE(playing, voices.end()) << "no bite is playing";
    EXPECT_FLOAT_EQ(playing->getVolume(), 90.f);
}

TEST_F(OptionsInPlay, ARebindingMadeWithKeysIsTheOnlyKeyInPlay)
{
    startOn(commentOnly);
    openFromMenu();
    askForKey(rightLine);
    replay.tap(sf::Keyboard::D);
    EXPECT_FALSE(options().capturing);
    EXPECT_EQ(fileText(), commentOnly + "key.right = D\n");
    tapAll({sf::Keyboard::Escape, sf::Keyboard::Escape});
    ASSERT_FALSE(options().open);

    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().fadeIn == 0; }));
    EXPECT_GT(walkWith(sf::Keyboard::D), 5);
    EXPECT_EQ(walkWith(sf::Keyboard::Right), 0) << "the old key does nothing";
}

TEST_F(OptionsInPlay, PausesLastKeyIsRefusedAndASwapSavesBothActions)
{
    const std::string mine = "key.bite =\n";
    startOn(mine);
    openFromMenu();
    askForKey(biteLine);
    replay.tap(sf::Keyboard::P);
    EXPECT_EQ(options().notice, "pause must keep a key");
    EXPECT_EQ(fileText(), mine);
    EXPECT_EQ(replay.app.settingsFile.inForce.keys[mog::actionOf(sf::Keyboard::P)], std::vector<Key>{sf::Keyboard::P});

    tapTimes(sf::Keyboard::Up, biteLine - leftLine);
    replay.tap(sf::Keyboard::Return);
    replay.tap(sf::Keyboard::Right);
    EXPECT_TRUE(options().notice.empty());
    EXPECT_EQ(fileText(), mine + "key.left = Right\nkey.right = Left\n");
}

TEST_F(OptionsInPlay, EscapeCancelsTheWaitForAKeyAndHeldReturnIsNotTakenForOne)
{
    startOn("");
    openFromMenu();
    reachControl(leftLine);
    // The Return that asks repeats while held, then goes up.
    replay.press(sf::Keyboard::Return);
    replay.press(sf::Keyboard::Return);
    EXPECT_TRUE(options().capturing);
    replay.release(sf::Keyboard::Return);
    EXPECT_TRUE(options().capturing);
    replay.tap(sf::Keyboard::Escape);
    EXPECT_FALSE(options().capturing);
    EXPECT_TRUE(options().inControls) << "Escape cancelled the wait and did nothing more";
    EXPECT_EQ(replay.app.settingsFile.inForce.keys[mog::actionOf(sf::Keyboard::Left)],
              std::vector<Key>{sf::Keyboard::Left});
    EXPECT_EQ(fileText(), "");
}

// The wait for a key takes nothing from outside the game: not a key that went down in another
// window (its repeats and its release), nor a pad button pressed while the game is in the
// background. A fresh key or button afterwards is taken.
TEST_F(OptionsInPlay, TheWaitForAKeyTakesNothingFromOutsideTheGame)
{
    startOn(commentOnly);
    Key heldElsewhere = sf::Keyboard::Unknown;
    replay.app.input.keyIsDown = [&](Key key) {
        return key == heldElsewhere;
    };
    openFromMenu();
    askForKey(biteLine);
    replay.pass({mog::test::windowEvent(sf::Event::LostFocus)});
    replay.pass({padButton(true, 2)});
    replay.pass({padButton(false, 2)});
    heldElsewhere = sf::Keyboard::A;
    replay.pass({mog::test::windowEvent(sf::Event::GainedFocus)});
    replay.press(sf::Keyboard::A);
    replay.press(sf::Keyboard::A);
    heldElsewhere = sf::Keyboard::Unknown;
    replay.release(sf::Keyboard::A);
    EXPECT_TRUE(options().capturing);
    EXPECT_EQ(fileText(), commentOnly);

    replay.tap(sf::Keyboard::A);
    EXPECT_EQ(fileText(), commentOnly + "key.bite = A\n");
    replay.tap(sf::Keyboard::Return);
    replay.pass({padButton(true, 2)});
    EXPECT_EQ(fileText(), commentOnly + "key.bite = A\npad.bite = 2\n");
}

// Started windowed by the command line over a saved fullscreen, the options show the window as
// it is, and a press really changes the window and saves what the line then shows.
TEST_F(OptionsInPlay, TheFullscreenLineShowsTheWindowAsItIs)
{
    replay.app.fullscreenThisRun = false;
    startOn("fullscreen = on\n");
    openFromMenu();
    EXPECT_FALSE(replay.app.settingsInForce.current().fullscreen);
    tapTimes(sf::Keyboard::Down, Options::FullscreenLine);
    replay.tap(sf::Keyboard::Right);
    EXPECT_TRUE(replay.app.settingsFile.inForce.fullscreen);
    EXPECT_EQ(replay.app.window.getSize().x, sf::VideoMode::getDesktopMode().width);
    EXPECT_EQ(fileText(), "fullscreen = on\n");
    replay.tap(sf::Keyboard::Right);
    EXPECT_FALSE(replay.app.settingsInForce.current().fullscreen);
    EXPECT_EQ(replay.app.window.getSize(), sf::Vector2u(1280, 768));
    EXPECT_EQ(fileText(), "fullscreen = off\n");
}

// With a pad alone: open the options, change the speed, give left a button and leave.
TEST_F(OptionsInPlay, APadAloneDoesEverything)
{
    startOn(commentOnly);
    reachFinishedMenu();
    const auto button = [&](unsigned number) {
        replay.pass({padButton(true, number)});
        replay.pass({padButton(false, number)});
    };
    const auto lean = [&](sf::Joystick::Axis axis, float position) {
        replay.pass({padMoved(axis, position)});
        replay.pass({padMoved(axis, 0.f)});
    };
    button(3);
    ASSERT_TRUE(options().open);
    for (int i = 0; i < Options::SpeedLine; ++i)
        lean(sf::Joystick::Y, 100.f);
    lean(sf::Joystick::PovX, -100.f);
    EXPECT_EQ(replay.app.settingsFile.inForce.speed, 90);
    for (int i = Options::SpeedLine; i < Options::ControlsLine; ++i)
        lean(sf::Joystick::Y, 100.f);
    button(7);
    ASSERT_TRUE(options().inControls);
    button(7);
    ASSERT_TRUE(options().capturing);
    button(2);
    EXPECT_EQ(fileText(), commentOnly + "speed = 90\npad.left = 2\n");
    button(6);
    EXPECT_FALSE(options().inControls);
    button(6);
    EXPECT_FALSE(options().open);
    EXPECT_EQ(replay.app.currentModule, mog::MenuModule);
}

// A pad-only player offers every action in turn every other action's button. Car, pause and
// back never give away their last one, so the pad alone can always still leave the options, open
// them again, reach the controls and reset them.
TEST_F(OptionsInPlay, APadAloneCannotGiveAwayTheButtonsItNeeds)
{
    startOn("");
    reachFinishedMenu();
    const auto& buttons = replay.app.settingsFile.inForce.buttons;
    const auto button = [&](unsigned number) {
        replay.pass({padButton(true, number)});
        replay.pass({padButton(false, number)});
    };
    // The button of the action that stands for the key, as the controls list shows it.
    const auto buttonFor = [&](Key key) {
        button(buttons[mog::actionOf(key)].at(0));
    };
    const auto lean = [&](float position) {
        replay.pass({padMoved(sf::Joystick::Y, position)});
        replay.pass({padMoved(sf::Joystick::Y, 0.f)});
    };
    const auto reachControlLine = [&](std::int32_t controlLine) {
        while (options().controlLine != controlLine)
            lean(options().controlLine < controlLine ? 100.f : -100.f);
    };
    const auto openControls = [&] {
        buttonFor(sf::Keyboard::P);
        ASSERT_TRUE(options().open);
        for (int i = 0; i < Options::ControlsLine; ++i)
            lean(100.f);
        buttonFor(sf::Keyboard::Enter);
        ASSERT_TRUE(options().inControls);
    };
    const std::size_t kept[] = {
        mog::actionOf(sf::Keyboard::Enter), mog::actionOf(sf::Keyboard::P), mog::actionOf(sf::Keyboard::Escape)};

    openControls();
    std::set<std::string> notices;
    for (std::size_t taker = 0; taker < mog::actionCount; ++taker) {
        for (std::size_t giver = 0; giver < mog::actionCount; ++giver) {
            if (giver == taker || buttons[giver].empty())
                continue;
            SCOPED_TRACE(std::string(mog::actions[giver].name) + "'s button to " + mog::actions[taker].name);
            reachControlLine(static_cast<std::int32_t>(taker));
            buttonFor(sf::Keyboard::Enter);
            ASSERT_TRUE(options().capturing);
            button(buttons[giver].front());
            ASSERT_FALSE(options().capturing);
            notices.insert(options().notice);
            for (const std::size_t action : kept)
                ASSERT_FALSE(buttons[action].empty()) << mog::actions[action].name << " has no button left";
        }
    }
    EXPECT_TRUE(notices.count("car must keep a button"));
    EXPECT_TRUE(notices.count("pause must keep a button"));

    buttonFor(sf::Keyboard::Escape);
    buttonFor(sf::Keyboard::Escape);
    ASSERT_FALSE(options().open);
    openControls();
    reachControlLine(Options::resetLine);
    buttonFor(sf::Keyboard::Enter);
    EXPECT_EQ(buttons, mog::Settings().buttons);
}

// Waiting for a button, a button number beyond every pad's is no answer.
TEST_F(OptionsInPlay, AButtonNumberNoPadHasIsNoAnswer)
{
    startOn("");
    reachFinishedMenu();
    replay.tap(sf::Keyboard::P);
    askForKey(leftLine);
    replay.pass({padButton(true, sf::Joystick::ButtonCount)});
    replay.pass({padButton(false, sf::Joystick::ButtonCount)});
    EXPECT_TRUE(options().capturing);
    EXPECT_EQ(replay.app.settingsFile.inForce.buttons, mog::Settings().buttons);
    EXPECT_EQ(fileText(), "");
}

// The key that opened the options, held on through Escape: its repeats open nothing on the
// title menu or the pause menu behind them, and a fresh press opens them again.
TEST_F(OptionsInPlay, AKeyHeldThroughThemDoesNotOpenThemAgain)
{
    const auto holdThrough = [&](Key key) {
        replay.press(key);
        ASSERT_TRUE(options().open);
        for (int i = 0; i < 5; ++i)
            replay.pass({keyEvent(sf::Event::KeyPressed, key)});
        replay.tap(sf::Keyboard::Escape);
        ASSERT_FALSE(options().open);
        for (int i = 0; i < 30; ++i)
            replay.pass({keyEvent(sf::Event::KeyPressed, key)});
        EXPECT_FALSE(options().open) << "its repeats opened the options again";
        replay.release(key);
        replay.press(key);
        EXPECT_TRUE(options().open);
        replay.release(key);
        replay.tap(sf::Keyboard::Escape);
    };
    startOn("");
    reachFinishedMenu();
    {
        SCOPED_TRACE("P on the title menu");
        holdThrough(sf::Keyboard::P);
    }
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().fadeIn == 0; }));
    replay.tap(sf::Keyboard::P);
    replay.tap(sf::Keyboard::Down);
    {
        SCOPED_TRACE("Return on \"Options\" in the pause menu");
        holdThrough(sf::Keyboard::Return);
    }
    EXPECT_TRUE(game().pauseMenu.open);
}

TEST_F(OptionsInPlay, ThePauseKeyOpensNothingBeforeTheMenusItemsAreUp)
{
    startOn("");
    replay.runUntil(30);
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::MenuModule && menu().stage == 3; }));
    replay.tap(sf::Keyboard::P);
    EXPECT_FALSE(options().open);
}

TEST_F(OptionsInPlay, TheMenuBehindStandsStillAndNeverStartsItsDemo)
{
    startOn("");
    openFromMenu();
    replay.runUntil(replay.steps + mog::idleStepsBeforeDemo + 100);
    EXPECT_TRUE(options().open);
    EXPECT_EQ(replay.app.currentModule, mog::MenuModule);
    EXPECT_FALSE(menu().leaving);

    // Left alone once the options are closed, the menu plays its demo; the pause key ends it
    // and opens nothing.
    replay.tap(sf::Keyboard::Escape);
    ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().demo; }, 1000));
    replay.tap(sf::Keyboard::P);
    EXPECT_FALSE(options().open);
    EXPECT_FALSE(replay.app.currentModule == mog::IngameModule && !game().leaving);
}

// While the options are open over the paused game, nothing in the game moves and nothing is
// drawn at random, whatever the focus does; Escape hands the player back to the pause menu.
TEST_F(OptionsInPlay, OpenedFromThePauseTheGameStaysPausedWhateverTheFocusDoes)
{
    pauseOnOptions();
    ASSERT_TRUE(game().pauseMenu.open);
    const sf::Image pauseMenu = replay.picture();
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(options().open) << "\"Options\" on the pause menu opens them";

    const std::uint64_t drawsBefore = mog::test::randCalls();
    const std::size_t passersBy = game().passersBy.size();
    const std::int32_t monsterX = game().monsterX;
    replay.pass({mog::test::windowEvent(sf::Event::LostFocus)});
    replay.runUntil(replay.steps + 100);
    replay.pass({mog::test::windowEvent(sf::Event::GainedFocus)});
    tapTimes(sf::Keyboard::Down, 2);
    EXPECT_TRUE(options().open);
    EXPECT_TRUE(game().pauseMenu.open);
    EXPECT_EQ(mog::test::randCalls(), drawsBefore) << "nothing is drawn at random behind the options";
    EXPECT_EQ(game().passersBy.size(), passersBy);
    EXPECT_EQ(game().monsterX, monsterX);

    replay.tap(sf::Keyboard::Escape);
    EXPECT_FALSE(options().open);
    ASSERT_EQ(replay.app.currentModule, mog::IngameModule) << "the Escape that closed the options left the run";
    EXPECT_TRUE(game().pauseMenu.open);
    replay.pass();
    const sf::Image after = replay.picture();
    EXPECT_TRUE(std::equal(after.getPixelsPtr(), after.getPixelsPtr() + 167 * 92 * 4, pauseMenu.getPixelsPtr()))
        << "the pause menu is drawn as it was, with nothing of the options";
    replay.tap(sf::Keyboard::P);
    EXPECT_FALSE(game().pauseMenu.open);
}

// Over the paused game, the pause's white text shows through the options only as a shade too
// faint to read, under 1.5:1 against black, and their white and yellow text stands at 4.5:1 or
// more against it.
TEST_F(OptionsInPlay, OverThePauseThePausesTextNoLongerReadsThroughTheirs)
{
    pauseOnOptions();
    const sf::Image pause = replay.picture();
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(options().open);
    const sf::Image over = replay.picture();

    const sf::Color theirs[] = {sf::Color::White, mog::palette[7], mog::textEdgeColour};
    int shownThrough = 0;
    sf::Color brightest = sf::Color::Black;
    for (unsigned y = 0; y < 92; ++y) {
        for (unsigned x = 0; x < canvasWidth; ++x) {
            const sf::Color shown = over.getPixel(x, y);
            if (pause.getPixel(x, y) != sf::Color::White || std::count(std::begin(theirs), std::end(theirs), shown) > 0)
                continue;
            ++shownThrough;
            if (mog::contrastRatio(shown, sf::Color::Black) > mog::contrastRatio(brightest, sf::Color::Black))
                brightest = shown;
        }
    }
    ASSERT_GT(shownThrough, 0);
    EXPECT_LT(mog::contrastRatio(brightest, sf::Color::Black), 1.5);
    for (const sf::Color text : {sf::Color::White, mog::palette[7]})
        EXPECT_GE(mog::contrastRatio(text, brightest), mog::readableContrast);
}

// Lines the game refused at start are told on the screen and marked on the menu, until a
// change from the screen puts them right.
// The chosen line's description stands on the canvas's last line of text, each short enough
// for one line; the classic look shows none.
TEST_F(OptionsInPlay, TheChosenLineSaysWhatItDoesOnTheLastLine)
{
    startOn("");
    for (const char* description : Options::lineDescriptions)
        EXPECT_LE(mog::textWidth(options().glyphSprite, description), canvasWidth - 2 * textMargin) << description;
    openFromMenu();
    const auto lastLine = [&] {
        sf::Image line;
        line.create(canvasWidth, lastLineRows);
        line.copy(replay.picture(), 0, 0, {0, lastLineTop, canvasWidth, lastLineRows});
        return line;
    };
    const auto differs = [](const sf::Image& a, const sf::Image& b) {
        return !std::equal(a.getPixelsPtr(), a.getPixelsPtr() + 4 * canvasWidth * lastLineRows, b.getPixelsPtr());
    };
    tapTimes(sf::Keyboard::Down, Options::CalmLine);
    const sf::Image calm = lastLine();
    replay.tap(sf::Keyboard::Down);
    EXPECT_TRUE(differs(lastLine(), calm)) << "the hints line says something else";

    tapTimes(sf::Keyboard::Down, Options::ClassicLine - Options::HintsLine);
    replay.tap(sf::Keyboard::Right);
    ASSERT_TRUE(replay.app.settingsFile.inForce.classic);
    const sf::Image classic = lastLine();
    replay.tap(sf::Keyboard::Up);
    EXPECT_FALSE(differs(lastLine(), classic));
}

// Pure white pixels in the column between the names and what follows them, on a shown row:
// only a scroll mark puts any there.
int markInk(const sf::Image& picture, int row, unsigned left)
{
    int ink = 0;
    for (unsigned y = 2 + 8 * static_cast<unsigned>(row); y < 9 + 8 * static_cast<unsigned>(row); ++y) {
        for (unsigned x = left; x < left + 5; ++x)
            ink += picture.getPixel(x, y) == sf::Color::White;
    }
    return ink;
}

// The controls list, and the list when the lines do not all fit over the description, mark
// their first shown row when there is more above and their last when there is more below.
TEST_F(OptionsInPlay, ScrolledListsMarkWhereTheyGoOn)
{
    // The unused line's note stands over the title, so that the ten lines do not fit.
    startOn("speed = 33\n");
    openFromMenu();
    const auto expectMarks = [&](unsigned column, int firstRow, int lastRow, bool above, bool below) {
        const sf::Image picture = replay.picture();
        EXPECT_EQ(markInk(picture, firstRow, column) > 0, above) << "above, at step " << replay.steps;
        EXPECT_EQ(markInk(picture, lastRow, column) > 0, below) << "below, at step " << replay.steps;
    };
    constexpr unsigned listColumn = 84;
    expectMarks(listColumn, 1, 9, false, true);
    tapTimes(sf::Keyboard::Down, Options::BackLine);
    expectMarks(listColumn, 1, 9, true, false);

    replay.tap(sf::Keyboard::Escape);
    replay.tap(sf::Keyboard::P);
    ASSERT_TRUE(options().open);
    reachControl(leftLine);
    constexpr unsigned controlsColumn = 67;
    expectMarks(controlsColumn, 1, 10, false, true);
    tapTimes(sf::Keyboard::Down, Options::resetLine);
    expectMarks(controlsColumn, 1, 10, true, false);
}

// The key the wait took, held on: its auto-repeats come as presses of the action it now has,
// and do nothing, whatever that action is.
struct HeldAnswerCase {
    const char* name;
    std::int32_t line;
    Key key;
    const char* fileAfter;
};

class AHeldAnswer : public OptionsInPlay, public ::testing::WithParamInterface<HeldAnswerCase> { };

TEST_P(AHeldAnswer, DoesNothingMoreUntilLetGo)
{
    const HeldAnswerCase& c = GetParam();
    startOn(commentOnly);
    openFromMenu();
    askForKey(c.line);
    for (int i = 0; i < 3; ++i)
        replay.press(c.key);
    replay.release(c.key);
    EXPECT_FALSE(options().capturing) << "no second wait";
    EXPECT_EQ(options().controlLine, c.line);
    EXPECT_FALSE(replay.app.settingsFile.inForce.fullscreen);
    EXPECT_FALSE(replay.app.soundSwitch.muted);
    EXPECT_EQ(fileText(), commentOnly + c.fileAfter);
}

INSTANTIATE_TEST_SUITE_P(
    OptionsInPlay, AHeldAnswer,
    ::testing::Values(
        HeldAnswerCase{"SpaceForCar", carLine, sf::Keyboard::Space, "key.bite = Return\nkey.car = Space\n"},
        HeldAnswerCase{"DownForUp", upLine, sf::Keyboard::Down, "key.up = Down\nkey.down = Up\n"},
        HeldAnswerCase{"FForFullscreen", fullscreenLine, sf::Keyboard::F, "key.fullscreen = F\n"},
        HeldAnswerCase{"NForMute", muteLine, sf::Keyboard::N, "key.mute = N\n"}),
    [](const ::testing::TestParamInfo<HeldAnswerCase>& info) { return std::string(info.param.name); });

// The wait takes only a key pressed after it began: not the Return that asked, nor the Down
// that brought the list there and goes up a moment after Return went down.
TEST_F(OptionsInPlay, TheWaitTakesNoKeyThatWasDownWhenItBegan)
{
    startOn(commentOnly);
    openFromMenu();
    reachControl(biteLine - 1);
    replay.press(sf::Keyboard::Down);
    replay.press(sf::Keyboard::Return);
    ASSERT_TRUE(options().capturing);
    replay.release(sf::Keyboard::Down);
    replay.press(sf::Keyboard::Return);
    replay.release(sf::Keyboard::Return);
    EXPECT_TRUE(options().capturing);
    EXPECT_EQ(fileText(), commentOnly);
    replay.tap(sf::Keyboard::K);
    EXPECT_EQ(fileText(), commentOnly + "key.bite = K\n");
}

// The Return that asked came up in another window: back in the game, the first key answers.
TEST_F(OptionsInPlay, AWaitTheFocusCameBackToTakesTheFirstKey)
{
    startOn(commentOnly);
    openFromMenu();
    reachControl(biteLine);
    replay.press(sf::Keyboard::Return);
    replay.pass({mog::test::windowEvent(sf::Event::LostFocus)});
    replay.pass({mog::test::windowEvent(sf::Event::GainedFocus)});
    replay.tap(sf::Keyboard::K);
    EXPECT_FALSE(options().capturing);
    EXPECT_EQ(fileText(), commentOnly + "key.bite = K\n");
}

// "Reset controls" chosen with car's key, which then stands for another action: held on, it
// does nothing as that action, and the key car had before is free again on the title menu.
class ResettingTheControls : public OptionsInPlay {
protected:
    void resetWith(Key carKey)
    {
        openFromMenu();
        tapTimes(sf::Keyboard::Down, Options::ControlsLine);
        replay.tap(carKey);
        tapTimes(sf::Keyboard::Down, Options::resetLine);
        ASSERT_TRUE(options().inControls);
        replay.press(carKey);
        ASSERT_EQ(replay.app.settingsFile.inForce.keys, mog::Settings().keys);
    }
};

TEST_F(ResettingTheControls, HeldOnTheKeyActsAsNoOtherAction)
{
    startOn("key.car = M\nkey.mute = Return\n");
    resetWith(sf::Keyboard::M);
    const bool muted = replay.app.soundSwitch.muted;
    replay.press(sf::Keyboard::M);
    replay.press(sf::Keyboard::M);
    replay.release(sf::Keyboard::M);
    EXPECT_EQ(replay.app.soundSwitch.muted, muted) << "M's repeats are not mute's";
}

TEST_F(ResettingTheControls, TheKeyCarHadBeforeChoosesOnTheTitleMenu)
{
    startOn("key.car = Space\nkey.bite = Return\n");
    resetWith(sf::Keyboard::Space);
    replay.release(sf::Keyboard::Space);
    replay.tap(sf::Keyboard::Escape);
    replay.tap(sf::Keyboard::Escape);
    ASSERT_FALSE(options().open);
    replay.tap(sf::Keyboard::Return);
    EXPECT_TRUE(menu().leaving) << "Return chooses \"Start\"";
    EXPECT_TRUE(replay.running);
}

// An action's own arrow keys, Return and Escape keep working in the menus once the player gave
// them to bite, which no menu answers to; given to another menu action, they act as that.
TEST_F(OptionsInPlay, MenusKeepTheirOwnKeysUnlessAnotherMenuActionHasThem)
{
    startOn(commentOnly);
    openFromMenu();
    askForKey(biteLine);
    replay.tap(sf::Keyboard::Up);
    ASSERT_EQ(fileText(), commentOnly + "key.up = Space\nkey.bite = Up\n");
    replay.tap(sf::Keyboard::Up);
    EXPECT_EQ(options().controlLine, downLine) << "Up moves in the options";
    replay.tap(sf::Keyboard::Space);
    EXPECT_EQ(options().controlLine, upLine) << "so does up's new key";
    replay.tap(sf::Keyboard::Escape);
    replay.tap(sf::Keyboard::Escape);
    replay.tap(sf::Keyboard::Down);
    replay.tap(sf::Keyboard::Up);
    EXPECT_EQ(menu().selectedItem, mog::Menu::StartItem) << "and on the title menu";
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().fadeIn == 0; }));
    replay.tap(sf::Keyboard::P);
    ASSERT_TRUE(game().pauseMenu.open);
    replay.tap(sf::Keyboard::Down);
    replay.tap(sf::Keyboard::Up);
    EXPECT_EQ(game().pauseMenu.choice, mog::PauseMenu::PlayOnItem) << "and on the pause's menu";
    replay.tap(sf::Keyboard::Return);
    ASSERT_FALSE(game().pauseMenu.open);
    replay.press(sf::Keyboard::Up);
    EXPECT_FALSE(game().keyUp) << "in play, Up is bite's";
    replay.release(sf::Keyboard::Up);

    replay.tap(sf::Keyboard::P);
    replay.tap(sf::Keyboard::Down);
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(options().open);
    askForKey(downLine);
    replay.tap(sf::Keyboard::Up);
    ASSERT_EQ(replay.app.settingsFile.inForce.keys[mog::actionOf(sf::Keyboard::Down)],
              std::vector<Key>{sf::Keyboard::Up});
    replay.tap(sf::Keyboard::Up);
    EXPECT_EQ(options().controlLine, biteLine) << "Up is down's now, in the options too";
}

// A key taken from another action says for two seconds where that action went, on one line:
// a name too long for it says it shorter.
TEST_F(OptionsInPlay, ARebindingThatMovesAnotherActionSaysSoForAMoment)
{
    startOn("key.mute = Semicolon\n");
    openFromMenu();
    askForKey(leftLine);
    replay.tap(sf::Keyboard::P);
    EXPECT_EQ(options().moved, "Action pause: now Left");
    EXPECT_TRUE(options().notice.empty());
    replay.runUntil(replay.steps + 30);
    EXPECT_EQ(options().moved, "Action pause: now Left") << "still said after a second";
    replay.runUntil(replay.steps + 30);
    EXPECT_TRUE(options().moved.empty()) << "gone after two";

    tapTimes(sf::Keyboard::Down, muteLine - leftLine);
    replay.tap(sf::Keyboard::Return);
    ASSERT_TRUE(options().capturing);
    replay.tap(sf::Keyboard::F11);
    EXPECT_EQ(options().moved, "fullscreen: now Semicolon");
}

TEST_F(OptionsInPlay, UnusedLinesAreToldUntilTheyAreRewritten)
{
    startOn("speed = 33\n");
    EXPECT_EQ(replay.app.settingsInForce.unusedLines(), 1u);
    openFromMenu();
    tapTimes(sf::Keyboard::Down, Options::SpeedLine);
    replay.tap(sf::Keyboard::Left);
    EXPECT_EQ(fileText(), "speed = 90\n");
    EXPECT_EQ(replay.app.settingsInForce.unusedLines(), 0u);
}

} // namespace
