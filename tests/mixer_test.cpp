// The volumes: the mixer sets every music stream at the music volume and every effect voice
// at the effects volume, and the game starts at the volumes its settings file gives.

#include "Replay.hpp"
#include "audio/Mixer.hpp"
#include "screens/Intro.hpp"
#include "screens/Menu.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <gtest/gtest.h>

#include <array>
#include <fstream>

namespace {

using namespace mog;

TEST(Mixer, SetsEachMusicStreamAtTheMusicVolumeAndEachVoiceAtTheEffectsVolume)
{
    std::array<sf::Music, 2> streams;
    std::array<sf::Sound, 3> voices;
    // Never handed to the mixer, so it should still have SFML's default volume of 100 after all
    // the changes below.
    sf::Sound unknown;
    // Declared after the streams and voices, so it is destroyed before them.
    Mixer mixer;
    for (sf::Music& stream : streams)
        mixer.addMusic(stream);
    for (sf::Sound& voice : voices)
        mixer.addEffect(voice);
    // The two values differ in every pair, so swapping music and effects would fail; 0 and 100 are
    // the ends of SFML's range.
    for (const auto& [music, effects] : {std::pair{30, 70}, std::pair{0, 100}, std::pair{100, 0}}) {
        SCOPED_TRACE("music " + std::to_string(music) + ", effects " + std::to_string(effects));
        mixer.setVolumes(music, effects);
        for (const sf::Music& stream : streams)
            EXPECT_FLOAT_EQ(stream.getVolume(), static_cast<float>(music));
        for (const sf::Sound& voice : voices)
            EXPECT_FLOAT_EQ(voice.getVolume(), static_cast<float>(effects));
    }
    EXPECT_FLOAT_EQ(unknown.getVolume(), 100.f) << "a source the mixer does not know is left alone";
}

TEST(Mixer, TheGameStartsAtTheVolumesOfItsSettingsFile)
{
    test::Replay replay;
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before start() runs. Neither value is SFML's default of 100.
    std::ofstream(replay.app.settingsFile.file.path) << "music = 30\neffects = 70\n";
    ASSERT_TRUE(replay.start());
    const Application& app = replay.app;
    // The cast is unchecked: the slot at IntroModule must really hold an Intro.
    EXPECT_FLOAT_EQ(static_cast<const Intro&>(*app.modules[IntroModule]).jingle.getVolume(), 30.f);
    EXPECT_FLOAT_EQ(static_cast<const Menu&>(*app.modules[MenuModule]).themeMusic.getVolume(), 30.f);
    for (const sf::Sound& voice : app.sounds.voices)
        EXPECT_FLOAT_EQ(voice.getVolume(), 70.f);
}

} // namespace
