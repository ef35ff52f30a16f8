// The tunes, written like a tracker: every bar is a string of sixteen steps.
// A step is a note ("A4", "C#5", "Bb3"), "-" to hold the note before it, or
// "." for silence. Drum steps are "k" (kick), "s" (snare), "h" (hi-hat) or ".".
// Edit a bar or the order of bars below and run scripts/make-art.
#include "music.hpp"

#include "synth.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace mog::art {

namespace {

struct Voice {
    Wave wave; // the instrument; ignored for a drum voice
    double volume;
    std::vector<std::string> bars;
    bool drums = false;
};

struct Song {
    long stepSamples;  // samples per step (a sixteenth note)
    long totalSamples; // length of the file
    bool looping;
    std::vector<Voice> voices;
};

[[noreturn]] void badStep(const std::string& step)
{
    std::fprintf(stderr, "artgen: bad step '%s'\n", step.c_str());
    std::exit(1);
}

double frequencyOf(const std::string& name)
{
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        badStep(name);
    int semi = semitones[name[0] - 'A'];
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#') {
        ++semi;
        ++i;
    } else if (i < name.size() && name[i] == 'b') {
        --semi;
        ++i;
    }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9')
        badStep(name);
    const int midi = 12 * (name[i] - '0' + 1) + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Wave drumWave(const std::string& step)
{
    if (step == "k")
        return Wave::Kick;
    if (step == "s")
        return Wave::Snare;
    if (step == "h")
        return Wave::HiHat;
    badStep(step);
}

// Turns one voice's bars into notes: a note runs until the next step that is
// not a hold.
void addVoice(Mix& mix, const Song& song, const Voice& voice)
{
    std::vector<std::string> steps;
    for (const std::string& bar : voice.bars) {
        std::istringstream in(bar);
        std::string step;
        while (in >> step)
            steps.push_back(step);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string& step = steps[i];
        if (step == "." || step == "-")
            continue;
        std::size_t end = i + 1;
        while (end < steps.size() && steps[end] == "-")
            ++end;
        Note note;
        note.start = static_cast<long>(i) * song.stepSamples;
        note.length = static_cast<long>(end - i) * song.stepSamples - song.stepSamples / 8;
        note.volume = voice.volume;
        if (voice.drums) {
            note.wave = drumWave(step);
            note.frequency = 0.0;
        } else {
            note.wave = voice.wave;
            note.frequency = frequencyOf(step);
        }
        mix.add(note);
    }
}

void render(const Song& song, const std::string& path)
{
    Mix mix(song.totalSamples, sampleRate, song.looping);
    for (const Voice& voice : song.voices)
        addVoice(mix, song, voice);
    writeOgg(path, mix.finish(-3.0), sampleRate);
}

// ---- The title theme: A minor, 126 beats a minute, twenty bars -----------

// Bass, on the triangle.
const std::string bAm = "A2 . A3 . A2 . A3 A2 . A2 A3 . G2 G3 .";
const std::string bF = "F2 . F3 . F2 . F3 F2 . F2 F3 . E2 E3 .";
const std::string bG = "G2 . G3 . G2 . G3 G2 . G2 G3 . F2 F3 .";
const std::string bE = "E2 . E3 . E2 . E3 E2 . E2 E3 . G#2 G#3 .";
const std::string bDm = "D2 . D3 . D2 . D3 D2 . D2 D3 . C3 D3 .";

// Broken chords, soft and thin.
const std::string aAm = "A4 C5 E5 A5 E5 C5 A4 C5 E5 A5 E5 C5 A4 C5 E5 C5";
const std::string aF = "F4 A4 C5 F5 C5 A4 F4 A4 C5 F5 C5 A4 F4 A4 C5 A4";
const std::string aG = "G4 B4 D5 G5 D5 B4 G4 B4 D5 G5 D5 B4 G4 B4 D5 B4";
const std::string aE = "E4 G#4 B4 E5 B4 G#4 E4 G#4 B4 E5 B4 G#4 E4 G#4 B4 G#4";
const std::string aDm = "D4 F4 A4 D5 A4 F4 D4 F4 A4 D5 A4 F4 D4 F4 A4 F4";
const std::string rest = ". . . . . . . . . . . . . . . .";

// The tune: a creeping first phrase, an answer, a sneaky middle part.
const std::string m1a = "A4 - - . C5 - E5 - D5 - C5 - B4 - A4 -";
const std::string m1b = "C5 - - . A4 - F4 - A4 - C5 - F5 - E5 -";
const std::string m1c = "D5 - - . B4 - G4 - B4 - D5 - G5 - F5 -";
const std::string m1d = "E5 - - - - - . . G#4 - B4 - D5 - C5 B4";
const std::string m2a = "E5 - . E5 D5 . C5 . D5 - E5 - A4 - - .";
const std::string m2b = "F5 - . F5 E5 . C5 . D5 - C5 - A4 - - .";
const std::string m2c = "G5 - . G5 F5 . D5 . E5 - D5 - B4 - G4 -";
const std::string m2d = "G#4 - B4 - E5 - G#5 - B5 - - - . . . .";
const std::string m3a = "D5 . F5 . A5 . F5 . D5 . F5 . A5 - G5 .";
const std::string m3b = "E5 . C5 . A4 . C5 . E5 - - . D5 . C5 .";
const std::string m3c = "F5 . A5 . C6 . A5 . F5 - E5 . D5 . C5 .";
const std::string m3d = "B4 - - - G#4 - - - E4 - - - . . . .";

// Drums.
const std::string dLight = "k . . . h . . . k . . . h . . .";
const std::string dBeat = "k . h . s . h . k k h . s . h h";
const std::string dFill = "k . h . s . h . s s . s s . s s";

Song theme()
{
    Song song;
    song.stepSamples = 5250; // a sixteenth at 126 beats a minute
    song.totalSamples = 20 * 16 * song.stepSamples;
    song.looping = true;
    song.voices = {
        {Wave::Triangle, 0.55, {bAm, bF, bG, bE, bAm, bF, bG, bE, bAm, bF, bG, bE, bDm, bAm, bF, bE, bAm, bF, bG, bE}},
        {Wave::Pulse12, 0.10, {rest, rest, aG,  aE,  aAm, aF, aG,  aE, aAm, aF,
                               aG,   aE,   aDm, aAm, aF,  aE, aAm, aF, aG,  aE}},
        {Wave::Pulse25, 0.26, {rest, rest, rest, rest, m1a, m1b, m1c, m1d, m2a, m2b,
                               m2c,  m2d,  m3a,  m3b,  m3c, m3d, m1a, m1b, m1c, m1d}},
        {Wave::Kick,
         0.45,
         {dLight, dLight, dLight, dFill,  dBeat, dBeat, dBeat, dFill, dBeat, dBeat,
          dBeat,  dFill,  dLight, dLight, dBeat, dFill, dBeat, dBeat, dBeat, dFill},
         true},
    };
    return song;
}

// ---- The splash jingle: a rising arpeggio and two chomps, 2.5 seconds ----

Song jingle()
{
    Song song;
    song.stepSamples = 4410; // a tenth of a second
    song.totalSamples = 25 * song.stepSamples;
    song.looping = false;
    song.voices = {
        {Wave::Pulse25, 0.30, {"E4 A4 C5 E5 A5 - G#5 A5 - - - - - - - - . . . . . . . . ."}},
        {Wave::Pulse12, 0.14, {". . . . . . . . C5 - - - - - - - . . . . . . . . ."}},
        {Wave::Triangle, 0.55, {"A2 - - - - - E2 A2 - - - - - - - - . . . . . . . . ."}},
        {Wave::Kick, 0.50, {"k . . . k . . . k . . . . . . . . s . s . . . . ."}, true},
    };
    return song;
}

} // namespace

void writeTheme(const std::string& path)
{
    render(theme(), path);
}
void writeJingle(const std::string& path)
{
    render(jingle(), path);
}

} // namespace mog::art
