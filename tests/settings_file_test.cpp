#include "FileText.hpp"
#include "HeldFile.hpp"
#include "Replay.hpp"
#include "game/Ingame.hpp"
#include "os/FileLock.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mog::test::badCopies;
using mog::test::contentsOf;
using mog::test::messagesIn;
using mog::test::put;
using mog::test::Replay;

// Starts the game on a settings file with this text, and gives what it said on stderr.
std::vector<std::string> startOn(Replay& replay, const std::string& text)
{
    put(replay.app.settingsFile.file.path, text);
    ::testing::internal::CaptureStderr();
    const bool started = replay.start() && replay.runUntil(30);
    const std::vector<std::string> told = messagesIn(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(started);
    EXPECT_EQ(replay.app.currentModule, mog::IntroModule);
    return told;
}

// A settings file with faults, each of which holds "sound = off" among its sound lines: what
// each message says (one per message, in order), and, for a file the game cannot use as it
// is, the text written back in its place.
struct DamagedCase {
    const char* name;
    std::string text;
    std::vector<std::string> told;
    bool setAside;
    std::string writtenBack;
};

void PrintTo(const DamagedCase& damaged, std::ostream* out)
{
    *out << damaged.name;
}

class DamagedSettings : public ::testing::TestWithParam<DamagedCase> { };

TEST_P(DamagedSettings, TheGameStartsWithTheSoundLinesAndSaysWhatWasWrong)
{
    const DamagedCase& damaged = GetParam();
    Replay replay;
    const fs::path path = replay.app.settingsFile.file.path;
    const std::vector<std::string> told = startOn(replay, damaged.text);

    ASSERT_EQ(told.size(), damaged.told.size()) << ::testing::PrintToString(told);
    for (std::size_t i = 0; i < told.size(); ++i)
        EXPECT_NE(told[i].find(damaged.told[i]), std::string::npos) << told[i];
    EXPECT_TRUE(replay.app.soundSwitch.muted) << "the sound lines are kept";

    const std::vector<fs::path> copies = badCopies(path.parent_path(), "settings");
    if (damaged.setAside) {
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_NE(told[0].find(copies[0].string()), std::string::npos) << told[0];
        EXPECT_EQ(contentsOf(copies[0]), damaged.text) << "the original, whole";
        EXPECT_EQ(contentsOf(path), damaged.writtenBack);
    } else {
        EXPECT_TRUE(copies.empty());
        EXPECT_EQ(contentsOf(path), damaged.text) << "a file of text is left as it is";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(
        DamagedCase{"BadValues",
                    "sound = off\nspeed = 75\ncalm = maybe\n",
                    {"settings:2: speed is one of", "settings:3: calm is on or off"},
                    false,
                    ""},
        DamagedCase{"UnknownKey", "key.left = Lft\nsound = off\n", {"settings:1: no key is called \"Lft\""}, false, ""},
        DamagedCase{"KeyOfAnotherAction",
                    "sound = off\nkey.left = Space\n",
                    {"settings:2: Space is already key.bite's; key.left keeps its default, Left"},
                    false,
                    ""},
        // A byte that some terminals take for the start of an escape sequence is shown escaped.
        DamagedCase{"RawByteInAName",
                    "sound = off\nkey.left = \x9b"
                    "31m\n",
                    {"settings:2: no key is called \"\\x9b31m\""},
                    false,
                    ""},
        DamagedCase{"Truncated", "# mine\nsound = off\nspe", {"settings:3: not a \"name = value\" line"}, false, ""},
        DamagedCase{"Binary",
                    "sound = off\n" + std::string("\x7f\x45\x4c\x46\x02\x01\x00\xff\n\x00\x00\n", 12) + "calm = on\n",
                    {"is damaged: it is not text"},
                    true,
                    "sound = off\ncalm = on\n"},
        // Two bindings that swap keys read together, as the game reads them.
        DamagedCase{"BinaryWithSwappedKeys",
                    "sound = off\nkey.bite = M\nkey.mute = Space\n" + std::string("\x00\x01\n", 3),
                    {"is damaged: it is not text"},
                    true,
                    "sound = off\nkey.bite = M\nkey.mute = Space\n"},
        DamagedCase{"Huge",
                    "# mine\nsound = off\n" + std::string(200 * 1024, 'x') + "\n",
                    {"is damaged: it is larger than 64 KiB"},
                    true,
                    "# mine\nsound = off\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The game from a settings file in its own scratch folder to its first level.
class SettingsInPlay : public ::testing::Test {
protected:
    Replay replay;

    mog::Menu& menu() { return static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]); }
    mog::Ingame& game() { return static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]); }

    void reachGame()
    {
        replay.runUntil(30);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::MenuModule && menu().stage == 6; }));
        replay.runUntil(replay.steps + 30);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(
            replay.passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().fadeIn == 0; }, 100));
    }

    // How far the monster walks while the key is held for ten steps.
    int walkWith(sf::Keyboard::Key key)
    {
        const int before = game().monsterX;
        replay.press(key);
        replay.runUntil(replay.steps + 10);
        replay.release(key);
        return game().monsterX - before;
    }
};

