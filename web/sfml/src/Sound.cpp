/*
 * Plays a SoundBuffer through the OpenAL source of the base class, while the base's clock tracks
 * state and position. The playback calls move the clock first and touch OpenAL only if there is a
 * source, so status and offset also work without one. The buffer is held by pointer and must
 * outlive its use here.
 */
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <AL/al.h>

namespace sf {

Sound::Sound() = default;

Sound::Sound(const SoundBuffer& buffer)
{
    setBuffer(buffer);
}

// Buffer, loop flag, volume and pitch carry over; play state and position do not, so the copy
// starts out stopped.
Sound::Sound(const Sound& copy)
    : SoundSource(copy)
{
    if (copy.m_buffer != nullptr)
        setBuffer(*copy.m_buffer);
    setLoop(copy.m_loop);
}

Sound::~Sound()
{
    stop();
}

Sound& Sound::operator=(const Sound& right)
{
    SoundSource::operator=(right);
    resetBuffer();
    if (right.m_buffer != nullptr)
        setBuffer(*right.m_buffer);
    setLoop(right.m_loop);
    return *this;
}

void Sound::play()
{
    if (m_buffer == nullptr)
        return;
    startClock();
    if (m_source != 0)
        alSourcePlay(m_source);
}

void Sound::pause()
{
    pauseClock();
    if (m_source != 0)
        alSourcePause(m_source);
}

void Sound::stop()
{
    stopClock();
    if (m_source != 0)
        alSourceStop(m_source);
}

void Sound::setBuffer(const SoundBuffer& buffer)
{
    // OpenAL refuses a new buffer on a source that is playing or paused, so the stop comes first.
    stop();
    m_buffer = &buffer;
    if (m_source != 0)
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer.alBuffer()));
}

void Sound::setLoop(bool loop)
{
    m_loop = loop;
    if (m_source != 0)
        alSourcei(m_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Sound::setPlayingOffset(Time timeOffset)
{
    setClockOffset(timeOffset);
    if (m_source != 0)
        alSourcef(m_source, AL_SEC_OFFSET, timeOffset.asSeconds());
}

const SoundBuffer* Sound::getBuffer() const
{
    return m_buffer;
}

bool Sound::getLoop() const
{
    return m_loop;
}

Time Sound::getPlayingOffset() const
{
    // A sound that ran to its end counts as stopped and so reports zero, not its full length.
    return getStatus() == Stopped ? Time::Zero : clockOffset();
}

void Sound::resetBuffer()
{
    stop();
    m_buffer = nullptr;
    if (m_source != 0)
        alSourcei(m_source, AL_BUFFER, 0);
}

// With looping(), this tells the base clock when playback ends or wraps.
Time Sound::length() const
{
    return m_buffer != nullptr ? m_buffer->getDuration() : Time::Zero;
}

bool Sound::looping() const
{
    return m_loop;
}

} // namespace sf
