#include "FileText.hpp"
#include "ReadOnlyFolder.hpp"
#include "ScratchFolder.hpp"
#include "input/KeyNames.hpp"
#include "settings/Rebinding.hpp"
#include "settings/SettingsFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mog::Settings;
using mog::SettingsFile;
using mog::test::badCopies;
using mog::test::contentsOf;
using mog::test::put;
using mog::test::ReadOnlyFolder;
using mog::test::ScratchFolder;

Settings readText(const std::string& text)
{
    std::vector<mog::SettingsComplaint> complaints;
    return mog::readSettings(text, complaints);
}

bool isBinding(const std::string& name)
{
    return name.rfind(mog::keyPrefix, 0) == 0 || name.rfind(mog::padPrefix, 0) == 0;
}

bool isText(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= 0 && c < '\t'; });
}

// A settings file in a scratch folder, the game that runs on it, and a second copy of the game.
class SettingsSaves : public ::testing::Test {
public:
    ScratchFolder folder{"gutterbite-settings"};
    const fs::path path = folder.root / "settings";

    std::unique_ptr<SettingsFile> started()
    {
        auto game = std::make_unique<SettingsFile>();
        game->file.path = path;
        game->load();
        return game;
    }

    Settings fileSettings() const { return readText(contentsOf(path)); }
};

// Lines a player writes: good ones, refused ones, and ones a later change could bring to life.
const char* const playerLines[] = {"key.pause = Q",
                                   "key.back = Q",
                                   "key.left = A # mine",
                                   "key.bite = A",
                                   "pad.car = 4",
                                   "pad.bite = 4",
                                   "speed = 33",
                                   "music = 40",
                                   "calm = maybe",
                                   "volume = 11",
                                   "# a note",
                                   "key.up = W, Q",
                                   "key.fullscreen = F",
                                   "pad.left = 99",
                                   "effects = 10",
                                   "key.mute = Tab",
                                   "hints = off  # x"};

const sf::Keyboard::Key someKeys[] = {sf::Keyboard::A,
                                      sf::Keyboard::Q,
                                      sf::Keyboard::P,
                                      sf::Keyboard::Space,
                                      sf::Keyboard::Enter,
                                      sf::Keyboard::Escape,
                                      sf::Keyboard::Left,
                                      sf::Keyboard::W,
                                      sf::Keyboard::F,
                                      sf::Keyboard::Tab};

// One random walk: the player changes options, rebinds, resets, the folder turns read-only
// and back, the file is edited by hand and a second copy of the game saves its own changes.
// After every step the file reads back as the settings in force, and every line the player
// wrote is still in it, turned into a comment, replaced by a change of its setting made in a
// game, or kept in a copy of a damaged file.
class SettingsWalk {
public:
    SettingsWalk(SettingsSaves& fixture, unsigned seed, bool alone)
        : fixture(fixture),
          random(seed),
          alone(alone)
    {
        std::string start;
        for (int line = 0; line < 6; ++line)
            start += playerLine();
        put(fixture.path, start);
        game = fixture.started();
        other = fixture.started();
        EXPECT_EQ(mog::settingsText(fixture.fileSettings()), mog::settingsText(game->inForce)) << start;
    }

    void step()
    {
        const int kinds = alone ? 6 : 9;
        switch (pick(kinds)) {
        case 0:
            changeOption(*game);
            break;
        case 1:
            rebind(*game);
            break;
        case 2:
            save(*game, [](Settings& settings) { return mog::resetControls(settings).changed; });
            break;
        case 3:
            readOnly = readOnly ? nullptr : std::make_unique<ReadOnlyFolder>(fixture.folder.root);
            break;
        case 4:
            saveAgain(*game);
            break;
        case 5:
            changeOption(*game);
            break;
        case 6:
            editByHand();
            break;
        case 7:
            rebind(*other);
            break;
        default:
            changeOption(*other);
            break;
        }
        checkNothingLost();
    }

