/*
 * Holds 16-bit samples in memory and mirrors them into an OpenAL buffer. Loading from a file
 * decodes it and goes on to loadFromSamples(), which checks, stores and uploads. Because the
 * samples stay here, a copy can upload its own buffer, and the getters work without an audio
 * device.
 */
#include "AudioDevice.hpp"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

#include <AL/al.h>

namespace sf {

SoundBuffer::SoundBuffer() = default;

// The OpenAL buffer id is left out on purpose: sharing it would have two destructors delete the
// same buffer.
SoundBuffer::SoundBuffer(const SoundBuffer& copy)
    : m_samples(copy.m_samples),
      m_sampleRate(copy.m_sampleRate),
      m_channelCount(copy.m_channelCount)
{
    upload();
}

SoundBuffer::~SoundBuffer()
{
    if (m_buffer != 0)
        alDeleteBuffers(1, &m_buffer);
}

SoundBuffer& SoundBuffer::operator=(const SoundBuffer& right)
{
    if (this != &right) {
        m_samples = right.m_samples;
        m_sampleRate = right.m_sampleRate;
        m_channelCount = right.m_channelCount;
        upload();
    }
    return *this;
}

bool SoundBuffer::loadFromFile(const std::string& filename)
{
    std::vector<Int16> samples;
    unsigned int channels = 0;
    unsigned int rate = 0;
    if (!priv::decodeOgg(filename, samples, channels, rate)) {
        err() << "Failed to load sound buffer from file \"" << filename << "\"" << std::endl;
        return false;
    }
    return loadFromSamples(samples.data(), samples.size(), channels, rate);
}

bool SoundBuffer::loadFromSamples(const Int16* samples, Uint64 sampleCount, unsigned int channelCount,
                                  unsigned int sampleRate)
{
    // Checked before anything is stored, so a refused call keeps the earlier sound. One or two
    // channels are the formats upload() can name.
    if (samples == nullptr || sampleCount == 0 || channelCount == 0 || channelCount > 2 || sampleRate == 0)
        return false;
    m_samples.assign(samples, samples + sampleCount);
    m_channelCount = channelCount;
    m_sampleRate = sampleRate;
    upload();
    return true;
}

void SoundBuffer::upload()
{
    if (m_samples.empty() || !priv::audioReady())
        return;
    // The id is generated once and refilled by later uploads.
    if (m_buffer == 0)
        alGenBuffers(1, &m_buffer);
    alBufferData(m_buffer,
                 m_channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 m_samples.data(),
                 static_cast<ALsizei>(m_samples.size() * sizeof(Int16)),
                 static_cast<ALsizei>(m_sampleRate));
}

const Int16* SoundBuffer::getSamples() const
{
    return m_samples.empty() ? nullptr : m_samples.data();
}

Uint64 SoundBuffer::getSampleCount() const
{
    return m_samples.size();
}

unsigned int SoundBuffer::getSampleRate() const
{
    return m_sampleRate;
}

unsigned int SoundBuffer::getChannelCount() const
{
    return m_channelCount;
}

Time SoundBuffer::getDuration() const
{
    // The sample count covers all channels together: 88200 samples at 44100 Hz in stereo last one
    // second.
    return seconds(static_cast<float>(m_samples.size()) / static_cast<float>(m_sampleRate * m_channelCount));
}

} // namespace sf
