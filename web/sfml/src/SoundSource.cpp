/*
 * Owns one OpenAL source and keeps a software clock beside it. Status and position come from that
 * clock and are not read back from OpenAL: m_offset holds the seconds reached at the last pause or
 * seek, and m_startedAt the moment counting resumed. The derived class supplies length() and
 * looping().
 */
#include "AudioDevice.hpp"

#include <SFML/Audio/SoundSource.hpp>

#include <AL/al.h>
#include <cmath>
#include <emscripten.h>

namespace sf {

namespace {
double nowSeconds()
{
    return emscripten_get_now() / 1000.0;
}
} // namespace

SoundSource::SoundSource()
    : m_source(0)
{
    // Without a device the id stays 0, which the later calls test before touching OpenAL.
    if (priv::audioReady())
        alGenSources(1, &m_source);
}

// Delegating gives the copy a source of its own.
SoundSource::SoundSource(const SoundSource& copy)
    : SoundSource()
{
    setVolume(copy.getVolume());
    setPitch(copy.getPitch());
}

SoundSource::~SoundSource()
{
    if (m_source != 0) {
        alSourceStop(m_source);
        alSourcei(m_source, AL_BUFFER, 0);
        alDeleteSources(1, &m_source);
    }
}

SoundSource& SoundSource::operator=(const SoundSource& right)
{
    setVolume(right.getVolume());
    setPitch(right.getPitch());
    return *this;
}

void SoundSource::setPitch(float pitch)
{
    m_pitch = pitch;
    if (m_source != 0)
        alSourcef(m_source, AL_PITCH, pitch);
}

void SoundSource::setVolume(float volume)
{
    m_volume = volume;
    // Volume 100 is full gain: 50 becomes 0.5.
    if (m_source != 0)
        alSourcef(m_source, AL_GAIN, volume * 0.01f);
}

float SoundSource::getPitch() const
{
    return m_pitch;
}

float SoundSource::getVolume() const
{
    return m_volume;
}

SoundSource::Status SoundSource::getStatus() const
{
    // A sound that played to its end has stopped, as OpenAL's own would.
    if (m_status == Playing && !looping() && clockOffset() >= length())
        return Stopped;
    return m_status;
}

void SoundSource::startClock()
{
    // Asks getStatus() rather than m_status, so a sound that ran out restarts from zero while a
    // paused one resumes.
    if (getStatus() == Stopped)
        m_offset = 0;
    m_startedAt = nowSeconds();
    m_status = Playing;
}

void SoundSource::pauseClock()
{
    if (getStatus() != Playing)
        return;
    // Must come before the status changes, as clockOffset() adds the running time only while
    // playing.
    m_offset = clockOffset().asSeconds();
    m_status = Paused;
}

void SoundSource::stopClock()
{
    m_status = Stopped;
    m_offset = 0;
}

void SoundSource::setClockOffset(Time offset)
{
    m_offset = offset.asSeconds();
    m_startedAt = nowSeconds();
}

Time SoundSource::clockOffset() const
{
    double offset = m_offset;
    if (m_status == Playing)
        offset += (nowSeconds() - m_startedAt) * m_pitch;
    const double whole = length().asSeconds();
    // From offset 2, three seconds at pitch 1.5 reach 6.5; a 4 second loop wraps that to 2.5. A
    // zero length is kept away from fmod, which would return NaN.
    if (looping() && whole > 0)
        offset = std::fmod(offset, whole);
    return seconds(static_cast<float>(offset));
}

} // namespace sf