    const std::string& history() const { return steps; }

private:
    SettingsSaves& fixture;
    std::mt19937 random;
    const bool alone;
    std::unique_ptr<SettingsFile> game;
    std::unique_ptr<SettingsFile> other;
    std::unique_ptr<ReadOnlyFolder> readOnly;
    // The player's own lines, and the setting each one sets ("" for none).
    std::vector<std::pair<std::string, std::string>> written;
    std::string steps;

    unsigned pick(unsigned below) { return std::uniform_int_distribution<unsigned>(0, below - 1)(random); }

    std::string playerLine()
    {
        const std::string line = playerLines[pick(std::size(playerLines))];
        const std::size_t equals = line.find(" =");
        written.emplace_back(line, equals == std::string::npos ? "" : line.substr(0, equals));
        return line + "\n";
    }

    template <typename Change>
    void save(SettingsFile& copy, Change change)
    {
        Settings changed = copy.inForce;
        const std::vector<std::string> names = change(changed);
        if (names.empty())
            return;
        steps += (&copy == game.get() ? "game:" : "other:");
        for (const std::string& name : names)
            steps += " " + name + "=" + mog::settingValue(changed, name);
        steps += "\n";
        std::vector<std::string> owed = copy.unsaved;
        owed.insert(owed.end(), names.begin(), names.end());
        const std::string before = contentsOf(fixture.path);
        copy.change(changed, names);
        checkSaved(copy, before, owed);
    }

    void saveAgain(SettingsFile& copy)
    {
        steps += "save again\n";
        const std::vector<std::string> owed = copy.unsaved;
        const std::string before = contentsOf(fixture.path);
        copy.saveAgain();
        checkSaved(copy, before, owed);
    }

    // The settings owed went into the file, or the file is as it was.
    void checkSaved(const SettingsFile& copy, const std::string& before, const std::vector<std::string>& owed)
    {
        const std::string after = contentsOf(fixture.path);
        if (!copy.unsaved.empty()) {
            EXPECT_EQ(after, before) << "a save that failed wrote nothing";
            return;
        }
        const Settings was = readText(before);
        const Settings now = readText(after);
        for (const std::string& name : mog::settingNames()) {
            const std::string value = mog::settingValue(now, name);
            const std::string inForce = mog::settingValue(copy.inForce, name);
            const bool own = std::find(owed.begin(), owed.end(), name) != owed.end();
            if (alone || own || !isText(before)) {
                EXPECT_EQ(value, inForce) << name << " in\n" << after;
            } else if (!(isBinding(name) && value == inForce)) {
                EXPECT_EQ(value, mog::settingValue(was, name)) << name << " changed by hand stays, in\n" << after;
            }
        }
        for (auto& [line, name] : written) {
            if (std::find(owed.begin(), owed.end(), name) != owed.end())
                name = "replaced";
        }
    }

    void changeOption(SettingsFile& copy)
    {
        const unsigned which = pick(4);
        const auto volume = static_cast<std::int32_t>(pick(101));
        save(copy, [&](Settings& settings) -> std::vector<std::string> {
            switch (which) {
            case 0:
                settings.sound = !settings.sound;
                return {mog::soundSetting};
            case 1:
                settings.music = volume;
                return {mog::musicSetting};
            case 2:
                settings.calm = !settings.calm;
                return {mog::calmSetting};
            default:
                settings.speed = Settings::speeds[static_cast<std::size_t>(volume) % Settings::speeds.size()];
                return {mog::speedSetting};
            }
        });
    }

    void rebind(SettingsFile& copy)
    {
        const std::size_t action = pick(mog::actionCount);
        const sf::Keyboard::Key key = someKeys[pick(std::size(someKeys))];
        const unsigned button = pick(6);
        const bool pad = pick(3) == 0;
        save(copy, [&](Settings& settings) {
            return pad ? mog::bindButton(settings, action, button).changed
                       : mog::bindKey(settings, action, key).changed;
        });
    }

    void editByHand()
    {
        if (readOnly)
            return;
        std::string text = contentsOf(fixture.path);
        if (pick(6) == 0) {
            steps += "hand: damaged\n";
            const std::string damage = std::string("\x01\x02 not text", 11);
            written.emplace_back(damage, "");
            text += damage + "\n";
        } else {
            text += playerLine();
            steps += "hand: " + written.back().first + "\n";
        }
        put(fixture.path, text);
    }