TEST_F(SettingsInPlay, ARebindingMovesTheMonsterWithTheNewKeyOnly)
{
    // Return is taken by the car, which keeps Return: the right line is refused.
    const std::vector<std::string> told = startOn(replay, "key.left = A\nkey.right = Return\n");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("settings:2: Return is already key.car's; key.right keeps its default, Right"),
              std::string::npos)
        << told[0];
    reachGame();
    EXPECT_LT(walkWith(sf::Keyboard::A), -5);
    EXPECT_EQ(walkWith(sf::Keyboard::Left), 0) << "left has its new key only";
    EXPECT_GT(walkWith(sf::Keyboard::Right), 5) << "right keeps its default";
}

TEST_F(SettingsInPlay, MAndF11AreSavedKeepingEveryOtherLineAndRememberedAtTheNextStart)
{
    const std::string mine = "# my settings\nvolume = 11   # from a later version\n\nsound = on # loud\nspeed = 90\n";
    const std::vector<std::string> told = startOn(replay, mine);
    EXPECT_EQ(told.size(), 1u) << "the unknown setting is told";
    const fs::path path = replay.app.settingsFile.file.path;
    EXPECT_EQ(contentsOf(path), mine) << "nothing is written at start-up";

    replay.tap(sf::Keyboard::M);
    EXPECT_EQ(contentsOf(path),
              "# my settings\nvolume = 11   # from a later version\n\nsound = off # loud\nspeed = 90\n");
    replay.tap(sf::Keyboard::F11);
    EXPECT_TRUE(replay.app.settingsFile.inForce.fullscreen);
    EXPECT_EQ(contentsOf(path),
              "# my settings\nvolume = 11   # from a later version\n\nsound = off # loud\nspeed = 90\n"
              "fullscreen = on\n");

    // The library allows one fullscreen window at a time.
    replay.app.window.close();
    Replay again;
    again.app.settingsFile.file.path = path;
    ASSERT_TRUE(again.start());
    EXPECT_TRUE(again.app.soundSwitch.muted);
    EXPECT_TRUE(again.app.settingsFile.inForce.fullscreen);
    EXPECT_EQ(again.app.window.getSize().x, sf::VideoMode::getDesktopMode().width);
}

