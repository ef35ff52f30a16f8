#pragma once

#include <SFML/Audio/SoundSource.hpp>
#include <cstdint>
#include <vector>

namespace mog {

// Knows every music stream and every effect voice of the game, and is the one place that
// sets their volumes: the music's streams at the music volume, the effects' voices at the
// effects volume. A volume is SFML's, 0 to 100, a linear gain: 50 is half the amplitude,
// about 6 dB quieter. M mutes them all on top of this, through the listener.
class Mixer {
public:
    // The source must outlive the mixer, or at least its last setVolumes().
    void addMusic(sf::SoundSource& stream);
    void addEffect(sf::SoundSource& voice);
    void setVolumes(std::int32_t music, std::int32_t effects) const;

private:
    std::vector<sf::SoundSource*> musicStreams;
    std::vector<sf::SoundSource*> effectVoices;
};

} // namespace mog
