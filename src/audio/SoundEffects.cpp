#include "audio/SoundEffects.hpp"

namespace mog {

void SoundEffects::load()
{
    // A buffer that fails to load stays empty, and play() passes it over.
    for (std::size_t i = 0; i < buffers.size(); ++i)
        buffers[i].loadFromFile(effectPaths[i]);
}

// The voice taken is the one that started longest ago; with effects this short it has
// nearly always finished.
void SoundEffects::play(Effect effect)
{
    const sf::SoundBuffer& buffer = buffers[static_cast<std::size_t>(effect)];
    if (buffer.getSampleCount() == 0)
        return;
    sf::Sound& voice = voices[nextVoice];
    nextVoice = (nextVoice + 1) % voiceCount;
    voice.setBuffer(buffer);
    voice.play();
}

} // namespace mog