// While another game holds the lock, M's change waits in memory and is saved on a later step;
// at quit, a change never saved is named in the one line.
TEST_F(SettingsInPlay, AChangeWaitsForAnotherGamesLockAndQuittingNamesIt)
{
    const fs::path path = replay.app.settingsFile.file.path;
    const fs::path lock = path.parent_path() / ".settings.lock";
    startOn(replay, "# mine\n");
    {
        const mog::FileLock otherGame(lock, std::chrono::milliseconds(0));
        ASSERT_TRUE(otherGame.held);
        replay.tap(sf::Keyboard::M);
        replay.pass();
        EXPECT_TRUE(replay.app.settingsFile.saveOwed);
        EXPECT_EQ(contentsOf(path), "# mine\n") << "nothing is written without the lock";
    }
    replay.pass();
    EXPECT_EQ(contentsOf(path), "# mine\nsound = off\n");

    const mog::FileLock otherGame(lock, std::chrono::milliseconds(0));
    replay.tap(sf::Keyboard::F11);
    replay.app.playerFiles.patience = std::chrono::milliseconds(100);
    ::testing::internal::CaptureStderr();
    replay.app.playerFiles.finishSaving();
    const std::vector<std::string> told = messagesIn(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find("the settings in " + path.string() + " (fullscreen)"), std::string::npos) << told[0];
    EXPECT_EQ(contentsOf(path), "# mine\nsound = off\n");
}

// A settings file another program holds at the start is busy, never damaged: the game reads
// it again until it is free, waiting as long as a quit waits for a save, before the settings
// are put in force. Held longer, the game starts on the defaults and puts the file's settings
// in force once it reads them; a change made meanwhile waits, then joins the player's lines.
TEST(HeldSettings, AreReadOnceLetGoAndNeverSetAside)
{
    Replay replay;
    mog::SettingsFile& settings = replay.app.settingsFile;
    const fs::path path = settings.file.path;
    put(path, "# mine\nspeed = 80\n");
    mog::test::HeldFile otherProgram(settings.file);
    otherProgram.busyReads = 3;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(replay.start());
    EXPECT_EQ(replay.app.settingsFile.inForce.speed, 80) << "read again before the settings were put in force";
    replay.app.window.close();

    Replay late;
    late.app.settingsFile.file.path = path;
    mog::test::HeldFile stillHeld(late.app.settingsFile.file);
    late.app.playerFiles.patience = std::chrono::milliseconds(50);
    ASSERT_TRUE(late.start());
    EXPECT_EQ(late.app.settingsFile.inForce.speed, mog::Settings::fullSpeed);
    late.tap(sf::Keyboard::M);
    late.pass();
    EXPECT_TRUE(late.app.settingsFile.saveOwed);
    stillHeld.letGo();
    late.pass();
    const std::vector<std::string> told = messagesIn(::testing::internal::GetCapturedStderr());

    EXPECT_EQ(late.app.settingsFile.inForce.speed, 80);
    EXPECT_TRUE(late.app.soundSwitch.muted);
    EXPECT_EQ(contentsOf(path), "# mine\nspeed = 80\nsound = off\n");
    EXPECT_TRUE(badCopies(path.parent_path(), "settings").empty());
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find("another program holds the settings file"), std::string::npos) << told[0];
}

TEST_F(SettingsInPlay, TheCommandLinesWindowIsForThisRunOnly)
{
    const fs::path path = replay.app.settingsFile.file.path;
    put(path, "fullscreen = on\n");
    replay.app.fullscreenThisRun = false;
    ASSERT_TRUE(replay.start());
    EXPECT_FALSE(replay.app.settingsFile.inForce.fullscreen);
    EXPECT_EQ(replay.app.window.getSize(), sf::Vector2u(1280, 768));
    replay.runUntil(10);
    EXPECT_EQ(contentsOf(path), "fullscreen = on\n");
    // The file gone, the next save writes the settings in force whole: the saved mode with them.
    fs::remove(path);
    replay.tap(sf::Keyboard::M);
    std::vector<mog::SettingsComplaint> complaints;
    const mog::Settings saved = mog::readSettings(contentsOf(path), complaints);
    EXPECT_TRUE(saved.fullscreen);
    EXPECT_FALSE(saved.sound);
}

} // namespace
