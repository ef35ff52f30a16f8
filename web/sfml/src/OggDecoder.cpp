/*
 * Decodes a whole OGG file into interleaved 16-bit samples.
 */
#include "AudioDevice.hpp"

#include <cstdlib>
#include <stb/stb_vorbis.h>

namespace sf {
namespace priv {

bool decodeOgg(const std::string& filename, std::vector<Int16>& samples, unsigned int& channels, unsigned int& rate)
{
    int channelCount = 0;
    int sampleRate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_filename(filename.c_str(), &channelCount, &sampleRate, &decoded);
    // On failure the caller's samples, channels and rate are left as they were.
    if (frames < 0 || decoded == nullptr)
        return false;
    // Frames count per channel: 1000 stereo frames make 2000 samples. They are copied, then stb's
    // buffer is freed.
    samples.assign(decoded, decoded + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channelCount));
    std::free(decoded);
    channels = static_cast<unsigned int>(channelCount);
    rate = static_cast<unsigned int>(sampleRate);
    return true;
}

} // namespace priv
} // namespace sf
