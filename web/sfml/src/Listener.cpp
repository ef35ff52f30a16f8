/*
 * Remembers the global volume even without an audio device, and scales it for OpenAL: 50 becomes
 * gain 0.5.
 */
#include "AudioDevice.hpp"

#include <SFML/Audio/Listener.hpp>

#include <AL/al.h>

namespace sf {

namespace {
float globalVolume = 100.f;
} // namespace

void Listener::setGlobalVolume(float volume)
{
    globalVolume = volume;
    if (priv::audioReady())
        alListenerf(AL_GAIN, volume * 0.01f);
}

float Listener::getGlobalVolume()
{
    return globalVolume;
}

} // namespace sf
