#include "synth.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mog::art {

namespace {

// Smooths the jump of a pulse wave over one sample, so high notes do not fold
// back into harsh whistles (a polynomial band-limited step).
double blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double pulse(double phase, double dt, double duty)
{
    double v = phase < duty ? 1.0 : -1.0;
    v += blep(phase, dt);
    v -= blep(std::fmod(phase + 1.0 - duty, 1.0), dt);
    return v - (2.0 * duty - 1.0); // no offset: notes start and end at silence
}

double triangle(double phase)
{
    return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
}

// The tone envelope: a short attack, a gentle fall to a sustain level while
// the key is held, then a short release. Attack and release are a few
// milliseconds long so that no note starts or ends with a click.
double toneEnvelope(long i, long held, unsigned rate)
{
    const double t = static_cast<double>(i) / rate;
    const double attack = 0.004, release = 0.03;
    const double heldTime = static_cast<double>(held) / rate;
    double level = t < attack ? t / attack : 0.7 + 0.3 * std::exp(-(t - attack) / 0.08);
    if (t > heldTime)
        level *= std::max(0.0, 1.0 - (t - heldTime) / release);
    return level;
}

double releaseSeconds(Wave wave)
{
    switch (wave) {
    case Wave::Kick:
        return 0.16;
    case Wave::Snare:
        return 0.14;
    case Wave::HiHat:
        return 0.05;
    default:
        return 0.03;
    }
}

// 15-bit noise register, clocked at a fixed rate and held between clocks,
// as the noise voice of an old sound chip does.
class Noise {
public:
    double next(double clocksPerSample)
    {
        accumulator += clocksPerSample;
        while (accumulator >= 1.0) {
            accumulator -= 1.0;
            const unsigned bit = (state ^ (state >> 1)) & 1u;
            state = (state >> 1) | (bit << 14);
        }
        return (state & 1u) ? 1.0 : -1.0;
    }

private:
    unsigned state = 1;
    double accumulator = 0.0;
};

// Drums decay on their own; how long the key is held does not matter.
double drumSample(Wave wave, long i, unsigned rate, Noise& noise, double& phase)
{
    const double t = static_cast<double>(i) / rate;
    const double attack = std::min(1.0, t / 0.002);
    switch (wave) {
    case Wave::Kick: {
        const double freq = 45.0 + 110.0 * std::exp(-t / 0.03);
        phase = std::fmod(phase + freq / rate, 1.0);
        return attack * triangle(phase) * std::exp(-t / 0.06);
    }
    case Wave::Snare:
        return attack * noise.next(9000.0 / rate) * std::exp(-t / 0.045);
    default:
        return attack * noise.next(22000.0 / rate) * std::exp(-t / 0.012) * 0.6;
    }
}

} // namespace

Mix::Mix(long length, unsigned sampleRate, bool looping)
    : buffer(static_cast<std::size_t>(length), 0.0),
      sampleRate(sampleRate),
      looping(looping)
{
}

void Mix::accumulate(long index, double value)
{
    const long size = static_cast<long>(buffer.size());
    if (looping)
        index %= size;
    else if (index >= size)
        return;
    buffer[static_cast<std::size_t>(index)] += value;
}

void Mix::add(const Note& note)
{
    const long total = note.length + static_cast<long>(releaseSeconds(note.wave) * sampleRate);
    double phase = 0.0;
    Noise noise;
    for (long i = 0; i < total; ++i) {
        const double held = note.length > 0 ? static_cast<double>(std::min(i, note.length)) / note.length : 1.0;
        const double slid = std::pow(note.glide, held);
        const double dt = note.frequency * slid / sampleRate;
        double v = 0.0;
        switch (note.wave) {
        case Wave::Pulse12:
            v = pulse(phase, dt, 0.125);
            break;
        case Wave::Pulse25:
            v = pulse(phase, dt, 0.25);
            break;
        case Wave::Pulse50:
            v = pulse(phase, dt, 0.5);
            break;
        case Wave::Triangle:
            v = triangle(phase);
            break;
        default:
            v = drumSample(note.wave, i, sampleRate, noise, phase);
            break;
        }
        const bool drum = note.wave == Wave::Kick || note.wave == Wave::Snare || note.wave == Wave::HiHat;
        if (!drum) {
            v *= toneEnvelope(i, note.length, sampleRate);
            phase = std::fmod(phase + dt, 1.0);
        }
        accumulate(note.start + i, v * note.volume);
    }
}

std::vector<sf::Int16> Mix::finish(double peakDb) const
{
    double peak = 1e-9;
    for (double v : buffer)
        peak = std::max(peak, std::fabs(v));
    const double gain = std::pow(10.0, peakDb / 20.0) * 32767.0 / peak;
    std::vector<sf::Int16> out(buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i)
        out[i] = static_cast<sf::Int16>(std::lround(buffer[i] * gain));
    return out;
}

void writeOgg(const std::string& path, const std::vector<sf::Int16>& samples, unsigned sampleRate)
{
    // The Ogg writer picks its stream serial number with std::rand(); a fixed
    // seed makes the file come out the same on every run.
    std::srand(1);
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, 1)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    file.write(samples.data(), samples.size());
}

} // namespace mog::art
