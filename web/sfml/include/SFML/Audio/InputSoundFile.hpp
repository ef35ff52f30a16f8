#pragma once

#include <SFML/Config.hpp>
#include <SFML/System/NonCopyable.hpp>
#include <SFML/System/Time.hpp>

#include <string>
#include <vector>

namespace sf {

// An OGG file's samples, decoded whole at the opening and read out in order.
class InputSoundFile : NonCopyable {
public:
    bool openFromFile(const std::string& filename);
    Uint64 read(Int16* samples, Uint64 maxCount);
    void seek(Uint64 sampleOffset);

    Uint64 getSampleCount() const;
    unsigned int getChannelCount() const;
    unsigned int getSampleRate() const;
    Time getDuration() const;

private:
    std::vector<Int16> m_samples;
    unsigned int m_channelCount = 0;
    unsigned int m_sampleRate = 0;
    Uint64 m_next = 0;
};

} // namespace sf
