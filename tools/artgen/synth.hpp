#pragma once
#include <SFML/Config.hpp>

#include <string>
#include <vector>

namespace mog::art {

// A tiny chip synthesiser: pulse and triangle tones, noise drums, mixed into
// one mono buffer.
// Every sound and song is made at this many samples a second.
constexpr unsigned sampleRate = 44100;

enum class Wave { Pulse12, Pulse25, Pulse50, Triangle, Kick, Snare, HiHat };

struct Note {
    long start;  // first sample
    long length; // samples the key is held; the release rings on after it
    double frequency;
    Wave wave;
    double volume;
    // The pitch slides to frequency * glide by the end of the held part, evenly in
    // semitones; 1 holds it steady.
    double glide = 1.0;
};

class Mix {
public:
    // A looping mix wraps whatever rings past its end back onto its start, so
    // the last sample leads smoothly into the first.
    Mix(long length, unsigned sampleRate, bool looping);

    void add(const Note& note);

    // The mix scaled so that its loudest sample reaches peakDb (below full scale).
    std::vector<sf::Int16> finish(double peakDb) const;

private:
    void accumulate(long index, double value);

    std::vector<double> buffer;
    unsigned sampleRate;
    bool looping;
};

// Writes mono 16-bit samples as an Ogg Vorbis file, the same bytes every time.
void writeOgg(const std::string& path, const std::vector<sf::Int16>& samples, unsigned sampleRate);

} // namespace mog::art
