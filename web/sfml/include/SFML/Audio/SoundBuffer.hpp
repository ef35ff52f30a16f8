#pragma once

#include <SFML/Config.hpp>
#include <SFML/System/Time.hpp>

#include <string>
#include <vector>

namespace sf {

// A whole sound in memory, decoded from OGG, and the OpenAL buffer that plays it.
class SoundBuffer {
public:
    SoundBuffer();
    SoundBuffer(const SoundBuffer& copy);
    ~SoundBuffer();
    SoundBuffer& operator=(const SoundBuffer& right);

    bool loadFromFile(const std::string& filename);
    bool loadFromSamples(const Int16* samples, Uint64 sampleCount, unsigned int channelCount, unsigned int sampleRate);

    const Int16* getSamples() const;
    Uint64 getSampleCount() const;
    unsigned int getSampleRate() const;
    unsigned int getChannelCount() const;
    Time getDuration() const;

    // The OpenAL buffer, 0 where there is no sound.
    unsigned int alBuffer() const { return m_buffer; }

private:
    void upload();

    std::vector<Int16> m_samples;
    unsigned int m_sampleRate = 44100;
    unsigned int m_channelCount = 1;
    unsigned int m_buffer = 0;
};

} // namespace sf
