// Plays a fixed script of the game in real time for the sound-capture test: skips the
// splash, moves the menu's highlight, starts a game in which the scripted player bites and
// eats, then presses M and plays on muted until it has bitten and eaten again, and quits.
// Steps run at the game's own pace, so that the sound card hears them as a player would.
//
// It plays at half volume. Every pass in which effects start prints "STEP MICROSECONDS name
// name...", the step and the time since the start when it ran, and the mute prints
// "STEP MICROSECONDS mute", so that the test knows what to listen for and when.
//
// With "volumes" and a settings file it plays at the volumes that file gives instead: it skips
// the splash, waits on the menu while its theme plays, says "STEP MICROSECONDS theme" if the
// theme is playing then, plays the bite once, reported as any effect is, and quits.
//
// Usage, from a folder holding res/, under an X display: play_for_sound [volumes SETTINGS]

#include "Replay.hpp"
#include "ScriptedPlayer.hpp"
#include "audio/SoundEffects.hpp"
#include "game/Ingame.hpp"
#include "screens/Menu.hpp"

#include <SFML/Audio/Listener.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Gives up on a game that has not eaten in this many steps.
constexpr std::int64_t patience = 3000;

class Script {
public:
    mog::test::Replay replay;
    Clock::time_point started = Clock::now();
    std::size_t seenVoice = 0;

    // One pass when its step is due, then the effects it started.
    bool pass(const std::vector<sf::Event>& events = {})
    {
        std::this_thread::sleep_until(started + std::chrono::microseconds(33333 * replay.steps));
        passStarted = Clock::now();
        const bool running = replay.pass(events);
        reportEffects();
        return running;
    }

    void tap(sf::Keyboard::Key key)
    {
        pass({mog::test::keyEvent(sf::Event::KeyPressed, key), mog::test::keyEvent(sf::Event::KeyReleased, key)});
    }

    void say(const char* what)
    {
        std::printf("%s %s\n", when().c_str(), what);
        std::fflush(stdout);
    }

private:
    Clock::time_point passStarted = started;

    std::string when() const
    {
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(passStarted - started).count();
        return std::to_string(replay.steps) + " " + std::to_string(micros);
    }

    void reportEffects()
    {
        const mog::SoundEffects& sounds = replay.app.sounds;
        if (seenVoice == sounds.nextVoice)
            return;
        std::string line = when();
        for (; seenVoice != sounds.nextVoice; seenVoice = (seenVoice + 1) % mog::SoundEffects::voiceCount) {
            for (std::size_t i = 0; i < sounds.buffers.size(); ++i) {
                if (sounds.voices[seenVoice].getBuffer() == &sounds.buffers[i])
                    line += " " + std::filesystem::path(mog::effectPaths[i]).stem().string();
            }
        }
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
};

bool start(Script& script)
{
    if (script.replay.start())
        return true;
    std::fprintf(stderr, "the game did not start (run beside res/, under an X display)\n");
    return false;
}

// Off the splash before its jingle, and on to the finished menu.
void skipToTheMenu(Script& script)
{
    const auto& menu = static_cast<const mog::Menu&>(*script.replay.app.modules[mog::MenuModule]);
    while (script.replay.steps < 30)
        script.pass();
    script.tap(sf::Keyboard::Return);
    while (!(script.replay.app.currentModule == mog::MenuModule && menu.stage == 6))
        script.pass();
}

// Escape on the menu ends the game, as a player would, so that the sound card's file is
// closed properly.
void quitFromTheMenu(Script& script)
{
    script.tap(sf::Keyboard::Escape);
    while (script.pass()) { }
}

int playAtTheVolumes(Script& script, const char* settingsPath)
{
    script.replay.app.settingsFile.file.path = settingsPath;
    if (!start(script))
        return 1;
    const auto& menu = static_cast<const mog::Menu&>(*script.replay.app.modules[mog::MenuModule]);
    skipToTheMenu(script);
    // Two seconds of the theme alone, then the bite alone: it ends well within a second.
    for (int i = 0; i < 60; ++i)
        script.pass();
    if (menu.themeMusic.getStatus() == sf::SoundSource::Playing)
        script.say("theme");
    script.replay.app.sounds.play(mog::Effect::Bite);
    for (int i = 0; i < 30; ++i)
        script.pass();
    quitFromTheMenu(script);
    return 0;
}

int playEffectsAndMute(Script& script)
{
    if (!start(script))
        return 1;
    // At half volume two effects at once never overflow the sound card's samples, so the
    // test can take each one out of the recording exactly.
    sf::Listener::setGlobalVolume(50.f);
    auto& menu = static_cast<mog::Menu&>(*script.replay.app.modules[mog::MenuModule]);
    auto& game = static_cast<mog::Ingame&>(*script.replay.app.modules[mog::IngameModule]);

    skipToTheMenu(script);
    for (int i = 0; i < 20; ++i)
        script.pass();
    script.tap(sf::Keyboard::Down);
    for (int i = 0; i < 20; ++i)
        script.pass();
    script.tap(sf::Keyboard::Up);
    script.tap(sf::Keyboard::Return);

    // Play until something is eaten; once more after muting.
    mog::test::ScriptedPlayer player(game);
    for (bool muted : {false, true}) {
        const std::int32_t eaten = game.eatenCount;
        const std::int64_t giveUp = script.replay.steps + patience;
        while (game.eatenCount == eaten && script.replay.steps < giveUp)
            script.pass(script.replay.app.currentModule == mog::IngameModule ? player.act() : std::vector<sf::Event>{});
        if (game.eatenCount == eaten) {
            std::fprintf(stderr, "nothing eaten in %lld steps\n", static_cast<long long>(patience));
            return 1;
        }
        for (int i = 0; i < 30; ++i)
            script.pass(player.act());
        if (!muted) {
            script.tap(sf::Keyboard::M);
            script.say("mute");
        }
    }
    script.pass(player.releaseAll());
    script.tap(sf::Keyboard::Escape);
    while (script.replay.app.currentModule != mog::MenuModule || menu.fadeIn != 0)
        script.pass();
    quitFromTheMenu(script);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Script script;
    if (argc == 3 && std::string(argv[1]) == "volumes")
        return playAtTheVolumes(script, argv[2]);
    return playEffectsAndMute(script);
}
