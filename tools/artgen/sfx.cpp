// The sound effects: short chip sounds, each a handful of notes on the same synth as the
// music. A note's pitch may slide (glide) for chomps, whooshes and falls. Edit a sound
// below and run scripts/make-art.
#include "sfx.hpp"

#include "synth.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace mog::art {

namespace {

// Effects peak a little higher than the music (-3 dBFS) so that they stand out over it.
constexpr double peakDb = -1.0;
constexpr int levelAttempts = 8;
constexpr double levelMargin = 0.05;

long samples(double seconds)
{
    return std::lround(seconds * sampleRate);
}

// MIDI-style pitch: 69 is A4 at 440 Hz.
double pitch(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Tone {
    double at;   // seconds from the start
    double held; // seconds the key is held
    double hertz;
    Wave wave;
    double volume;
    double glide = 1.0;
};

struct Effect {
    const char* name;
    double seconds;
    std::vector<Tone> tones;
};

// A run of equal notes, one after another: an arpeggio.
std::vector<Tone> run(double at, double each, std::initializer_list<int> notes, Wave wave, double volume)
{
    std::vector<Tone> tones;
    for (int note : notes) {
        tones.push_back({at, each * 0.85, pitch(note), wave, volume});
        at += each;
    }
    return tones;
}

std::vector<Tone> joined(std::vector<Tone> a, const std::vector<Tone>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Effect> effects()
{
    return {
        // A short high blip.
        {"menu_move", 0.07, {{0.0, 0.03, pitch(88), Wave::Pulse25, 0.5}}},
        // Two rising blips.
        {"menu_choose", 0.22, run(0.0, 0.08, {84, 91}, Wave::Pulse25, 0.5)},
        // A chomp: a buzz falling fast, over a snap of noise.
        {"bite", 0.2, {{0.0, 0.12, 520.0, Wave::Pulse25, 0.6, 0.18}, {0.0, 0.0, 0.0, Wave::Snare, 0.2}}},
        // Two quick rising whooshes, as feet scramble away.
        {"flee",
         0.3,
         {{0.0, 0.09, 300.0, Wave::Pulse50, 0.6, 4.0},
          {0.12, 0.09, 360.0, Wave::Pulse50, 0.6, 4.0},
          {0.0, 0.0, 0.0, Wave::HiHat, 0.2},
          {0.12, 0.0, 0.0, Wave::HiHat, 0.2}}},
        // A gulp, then a bright rising arpeggio.
        {"eat",
         0.42,
         joined({{0.0, 0.06, 180.0, Wave::Triangle, 0.7, 0.5}},
                run(0.08, 0.06, {72, 76, 79, 84}, Wave::Pulse25, 0.45))},
        // A low sour buzz falling a semitone.
        {"wrong",
         0.45,
         {{0.0, 0.16, pitch(46), Wave::Pulse50, 0.55},
          {0.0, 0.16, pitch(47), Wave::Pulse12, 0.3},
          {0.2, 0.2, pitch(45), Wave::Pulse50, 0.55, 0.94},
          {0.2, 0.2, pitch(46), Wave::Pulse12, 0.3, 0.94}}},
        // A crash of noise and a thud falling away.
        {"hit", 0.35, {{0.0, 0.0, 0.0, Wave::Snare, 0.3}, {0.0, 0.26, 700.0, Wave::Pulse50, 0.5, 0.12}}},
        // A car horn: two reedy tones together, beeped twice.
        {"horn",
         0.5,
         {{0.0, 0.14, 370.0, Wave::Pulse25, 0.4},
          {0.0, 0.14, 466.0, Wave::Pulse25, 0.4},
          {0.2, 0.24, 370.0, Wave::Pulse25, 0.4},
          {0.2, 0.24, 466.0, Wave::Pulse25, 0.4}}},
        // A little fanfare over a bass.
        {"level_complete",
         1.2,
         joined(joined(run(0.0, 0.09, {72, 76, 79, 84, 79}, Wave::Pulse25, 0.4),
                       {{0.45, 0.6, pitch(84), Wave::Pulse25, 0.4}, {0.45, 0.6, pitch(88), Wave::Pulse12, 0.25}}),
                {{0.0, 0.4, pitch(48), Wave::Triangle, 0.5}, {0.45, 0.6, pitch(48), Wave::Triangle, 0.5}})},
        // A slow fall down the scale, the last note sinking.
        {"game_over",
         2.0,
         joined(run(0.0, 0.3, {67, 66, 65}, Wave::Pulse25, 0.45),
                {{0.9, 0.9, pitch(64), Wave::Pulse25, 0.45, 0.5}, {0.0, 1.8, pitch(40), Wave::Triangle, 0.6, 0.75}})},
    };
}

double decodedPeakDb(const std::string& path)
{
    sf::InputSoundFile file;
    std::vector<sf::Int16> samples;
    if (file.openFromFile(path)) {
        samples.resize(static_cast<std::size_t>(file.getSampleCount()));
        samples.resize(static_cast<std::size_t>(file.read(samples.data(), samples.size())));
    }
    if (samples.empty()) {
        std::fprintf(stderr, "artgen: cannot read back %s\n", path.c_str());
        std::exit(1);
    }
    int peak = 1;
    for (sf::Int16 sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return 20.0 * std::log10(peak / 32767.0);
}

// Vorbis rounds the wave off and its peaks can come out higher than they went in: lower
// the level by the overshoot until the decoded file stays under the limit.
void render(const Effect& effect, const std::string& path)
{
    Mix mix(samples(effect.seconds), sampleRate, false);
    for (const Tone& tone : effect.tones)
        mix.add({samples(tone.at), samples(tone.held), tone.hertz, tone.wave, tone.volume, tone.glide});
    double level = peakDb;
    for (int attempt = 0; attempt < levelAttempts; ++attempt) {
        writeOgg(path, mix.finish(level), sampleRate);
        const double overshoot = decodedPeakDb(path) - peakDb;
        if (overshoot <= 0.0)
            return;
        level -= overshoot + levelMargin;
    }
    std::fprintf(stderr, "artgen: %s still peaks above %.1f dBFS\n", path.c_str(), peakDb);
    std::exit(1);
}

} // namespace

std::vector<std::string> effectNames()
{
    std::vector<std::string> names;
    for (const Effect& effect : effects())
        names.push_back(effect.name);
    return names;
}

void writeEffect(const std::string& name, const std::string& path)
{
    for (const Effect& effect : effects())
        if (effect.name == name)
            render(effect, path);
}

} // namespace mog::art