    void checkNothingLost()
    {
        std::vector<std::string> texts = {contentsOf(fixture.path)};
        for (const fs::path& copy : badCopies(fixture.folder.root, "settings"))
            texts.push_back(contentsOf(copy));
        for (const auto& [line, name] : written) {
            if (name == "replaced")
                continue;
            // Captured by name: before C++20 a lambda can't capture a structured binding itself.
            const bool kept = std::any_of(texts.begin(), texts.end(), [&, &line = line](const std::string& text) {
                return text.rfind(line + "\n", 0) == 0 || text.find("\n" + line + "\n") != std::string::npos ||
                    text.find("# " + line) != std::string::npos;
            });
            EXPECT_TRUE(kept) << "lost: " << line;
        }
    }
};

// A change made while the folder is read-only is told once and goes with the next save.
TEST_F(SettingsSaves, AChangeThatCouldNotBeSavedGoesWithTheNextSave)
{
    put(path, "# mine\n");
    const std::unique_ptr<SettingsFile> game = started();
    Settings settings = game->inForce;
    ::testing::internal::CaptureStderr();
    {
        ReadOnlyFolder readOnly(folder.root);
        if (!readOnly.works) {
            ::testing::internal::GetCapturedStderr();
            GTEST_SKIP() << "this file system can't make a folder read-only";
        }
        settings.music = 90;
        game->change(settings, {mog::musicSetting});
        settings.calm = true;
        game->change(settings, {mog::calmSetting});
        EXPECT_EQ(game->unsaved, (std::vector<std::string>{mog::musicSetting, mog::calmSetting}));
    }
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(contentsOf(path), "# mine\n");

    settings.effects = 90;
    game->change(settings, {mog::effectsSetting});
    EXPECT_TRUE(game->unsaved.empty());
    EXPECT_EQ(contentsOf(path), "# mine\nmusic = 90\ncalm = on\neffects = 90\n");
}

