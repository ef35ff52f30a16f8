/*
 * Reads a sound file by decoding it whole when opened, then handing out the samples from memory.
 * m_next is the read position, counted in single samples across the channels.
 */
#include "AudioDevice.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

#include <algorithm>

namespace sf {

bool InputSoundFile::openFromFile(const std::string& filename)
{
    m_next = 0;
    if (priv::decodeOgg(filename, m_samples, m_channelCount, m_sampleRate))
        return true;
    m_samples.clear();
    m_channelCount = 0;
    m_sampleRate = 0;
    return false;
}

Uint64 InputSoundFile::read(Int16* samples, Uint64 maxCount)
{
    // Near the end fewer samples than asked are copied, and at the end 0 is returned.
    const Uint64 count = std::min<Uint64>(maxCount, m_samples.size() - m_next);
    std::copy_n(m_samples.begin() + static_cast<std::ptrdiff_t>(m_next), count, samples);
    m_next += count;
    return count;
}

void InputSoundFile::seek(Uint64 sampleOffset)
{
    // The offset is counted per channel: 100 in a stereo file moves to sample 200. One past the
    // end stops there.
    m_next = std::min<Uint64>(sampleOffset * m_channelCount, m_samples.size());
}

Uint64 InputSoundFile::getSampleCount() const
{
    return m_samples.size();
}

unsigned int InputSoundFile::getChannelCount() const
{
    return m_channelCount;
}

unsigned int InputSoundFile::getSampleRate() const
{
    return m_sampleRate;
}

Time InputSoundFile::getDuration() const
{
    return m_sampleRate == 0
        ? Time::Zero
        : seconds(static_cast<float>(m_samples.size()) / static_cast<float>(m_sampleRate * m_channelCount));
}

} // namespace sf
