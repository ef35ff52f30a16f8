// The new look only draws: a scripted game of several levels, played once with the classic
// look and once with the new one (hints on), makes the same rand() calls, goes through the
// same state and asks for the same sounds, step by step.

#include "RandCount.hpp"
#include "Replay.hpp"
#include "ScriptedPlayer.hpp"
#include "SoundLog.hpp"
#include "game/Ingame.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mog::test::Replay;
using mog::test::ScriptedPlayer;
using mog::test::SoundLog;

// Enough for the scripted player to finish the first levels, the one with cars among them.
constexpr int playedSteps = 9000;
constexpr std::int32_t levelsToFinish = 3;
// A pause in the middle, long enough to draw the paused sign a few times.
constexpr int pauseAt = 1500;
constexpr int pauseSteps = 60;

// What a step leaves behind: the rand() calls so far, the game's state and the sounds it started.
struct Step {
    std::uint64_t randCalls;
    std::string state;
    std::string sounds;
};

std::string stateOf(const mog::Application& app, const mog::Ingame& game)
{
    std::ostringstream out;
    out.precision(17);
    out << "screen " << app.currentModule << " monster " << game.monsterX << "," << game.monsterY << " hole "
        << game.atHole << game.holeIndex << " walk " << game.walkCounter << " scroll " << game.scrollX << " keys "
        << game.keyLeft << game.keyRight << game.keyUp << game.keyDown << " bite " << game.biteTimer << " health "
        << game.health << " hurt " << game.hurtTimer << " leaving " << game.leaving << game.nextModule << game.fadeStep
        << " fade-in " << game.fadeIn << " done " << game.levelDoneTimer << " level " << game.levelIndex << " eaten "
        << game.eatenCount << " paused " << game.pauseMenu.open << game.pauseKeyHeld;
    for (const mog::StreetActor& car : game.cars)
        out << " car " << car.x << "," << car.lane << "," << car.speed;
    for (const mog::StreetActor& passerBy : game.passersBy)
        out << " passer-by " << passerBy.x << "," << passerBy.lane << "," << passerBy.speed << "," << passerBy.kind
            << "," << passerBy.walkPhase;
    for (const mog::FloatingText& message : game.floatingTexts)
        out << " text '" << message.text << "' " << message.lifetime << "," << message.x << "," << message.y << ","
            << message.flashing << message.worldAnchored << "," << message.shownChars;
    return out.str();
}

// Plays the game from its start with the look given, a picture every step, and notes every step.
std::vector<Step> play(bool classic)
{
    Replay replay;
    std::ofstream(replay.app.settingsFile.file.path) << "classic = " << mog::onOff(classic) << "\nhints = on\n";
    EXPECT_TRUE(replay.start());
    auto& menu = static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]);
    auto& game = static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]);
    const std::uint64_t randCallsBefore = mog::test::randCalls();
    std::vector<Step> steps;
    SoundLog sounds(replay.app.sounds);
    const auto pass = [&](const std::vector<sf::Event>& events) {
        replay.pass(events);
        steps.push_back(
            {mog::test::randCalls() - randCallsBefore, stateOf(replay.app, game), sounds.startedSinceLastLook()});
    };

    replay.runUntil(30);
    pass({mog::test::keyEvent(sf::Event::KeyPressed, sf::Keyboard::Return),
          mog::test::keyEvent(sf::Event::KeyReleased, sf::Keyboard::Return)});
    while (replay.running && !(replay.app.currentModule == mog::MenuModule && menu.stage == 6))
        pass({});
    pass({mog::test::keyEvent(sf::Event::KeyPressed, sf::Keyboard::Return),
          mog::test::keyEvent(sf::Event::KeyReleased, sf::Keyboard::Return)});

    ScriptedPlayer player(game);
    std::int32_t level = game.levelIndex;
    for (int step = 0; step < playedSteps && replay.running && game.levelIndex < levelsToFinish; ++step) {
        if (step == pauseAt || step == pauseAt + pauseSteps) {
            pass({mog::test::keyEvent(sf::Event::KeyPressed, sf::Keyboard::P),
                  mog::test::keyEvent(sf::Event::KeyReleased, sf::Keyboard::P)});
        } else if (game.levelIndex != level) {
            // A new level lets go of every key, as a player would.
            level = game.levelIndex;
            pass(player.releaseAll());
        } else {
            pass(player.act());
        }
    }
    EXPECT_EQ(game.levelIndex, levelsToFinish) << "the scripted player did not finish the first levels";
    return steps;
}

TEST(ClassicLook, PlaysExactlyAsTheNewLook)
{
    const std::vector<Step> classic = play(true);
    const std::vector<Step> newLook = play(false);
    for (std::size_t i = 0; i < std::min(classic.size(), newLook.size()); ++i) {
        ASSERT_EQ(classic[i].randCalls, newLook[i].randCalls) << "rand() calls after step " << i;
        ASSERT_EQ(classic[i].state, newLook[i].state) << "state after step " << i;
        ASSERT_EQ(classic[i].sounds, newLook[i].sounds) << "sounds of step " << i;
    }
    ASSERT_EQ(classic.size(), newLook.size());
    std::printf("compared %zu steps, %llu rand() calls\n",
                classic.size(),
                static_cast<unsigned long long>(classic.back().randCalls));
}

} // namespace