// A change that would bring a refused line to life turns that line into a comment saying why,
// so that the file reads back as the game shows the settings.
TEST_F(SettingsSaves, ALineAChangeWouldBringToLifeIsTurnedOff)
{
    const std::string off = "  # turned off by the game: in force, it would undo a change made in the game\n";
    struct Case {
        const char* name;
        std::string text;
        std::function<std::vector<std::string>(Settings&)> change;
        std::string written;
    };
    const Case cases[] = {
        {"ResetControls",
         "key.pause = Q\nkey.back = Q # mine\r\n",
         [](Settings& settings) { return mog::resetControls(settings).changed; },
         "key.pause = P\n# key.back = Q # mine" + off.substr(0, off.size() - 1) + "\r\n"},
        {"RebindingOfAnotherAction",
         "key.pause = Q\nkey.back = Q\n",
         [](Settings& settings) {
             return mog::bindKey(settings, mog::actionOf(sf::Keyboard::P), sf::Keyboard::O).changed;
         },
         "key.pause = O\n# key.back = Q" + off},
        {"ButtonBroughtBackByASwap",
         "pad.bite = 4\npad.car = 4\n",
         [](Settings& settings) { return mog::bindButton(settings, mog::actionOf(sf::Keyboard::Space), 0).changed; },
         "pad.bite = 0\n# pad.car = 4" + off},
        // A refused line holds what a swap gives, under another spelling of it.
        {"ButtonWrittenWithALeadingZero",
         "pad.bite = 06, 2\n",
         [](Settings& settings) { return mog::bindButton(settings, mog::actionOf(sf::Keyboard::Return), 6).changed; },
         "# pad.bite = 06, 2" + off + "pad.car = 6\npad.back = 7\n"},
        {"KeyWrittenByItsOtherName",
         "key.pause = enter\n",
         [](Settings& settings) {
             return mog::bindKey(settings, mog::actionOf(sf::Keyboard::Return), sf::Keyboard::Space).changed;
         },
         "# key.pause = enter" + off + "key.bite = Return\nkey.car = Space\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(path, c.text);
        ::testing::internal::CaptureStderr();
        const std::unique_ptr<SettingsFile> game = started();
        ::testing::internal::GetCapturedStderr();
        Settings settings = game->inForce;
        game->change(settings, c.change(settings));
        EXPECT_EQ(contentsOf(path), c.written);
        EXPECT_EQ(mog::settingsText(fileSettings()), mog::settingsText(settings));
    }
}

// A copy of the game that gives an action a key another copy gave away in the file turns off
// that copy's line for the key, and only that line: its other changes stay.
TEST_F(SettingsSaves, ARebindingTurnsOffOnlyTheOtherCopysLinesThatHoldItsKey)
{
    const std::string off = "  # turned off by the game: in force, it would undo a change made in the game\n";
    put(path, "# mine\n");
    const std::unique_ptr<SettingsFile> first = started();
    const std::unique_ptr<SettingsFile> second = started();
    const auto rebind = [](SettingsFile& copy, sf::Keyboard::Key own, sf::Keyboard::Key key) {
        Settings settings = copy.inForce;
        copy.change(settings, mog::bindKey(settings, mog::actionOf(own), key).changed);
    };
    rebind(*second, sf::Keyboard::Up, sf::Keyboard::W);
    rebind(*second, sf::Keyboard::Left, sf::Keyboard::A);
    rebind(*first, sf::Keyboard::Space, sf::Keyboard::A);
    EXPECT_EQ(contentsOf(path), "# mine\nkey.up = W\n# key.left = A" + off + "key.bite = A\n");
}

// The player puts a damaged file back while the game runs, twice: each is moved aside, with
// a message each time, before the game writes.
TEST_F(SettingsSaves, AFileDamagedTwiceWhileTheGameRunsIsKeptEachTime)
{
    put(path, "sound = off\n");
    const std::unique_ptr<SettingsFile> game = started();
    Settings settings = game->inForce;
    const std::string damaged[] = {"calm = on\n" + std::string("\x00\x01\n", 3),
                                   "music = 5\n" + std::string("\x7f\x45\x4c\x46\n", 5)};
    ::testing::internal::CaptureStderr();
    for (const std::string& text : damaged) {
        put(path, text);
        settings.speed = settings.speed == 90 ? 80 : 90;
        game->change(settings, {mog::speedSetting});
    }
    const std::vector<std::string> told = mog::test::messagesIn(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(told.size(), 2u) << ::testing::PrintToString(told);
    std::vector<std::string> kept;
    for (const fs::path& copy : badCopies(folder.root, "settings")) {
        kept.push_back(contentsOf(copy));
        EXPECT_EQ(std::count_if(told.begin(),
                                told.end(),
                                [&](const std::string& line) {
                                    // A second copy of the same second is named after the first, plus a number.
                                    const std::string name = copy.string();
                                    return line.size() >= name.size() &&
                                        line.compare(line.size() - name.size(), name.size(), name) == 0;
                                }),
                  1)
            << copy;
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{damaged[0], damaged[1]}));
    EXPECT_EQ(mog::settingsText(fileSettings()), mog::settingsText(settings)) << contentsOf(path);
}

// A file over the limit is kept whole aside and the new one holds the settings in force; a
// file the game's own lines would push over the limit is kept whole aside too.
TEST_F(SettingsSaves, AFileOverTheLimitIsKeptWholeAndNeverMadeByTheGame)
{
    const std::string comment = "# " + std::string(97, 'x') + "\n";
    std::string nearly = "sound = off\n";
    while (nearly.size() + comment.size() <= mog::maxPlayerFileBytes)
        nearly += comment;
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {{"Over", nearly + comment + "calm = on\n"},
                          {"Nearly", nearly + std::string(mog::maxPlayerFileBytes - nearly.size() - 1, '#') + "\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.root))
            fs::remove(entry.path());
        put(path, c.text);
        ::testing::internal::CaptureStderr();
        const std::unique_ptr<SettingsFile> game = started();
        Settings settings = game->inForce;
        EXPECT_FALSE(settings.sound);
        settings.music = 40;
        game->change(settings, {mog::musicSetting});
        const std::vector<std::string> told = mog::test::messagesIn(::testing::internal::GetCapturedStderr());
        EXPECT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
        const std::vector<fs::path> copies = badCopies(folder.root, "settings");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(contentsOf(copies[0]), c.text);
        EXPECT_LE(contentsOf(path).size(), mog::maxPlayerFileBytes);
        EXPECT_EQ(mog::settingsText(fileSettings()), mog::settingsText(settings));
    }
}

// Two games in this one process: the locks of two separately opened lock files exclude each
// other as those of two processes do. The first game's save stalls inside the lock, as on a
// busy disk, until goOn.
class StalledSettings : public SettingsSaves {
public:
    std::unique_ptr<SettingsFile> first = std::make_unique<SettingsFile>();
    std::unique_ptr<SettingsFile> second = std::make_unique<SettingsFile>();
    std::promise<void> inside;
    std::promise<void> goOn;

    void SetUp() override
    {
        first->file.path = path;
        second->file.path = path;
    }

    // Runs the first game's next save on a thread of its own and returns once it is inside
    // the lock.
    std::thread stallFirst(const std::function<void()>& save)
    {
        first->file.insideLock = [this] {
            first->file.insideLock = nullptr;
            inside.set_value();
            goOn.get_future().wait();
        };
        std::thread saving(save);
        inside.get_future().wait();
        return saving;
    }
};

TEST_F(StalledSettings, TheOtherGamesChangeWaitsInMemoryAndBothGamesSettingsAreKept)
{
    put(path, "# mine\n");
    first->load();
    second->load();
    Settings louder = first->inForce;
    louder.music = 30;
    std::thread saving = stallFirst([&] { first->change(louder, {mog::musicSetting}); });
    Settings calmer = second->inForce;
    calmer.calm = true;
    second->change(calmer, {mog::calmSetting});
    EXPECT_TRUE(second->saveOwed);
    goOn.set_value();
    saving.join();
    EXPECT_EQ(contentsOf(path), "# mine\nmusic = 30\n");

    second->saveAgain();
    EXPECT_FALSE(second->saveOwed);
    EXPECT_EQ(contentsOf(path), "# mine\nmusic = 30\ncalm = on\n");
}

TEST_F(StalledSettings, TwoGamesStartingOnADamagedFileSetItAsideOnceUnderTheLock)
{
    const std::string damaged = "sound = off\n" + std::string("\x00\x01\n", 3);
    put(path, damaged);
    ::testing::internal::CaptureStderr();
    // The second game starts while the first, at its start, is about to set the file aside.
    std::thread starting = stallFirst([this] { first->load(); });
    second->load();
    EXPECT_TRUE(second->saveOwed);
    goOn.set_value();
    starting.join();
    second->saveAgain();
    const std::vector<std::string> told = mog::test::messagesIn(::testing::internal::GetCapturedStderr());

    EXPECT_FALSE(second->saveOwed);
    EXPECT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    const std::vector<fs::path> copies = badCopies(folder.root, "settings");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(contentsOf(copies[0]), damaged);
    EXPECT_EQ(contentsOf(path), "sound = off\n");
    EXPECT_FALSE(first->inForce.sound);
    EXPECT_FALSE(second->inForce.sound);
}

TEST_F(SettingsSaves, AfterEveryStepTheFileReadsBackAsTheSettingsInForce)
{
    if (!ReadOnlyFolder(folder.root).works)
        GTEST_SKIP() << "this file system can't make a folder read-only";
    for (unsigned seed = 1; seed <= 24; ++seed) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.root))
            fs::remove(entry.path());
        ::testing::internal::CaptureStderr();
        SettingsWalk walk(*this, seed, seed % 2 == 0);
        for (int step = 0; step < 30 && !HasFailure(); ++step)
            walk.step();
        ::testing::internal::GetCapturedStderr();
        ASSERT_FALSE(HasFailure()) << "seed " << seed << ", steps:\n" << walk.history();
    }
}

} // namespace
