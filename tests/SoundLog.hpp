/*
 * Walks the ring of voices from where the last look stopped up to the next voice to be used, and
 * names each voice's effect by finding the address of its buffer among the loaded ones.
 */
#pragma once

#include "audio/SoundEffects.hpp"

#include <cstddef>
#include <string>

namespace mog::test {

// The effects the voices started since the last look, by their index in effectPaths.
class SoundLog {
public:
    explicit SoundLog(const SoundEffects& sounds)
        : sounds(sounds),
          seen(sounds.nextVoice)
    {
    }

    std::string startedSinceLastLook()
    {
        std::string started;
        // Equal indices mean no new starts and give an empty string.
        for (; seen != sounds.nextVoice; seen = (seen + 1) % SoundEffects::voiceCount) {
            const sf::SoundBuffer* buffer = sounds.voices[seen].getBuffer();
            for (std::size_t effect = 0; effect < sounds.buffers.size(); ++effect) {
                if (buffer == &sounds.buffers[effect])
                    started += std::to_string(effect) + " ";
            }
        }
        return started;
    }

private:
    const SoundEffects& sounds;
    std::size_t seen;
};

} // namespace mog::test
