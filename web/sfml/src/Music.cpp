/*
 * Plays music from one fully loaded sound through an OpenAL source. Each control moves a clock as
 * well as the source, so status and position still work when m_source is 0 and nothing is heard.
 */
#include <SFML/Audio/Music.hpp>

#include <AL/al.h>

namespace sf {

Music::Music() = default;

Music::~Music()
{
    stop();
    // The source lets go of the buffer, since OpenAL refuses to delete one still attached.
    if (m_source != 0)
        alSourcei(m_source, AL_BUFFER, 0);
}

bool Music::openFromFile(const std::string& filename)
{
    // Stopped and detached before loading, because a playing source can't change its buffer and
    // m_whole is about to replace its own.
    stop();
    if (m_source != 0)
        alSourcei(m_source, AL_BUFFER, 0);
    m_open = m_whole.loadFromFile(filename);
    if (m_open && m_source != 0)
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_whole.alBuffer()));
    return m_open;
}

void Music::play()
{
    if (!m_open)
        return;
    startClock();
    if (m_source != 0)
        alSourcePlay(m_source);
}

void Music::pause()
{
    pauseClock();
    if (m_source != 0)
        alSourcePause(m_source);
}

void Music::stop()
{
    stopClock();
    if (m_source != 0)
        alSourceStop(m_source);
}

Time Music::getDuration() const
{
    return m_open ? m_whole.getDuration() : Time::Zero;
}

unsigned int Music::getChannelCount() const
{
    return m_open ? m_whole.getChannelCount() : 0;
}

unsigned int Music::getSampleRate() const
{
    return m_open ? m_whole.getSampleRate() : 0;
}

void Music::setLoop(bool loop)
{
    m_loop = loop;
    if (m_source != 0)
        alSourcei(m_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool Music::getLoop() const
{
    return m_loop;
}

void Music::setPlayingOffset(Time timeOffset)
{
    setClockOffset(timeOffset);
    if (m_source != 0)
        alSourcef(m_source, AL_SEC_OFFSET, timeOffset.asSeconds());
}

Time Music::getPlayingOffset() const
{
    // A stopped music is at the start, whatever the clock holds.
    return getStatus() == Stopped ? Time::Zero : clockOffset();
}

Time Music::length() const
{
    return getDuration();
}

bool Music::looping() const
{
    return m_loop;
}

} // namespace sf
