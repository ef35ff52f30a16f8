/*
 * Keeps plain pointers to sources owned elsewhere and passes volumes on to them; a source added
 * after setVolumes() keeps its own volume until the next call.
 */
#include "audio/Mixer.hpp"

namespace mog {

void Mixer::addMusic(sf::SoundSource& stream)
{
    musicStreams.push_back(&stream);
}

void Mixer::addEffect(sf::SoundSource& voice)
{
    effectVoices.push_back(&voice);
}

void Mixer::setVolumes(std::int32_t music, std::int32_t effects) const
{
    for (sf::SoundSource* stream : musicStreams)
        stream->setVolume(static_cast<float>(music));
    for (sf::SoundSource* voice : effectVoices)
        voice->setVolume(static_cast<float>(effects));
}

} // namespace mog
