// The game started with one of its files missing or broken: an image it cannot load ends
// start-up cleanly and says which file; broken music only silences its screen; an odd but
// loadable image still plays. Build with sanitizers to catch reads out of bounds.

#include "Replay.hpp"
#include "ScratchFolder.hpp"
#include "WorkingDirectory.hpp"
#include "shell/ResourceManifest.hpp"

#include <SFML/System/Err.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using mog::test::Replay;

enum class Damage { Missing, Empty, Truncated, NotAnImage, TinyImage, NarrowStreet };

const char* nameOf(Damage damage)
{
    switch (damage) {
    case Damage::Missing:
        return "missing";
    case Damage::Empty:
        return "empty";
    case Damage::Truncated:
        return "truncated";
    case Damage::NotAnImage:
        return "not an image";
    case Damage::TinyImage:
        return "1 by 1";
    case Damage::NarrowStreet:
        return "narrower than the canvas";
    }
    return "";
}

struct Case {
    std::string file;
    Damage damage;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.file << " " << nameOf(c.damage);
}

bool isSound(const std::string& file)
{
    return file.size() > 4 && file.substr(file.size() - 4) == ".ogg";
}

// Only the images the screens cannot do without stop the game; the icon is a nicety, and a
// tune or effect that does not load only falls silent.
bool stopsTheGame(const Case& c)
{
    const bool unreadable = c.damage != Damage::TinyImage && c.damage != Damage::NarrowStreet;
    return unreadable && !isSound(c.file) && c.file != "icon.png";
}

void damage(const fs::path& path, Damage how)
{
    switch (how) {
    case Damage::Missing:
        fs::remove(path);
        break;
    case Damage::Empty:
        fs::resize_file(path, 0);
        break;
    case Damage::Truncated:
        fs::resize_file(path, fs::file_size(path) / 2);
        break;
    case Damage::NotAnImage:
        std::ofstream(path, std::ios::trunc) << "this is not what you think it is\n";
        break;
    case Damage::TinyImage: {
        sf::Image tiny;
        tiny.create(1, 1, sf::Color::Magenta);
        tiny.saveToFile(path.string());
        break;
    }
    case Damage::NarrowStreet: {
        sf::Image narrow;
        narrow.create(100, 92, sf::Color(40, 40, 80));
        narrow.saveToFile(path.string());
        break;
    }
    }
}

// A copy of res/ with one file damaged, made the working directory for the test.
class BadResources : public ::testing::TestWithParam<Case> {
protected:
    mog::test::ScratchFolder folder{"gutterbite-bad"};
    // Declared after the folder, so the old working directory is back before it goes.
    std::optional<mog::test::WorkingDirectory> inFolder;
    std::ostringstream errors;
    std::streambuf* previousErrors = nullptr;

    void SetUp() override
    {
        fs::copy(fs::path(GUTTERBITE_SOURCE_DIR) / "res", folder.root / "res", fs::copy_options::recursive);
        damage(folder.root / "res" / GetParam().file, GetParam().damage);
        inFolder.emplace(folder.root);
        previousErrors = sf::err().rdbuf(errors.rdbuf());
    }

    void TearDown() override { sf::err().rdbuf(previousErrors); }
};

// Every step runs, but a picture is drawn only every few steps, to keep the run short.
constexpr std::int64_t stepsPerPicture = 5;

// Skips the splash, starts a game, walks, bites, calls a car and leaves again.
void playABit(Replay& replay)
{
    replay.runUntil(20);
    replay.tap(sf::Keyboard::Return);
    replay.runUntil(replay.steps + 110);
    replay.tap(sf::Keyboard::Return);
    replay.runUntil(replay.steps + 30);
    replay.press(sf::Keyboard::Left);
    replay.runUntil(replay.steps + 40);
    replay.release(sf::Keyboard::Left);
    replay.press(sf::Keyboard::Up);
    replay.runUntil(replay.steps + 5);
    replay.tap(sf::Keyboard::Space);
    replay.tap(sf::Keyboard::Return);
    replay.runUntil(replay.steps + 40);
    replay.tap(sf::Keyboard::Escape);
    replay.runUntil(replay.steps + 20);
}

TEST_P(BadResources, EndStartUpOrPlayOnSafely)
{
    Replay replay(stepsPerPicture);
    if (stopsTheGame(GetParam())) {
        EXPECT_FALSE(replay.start());
        EXPECT_FALSE(replay.app.window.isOpen()) << "no window before every image has loaded";
        EXPECT_NE(errors.str().find(GetParam().file), std::string::npos)
            << "the library's message names the file; it said: " << errors.str();
        return;
    }
    ASSERT_TRUE(replay.start()) << errors.str();
    if (isSound(GetParam().file) && GetParam().damage != Damage::Truncated) {
        EXPECT_NE(errors.str().find(GetParam().file), std::string::npos)
            << "the library's message names the file; it said: " << errors.str();
    }
    playABit(replay);
    EXPECT_TRUE(replay.running);
    EXPECT_EQ(replay.app.currentModule, mog::MenuModule);
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const std::string& file : mog::resourceManifest()) {
        if (isSound(file)) {
            for (Damage how : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::NotAnImage})
                cases.push_back({file, how});
        } else {
            for (Damage how :
                 {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::NotAnImage, Damage::TinyImage})
                cases.push_back({file, how});
        }
    }
    for (const char* layer : {"decor_arriere.png", "decor_millieu.png", "decor_avant.png"})
        cases.push_back({layer, Damage::NarrowStreet});
    return cases;
}

std::string testName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.file + "_" + nameOf(info.param.damage);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BadResources, ::testing::ValuesIn(allCases()), testName);

} // namespace
