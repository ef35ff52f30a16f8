#include "ScratchFolder.hpp"

#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The recording: OpenAL Soft mixes everything the game plays into this format.
constexpr int sampleRate = 44100;
constexpr double stepSeconds = 0.033333;
// The splash starts its jingle on step 199 with the game's 200-row picture and hands over on
// step 256; the menu starts its theme on its tenth step, after the fade-in.
constexpr int jingleStep = 199;
constexpr int themeStep = 256 + 10;
// How far the recording's time may wander from the game's.
constexpr double drift = 0.6;
// How far one pass's sound may wander from where the pass before it and their times place it.
constexpr std::size_t wander = sampleRate / 10;
// play_for_sound plays at this volume.
constexpr double scriptVolume = 0.5;
// The sound card's mixing block, set in its configuration.
constexpr std::size_t mixBlock = 1024;
// How many blocks apart the effects of one pass, or of two consecutive passes, may begin.
constexpr std::size_t maxBlocksApart = 3;
// A sample louder than this counts as sound.
constexpr int audible = 300;

std::vector<sf::Int16> decode(const std::string& path)
{
    sf::SoundBuffer buffer;
    EXPECT_TRUE(buffer.loadFromFile(path)) << path;
    EXPECT_EQ(buffer.getChannelCount(), 1u) << path;
    EXPECT_EQ(buffer.getSampleRate(), static_cast<unsigned>(sampleRate)) << path;
    return {buffer.getSamples(), buffer.getSamples() + buffer.getSampleCount()};
}

// The samples of a 16-bit mono PCM WAV file, read chunk by chunk.
std::vector<sf::Int16> readWave(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char riff[12];
    if (!file.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return {};
    char header[8];
    while (file.read(header, 8)) {
        std::uint32_t size = 0;
        std::memcpy(&size, header + 4, 4);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            std::vector<char> format(size);
            file.read(format.data(), size);
            std::uint16_t tag, channels, bits;
            std::uint32_t rate;
            std::memcpy(&tag, &format[0], 2);
            std::memcpy(&channels, &format[2], 2);
            std::memcpy(&rate, &format[4], 4);
            std::memcpy(&bits, &format[14], 2);
            EXPECT_EQ(channels, 1);
            EXPECT_EQ(rate, static_cast<std::uint32_t>(sampleRate));
            EXPECT_EQ(bits, 16);
        } else if (std::memcmp(header, "data", 4) == 0) {
            std::vector<sf::Int16> samples(size / 2);
            file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
            samples.resize(static_cast<std::size_t>(file.gcount() / 2));
            return samples;
        } else {
            file.seekg(size, std::ios::cur);
        }
    }
    return {};
}

std::size_t firstAudible(const std::vector<sf::Int16>& samples)
{
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > audible)
            return i;
    return samples.size();
}

struct Match {
    std::size_t at = 0;
    double likeness = 0; // normalised correlation, 1 for an exact (scaled) copy
};

// Where in [from, to) of the recording the piece of sound looks most like it is playing.
Match findPiece(const std::vector<sf::Int16>& recording, const sf::Int16* piece, std::size_t length, std::size_t from,
                std::size_t to)
{
    double pieceEnergy = 0;
    for (std::size_t i = 0; i < length; ++i)
        pieceEnergy += double(piece[i]) * piece[i];
    Match best;
    for (std::size_t at = from; at < to && at + length <= recording.size(); ++at) {
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < length; ++i) {
            dot += double(recording[at + i]) * piece[i];
            energy += double(recording[at + i]) * recording[at + i];
        }
        const double likeness = energy > 0 ? dot / std::sqrt(energy * pieceEnergy) : 0;
        if (likeness > best.likeness)
            best = {at, likeness};
    }
    return best;
}

std::string run(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    return output;
}

// An X display of the test's own, so that no other test's window can take the keys meant
// for the game. The server picks a free display number itself and writes it down once it
// takes clients.
class PrivateDisplay {
public:
    std::string name;

    PrivateDisplay()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        server = fork();
        if (server == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb",
                   "Xvfb",
                   "-displayfd",
                   fd.c_str(),
                   "-screen",
                   "0",
                   "1920x1200x24",
                   "-nolisten",
                   "tcp",
                   "-noreset",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        name = readDisplayNumber(ready[0]);
        close(ready[0]);
    }

    ~PrivateDisplay()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    // xdotool, on this display.
    std::string xdotool(const std::string& arguments) const { return "DISPLAY=" + name + " xdotool " + arguments; }

private:
    pid_t server = -1;

    // ":N" once the server has written its number N, or empty if it ended or took longer
    // than ten seconds.
    static std::string readDisplayNumber(int fd)
    {
        std::string number;
        pollfd wait{fd, POLLIN, 0};
        char digit = 0;
        while (poll(&wait, 1, 10000) == 1 && read(fd, &digit, 1) == 1 && digit != '\n')
            number += digit;
        if (digit != '\n' || number.empty())
            return {};
        return ":" + number;
    }
};

// A sound card configuration for OpenAL Soft that writes what it plays into wave, mono 16-bit
// samples mixed in blocks of mixBlock; returns its path in folder.
std::filesystem::path writeWaveConfig(const std::filesystem::path& folder, const std::filesystem::path& wave)
{
    const auto config = folder / "alsoft.conf";
    std::ofstream(config) << "[general]\ndrivers=wave\nfrequency=" << sampleRate << "\nperiod_size=" << mixBlock
                          << "\nchannels=mono\nsample-type=int16\n[wave]\nfile=" << wave.string() << "\n";
    return config;
}

// Starts a program with OpenAL Soft's wave writer as its sound card: by default the game,
// otherwise the given program with its arguments in the given folder, its output written to
// a file.
pid_t startRecording(const std::filesystem::path& config, const std::string& display,
                     std::string program = GUTTERBITE_GAME, const std::filesystem::path& folder = {},
                     const std::filesystem::path& output = {}, std::vector<std::string> arguments = {})
{
    std::vector<std::string> settings;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "ALSOFT_", 7) != 0 && std::strncmp(*entry, "DISPLAY=", 8) != 0)
            settings.emplace_back(*entry);
    }
    settings.push_back("DISPLAY=" + display);
    settings.push_back("ALSOFT_CONF=" + config.string());
    settings.push_back("ALSOFT_DRIVERS=wave");
    std::vector<char*> envp;
    for (std::string& setting : settings)
        envp.push_back(setting.data());
    envp.push_back(nullptr);
    std::vector<char*> argv = {program.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(126);
        if (!output.empty()) {
            const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (file < 0 || dup2(file, STDOUT_FILENO) < 0)
                _exit(126);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// Waits up to the given time for the game to end by itself; ends it otherwise.
int waitForExit(pid_t pid, std::chrono::seconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    return -2;
}

// How far the wave writer has got: its file grows as it mixes, two bytes a sample (the
// header's few bytes are well under a millisecond).
double recordedSeconds(const std::filesystem::path& wave)
{
    std::error_code error;
    const auto bytes = std::filesystem::file_size(wave, error);
    return error ? 0.0 : double(bytes) / 2 / sampleRate;
}

// Waits until the recording is that long; false if it stalls for a minute.
bool waitUntilRecorded(const std::filesystem::path& wave, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (recordedSeconds(wave) < seconds) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(MusicCapture, TheJingleThenTheThemePlayAndCreditSilencesIt)
{
    const PrivateDisplay display;
    ASSERT_FALSE(display.name.empty()) << "no X display of our own came up (Xvfb -displayfd)";
    const mog::test::ScratchFolder scratch("gutterbite-capture");
    const std::filesystem::path& folder = scratch.root;
    const auto wave = folder / "mix.wav";
    const auto config = writeWaveConfig(folder, wave);

    const pid_t game = startRecording(config, display.name);
    ASSERT_GT(game, 0);
    // Every wait is for the recording to reach a time, so that the keys fall where the
    // checks below look for them, however busy the machine is.
    auto at = [&wave, game](double seconds) {
        if (!waitUntilRecorded(wave, seconds)) {
            waitForExit(game, std::chrono::seconds(0));
            return false;
        }
        return true;
    };
    // Past the splash and well into the menu's theme; then "Credit", which stops the theme
    // and replays the silent start of the splash; then skip back to the menu and quit as a
    // player would, so that the wave writer closes its file properly.
    ASSERT_TRUE(at(13)) << "the recording never reached 13 s";
    std::string window = run(display.xdotool("search --name '^Gutterbite$' | head -n 1"));
    window.erase(window.find_last_not_of("\n") + 1);
    if (window.empty()) {
        waitForExit(game, std::chrono::seconds(0));
        FAIL() << "the game's window never appeared";
    }
    run(display.xdotool("windowfocus --sync " + window + " key Down"));
    const double down = recordedSeconds(wave);
    ASSERT_TRUE(at(down + 0.2));
    const double credit = recordedSeconds(wave);
    run(display.xdotool("key Return"));
    ASSERT_TRUE(at(credit + 3.5));
    run(display.xdotool("key Return"));
    ASSERT_TRUE(at(credit + 5.5));
    run(display.xdotool("key Escape"));
    EXPECT_EQ(waitForExit(game, std::chrono::seconds(10)), 0) << "Escape on the menu ends the game";

    const std::vector<sf::Int16> recording = readWave(wave.string());
    ASSERT_GT(recording.size(), static_cast<std::size_t>(10 * sampleRate)) << "the recording is too short";
    const std::string res = std::string(GUTTERBITE_SOURCE_DIR) + "/res/";
    const std::vector<sf::Int16> jingle = decode(res + "jingle.ogg");
    const std::vector<sf::Int16> theme = decode(res + "theme.ogg");

    // Silence until the picture's top edge reaches the jingle's row. The recording starts
    // while the game loads, a little before the splash's first step, and the wave writer's
    // clock drifts by some tenths of a second against the game's when the machine is busy.
    const std::size_t onset = firstAudible(recording);
    const double onsetSeconds = double(onset) / sampleRate;
    EXPECT_GE(onsetSeconds, jingleStep * stepSeconds - drift);
    EXPECT_LE(onsetSeconds, jingleStep * stepSeconds + 1.0 + drift);

    // The first sound is the jingle itself, sample for sample.
    const std::size_t tenth = sampleRate / 10;
    const std::size_t jingleOnset = firstAudible(jingle);
    ASSERT_LT(jingleOnset + tenth, jingle.size());
    const Match jingleMatch =
        findPiece(recording, &jingle[jingleOnset], tenth, onset - std::min(onset, tenth), onset + tenth);
    EXPECT_GT(jingleMatch.likeness, 0.95) << "at " << double(jingleMatch.at) / sampleRate << " s";
    const double jingleStart = double(jingleMatch.at - jingleOnset) / sampleRate;

    // The theme follows when the menu has faded in. Look for a piece of it from after the
    // jingle has surely ended, so that nothing else is mixed in.
    const double gap = (themeStep - jingleStep) * stepSeconds;
    const double jingleSeconds = double(jingle.size()) / sampleRate;
    const auto themeOffset = static_cast<std::size_t>(std::max(0.0, jingleSeconds - gap + 2 * drift) * sampleRate);
    ASSERT_LT(themeOffset + tenth, theme.size());
    const double expectedTheme = jingleStart + gap;
    const auto themeFrom = static_cast<std::size_t>((expectedTheme - 2 * drift) * sampleRate) + themeOffset;
    const auto themeTo = static_cast<std::size_t>((expectedTheme + 2 * drift) * sampleRate) + themeOffset;
    const Match themeMatch = findPiece(recording, &theme[themeOffset], tenth, themeFrom, themeTo);
    EXPECT_GT(themeMatch.likeness, 0.95) << "at " << double(themeMatch.at) / sampleRate << " s";
    const double themeStart = double(themeMatch.at - themeOffset) / sampleRate;
    EXPECT_NEAR(themeStart - jingleStart, gap, drift)
        << "jingle at " << jingleStart << " s, theme at " << themeStart << " s";

    // "Credit" stops the theme at once, and the splash is silent until its picture rises
    // far enough; after skipping it the menu starts the theme again.
    const auto quietFrom = static_cast<std::size_t>((credit + drift) * sampleRate);
    const auto quietTo = static_cast<std::size_t>((credit + 3.5 - drift) * sampleRate);
    ASSERT_LT(quietTo, recording.size());
    EXPECT_EQ(firstAudible(
                  {recording.begin() + static_cast<long>(quietFrom), recording.begin() + static_cast<long>(quietTo)}),
              quietTo - quietFrom)
        << "sound between " << credit + drift << " s and " << credit + 3.5 - drift << " s after the start";
    // The splash fades out and the menu fades in, nine steps each, before the theme starts.
    const std::size_t themeOnset = firstAudible(theme);
    const double themeAgain = credit + 3.5 + 18 * stepSeconds + double(themeOnset) / sampleRate;
    const auto againFrom = static_cast<std::size_t>((themeAgain - drift) * sampleRate);
    const auto againTo = static_cast<std::size_t>((themeAgain + drift) * sampleRate);
    ASSERT_LT(againTo + tenth, recording.size());
    const Match again = findPiece(recording, &theme[themeOnset], tenth, againFrom, againTo);
    EXPECT_GT(again.likeness, 0.95) << "the theme from its beginning back on the menu";
}

// What play_for_sound reports: the step of every pass that started effects, when it ran,
// and the effects' names.
struct Heard {
    long step;
    double seconds;
    std::string name;
};

std::vector<Heard> readReport(const std::filesystem::path& path)
{
    std::vector<Heard> report;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        long step = 0;
        long micros = 0;
        std::string name;
        words >> step >> micros;
        while (words >> name)
            report.push_back({step, micros / 1e6, name});
    }
    return report;
}

// The effects that one pass, or passes of consecutive steps, started, in the order they
// started them. Two passes a step apart may run less than a mixing block apart when the first
// ran late, so their sounds can begin in one block: they are found together.
struct Pass {
    long step;
    double seconds;
    std::vector<std::string> names;
    std::vector<std::vector<sf::Int16>> sounds;
    long lastStep;
};

std::vector<Pass> passesOf(const std::vector<Heard>& report, const std::string& res)
{
    std::vector<Pass> passes;
    for (const Heard& heard : report) {
        if (heard.name == "mute")
            continue;
        if (passes.empty() || heard.step > passes.back().lastStep + 1)
            passes.push_back({heard.step, heard.seconds, {}, {}, heard.step});
        passes.back().lastStep = heard.step;
        passes.back().names.push_back(heard.name);
        passes.back().sounds.push_back(decode(res + "sfx/" + heard.name + ".ogg"));
    }
    return passes;
}

// Where a pass's effects begin in the recording, and how much they look like it there.
struct Placing {
    std::size_t at = 0;
    std::vector<std::size_t> delays; // each effect's start after `at`
    double likeness = 0;
};

// The sound card mixes in blocks and starts a sound at the first block after it is played,
// so every effect begins on the block grid, and each effect of a pass begins in the same
// block as the one before it or up to maxBlocksApart blocks later (a step is about one and a
// half blocks). Tries every grid place near `expected` and every such spacing, comparing the
// first `length` samples. Without a grid yet (no phase), it tries every sample.
Placing placePass(const std::vector<sf::Int16>& recording, const Pass& pass, std::size_t expected,
                  std::optional<std::size_t> phase, std::size_t length)
{
    Placing best;
    const std::size_t first = expected > wander ? expected - wander : 0;
    const std::size_t count = pass.sounds.size();
    const std::size_t spacings = static_cast<std::size_t>(std::pow(maxBlocksApart + 1, count - 1));
    for (std::size_t spacing = 0; spacing < spacings; ++spacing) {
        std::vector<std::size_t> delays(count, 0);
        std::size_t digits = spacing;
        for (std::size_t k = 1; k < count; ++k, digits /= maxBlocksApart + 1)
            delays[k] = delays[k - 1] + digits % (maxBlocksApart + 1) * mixBlock;
        std::vector<sf::Int16> piece(length, 0);
        for (std::size_t k = 0; k < count; ++k) {
            for (std::size_t i = delays[k]; i < length && i - delays[k] < pass.sounds[k].size(); ++i)
                piece[i] = static_cast<sf::Int16>(piece[i] + pass.sounds[k][i - delays[k]] * scriptVolume);
        }
        const std::size_t stride = phase ? mixBlock : 1;
        const std::size_t start = phase ? first + (*phase + mixBlock - first % mixBlock) % mixBlock : first;
        for (std::size_t at = start; at <= expected + wander; at += stride) {
            const Match match = findPiece(recording, piece.data(), length, at, at + 1);
            if (match.likeness > best.likeness)
                best = {at, delays, match.likeness};
        }
    }
    return best;
}

TEST(SoundCapture, EffectsSoundInTheirStepsAndNothingWhileMuted)
{
    const PrivateDisplay display;
    ASSERT_FALSE(display.name.empty()) << "no X display of our own came up (Xvfb -displayfd)";
    const mog::test::ScratchFolder scratch("gutterbite-effects");
    const std::filesystem::path& folder = scratch.root;
    const std::string res = std::string(GUTTERBITE_SOURCE_DIR) + "/res/";
    // Without the theme the effects are the only sound.
    std::filesystem::copy(res, folder / "res", std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder / "res" / "theme.ogg");
    const auto wave = folder / "mix.wav";
    const auto config = writeWaveConfig(folder, wave);

    const auto reportPath = folder / "report.txt";
    const pid_t player = startRecording(config, display.name, GUTTERBITE_PLAY_FOR_SOUND, folder, reportPath);
    ASSERT_GT(player, 0);
    ASSERT_EQ(waitForExit(player, std::chrono::seconds(300)), 0) << "the scripted game did not finish";

    const std::vector<Heard> report = readReport(reportPath);
    long muted = -1;
    double mutedSeconds = 0;
    for (const Heard& heard : report) {
        if (heard.name == "mute") {
            muted = heard.step;
            mutedSeconds = heard.seconds;
        }
    }
    ASSERT_GE(muted, 0) << "the script never pressed M";
    const std::vector<Pass> passes = passesOf(report, res);
    ASSERT_FALSE(passes.empty());
    const std::vector<sf::Int16> recording = readWave(wave.string());
    ASSERT_GT(recording.size(), static_cast<std::size_t>(5 * sampleRate)) << "the recording is too short";

    // Pass by pass, find its sound where the time of its pass says, then take it out of the recording so
    // that the next one, which may overlap it, is found alone. The splash was skipped before
    // its jingle, so the first pass's sound is the first sound of all, and it sets the grid.
    std::vector<sf::Int16> rest = recording;
    std::size_t expected = firstAudible(recording);
    std::optional<std::size_t> phase;
    std::vector<std::string> found;
    std::size_t muteAt = 0;
    for (std::size_t p = 0; p < passes.size() && passes[p].step < muted; ++p) {
        const Pass& pass = passes[p];
        // Compare only up to where the next pass may begin: a block early at the most.
        std::size_t length = sampleRate / 10;
        if (p + 1 < passes.size())
            length = std::min(length,
                              static_cast<std::size_t>((passes[p + 1].seconds - pass.seconds) * sampleRate) - mixBlock);
        const Placing placing = placePass(rest, pass, expected, phase, length);
        phase = placing.at % mixBlock;
        std::string names;
        for (const std::string& name : pass.names)
            names += name + " ";
        EXPECT_GT(placing.likeness, 0.95) << names << "in step " << pass.step << " at " << placing.at;
        for (std::size_t k = 0; k < pass.sounds.size(); ++k) {
            const std::size_t from = placing.at + placing.delays[k];
            for (std::size_t i = 0; i < pass.sounds[k].size() && from + i < rest.size(); ++i)
                rest[from + i] = static_cast<sf::Int16>(rest[from + i] - std::lround(pass.sounds[k][i] * scriptVolume));
        }
        found.insert(found.end(), pass.names.begin(), pass.names.end());
        muteAt = placing.at + static_cast<std::size_t>(std::lround((mutedSeconds - pass.seconds) * sampleRate));
        if (p + 1 < passes.size())
            expected =
                placing.at + static_cast<std::size_t>(std::lround((passes[p + 1].seconds - pass.seconds) * sampleRate));
    }
    for (const char* name : {"menu_move", "menu_choose", "bite", "eat"})
        EXPECT_NE(std::find(found.begin(), found.end(), name), found.end()) << name << " before the mute";

    // After M the player bit and ate again: none of it reaches the sound card. What rang
    // out before M has been taken out, so from M on the rest must be silence.
    EXPECT_GT(passes.back().step, muted) << "the script made no sound to silence";
    ASSERT_LT(muteAt + mixBlock, rest.size());
    const std::vector<sf::Int16> afterMute(rest.begin() + static_cast<long>(muteAt + mixBlock), rest.end());
    const std::size_t loud = firstAudible(afterMute);
    EXPECT_EQ(loud, afterMute.size()) << "sound " << double(loud) / sampleRate << " s after M";
}

// What sox's stats say of a stretch of a recording, in dB below full scale.
struct Levels {
    double rms = NAN;
    double peak = NAN;
};

Levels measureWithSox(const std::filesystem::path& wave, double from, double seconds)
{
    const std::string stats = run("sox '" + wave.string() + "' -n trim " + std::to_string(from) + " " +
                                  std::to_string(seconds) + " stats 2>&1");
    const auto level = [&stats](const std::string& name) {
        const std::size_t at = stats.find(name);
        return at == std::string::npos ? NAN : std::atof(stats.c_str() + at + name.size());
    };
    return {level("RMS lev dB"), level("Pk lev dB")};
}

// One run of play_for_sound at the given volumes: whether the menu's theme was playing before
// the bite, when the bite was played and when the recording's first sound came, and the
// levels of the bite.
struct BiteCapture {
    bool themePlayed = false;
    double biteSeconds = 0;
    double firstSoundSeconds = 0;
    Levels bite;
};

BiteCapture captureTheBite(const PrivateDisplay& display, int music, int effects)
{
    const mog::test::ScratchFolder scratch("gutterbite-volumes");
    const std::filesystem::path& folder = scratch.root;
    const auto wave = folder / "mix.wav";
    const auto config = writeWaveConfig(folder, wave);
    const auto settings = folder / "settings";
    std::ofstream(settings) << "music = " << music << "\neffects = " << effects << "\n";
    const auto reportPath = folder / "report.txt";
    BiteCapture capture;
    const pid_t player = startRecording(config,
                                        display.name,
                                        GUTTERBITE_PLAY_FOR_SOUND,
                                        GUTTERBITE_SOURCE_DIR,
                                        reportPath,
                                        {"volumes", settings.string()});
    EXPECT_GT(player, 0);
    EXPECT_EQ(waitForExit(player, std::chrono::seconds(120)), 0) << "the scripted game did not finish";
    for (const Heard& heard : readReport(reportPath)) {
        capture.themePlayed = capture.themePlayed || heard.name == "theme";
        if (heard.name == "bite")
            capture.biteSeconds = heard.seconds;
    }
    const std::vector<sf::Int16> recording = readWave(wave.string());
    const std::size_t firstSound = firstAudible(recording);
    capture.firstSoundSeconds = double(firstSound) / sampleRate;
    // The whole bite, from a little before its first audible sample, with silence around it.
    const double biteLength =
        double(decode(std::string(GUTTERBITE_SOURCE_DIR) + "/res/sfx/bite.ogg").size()) / sampleRate;
    if (firstSound < recording.size())
        capture.bite = measureWithSox(wave, std::max(0.0, capture.firstSoundSeconds - 0.1), biteLength + 0.2);
    return capture;
}

TEST(SoundCapture, TheBiteAtEffectsFiftyIsSixDecibelsQuieterAndMusicAtZeroIsSilent)
{
    const PrivateDisplay display;
    ASSERT_FALSE(display.name.empty()) << "no X display of our own came up (Xvfb -displayfd)";
    const BiteCapture full = captureTheBite(display, 0, 100);
    const BiteCapture half = captureTheBite(display, 0, 50);
    for (const BiteCapture* capture : {&full, &half}) {
        EXPECT_TRUE(capture->themePlayed) << "the theme was not playing before the bite";
        // The theme played for two seconds before the bite, and none of it was heard.
        EXPECT_GT(capture->firstSoundSeconds, capture->biteSeconds - drift)
            << "sound " << capture->biteSeconds - capture->firstSoundSeconds << " s before the bite";
        ASSERT_FALSE(std::isnan(capture->bite.rms)) << "sox measured nothing (is sox installed?)";
    }
    // SFML's volume is a linear gain: half of it is 6 dB less, in the bite's RMS level.
    const double quieter = full.bite.rms - half.bite.rms;
    EXPECT_GE(quieter, 5.0) << "RMS at 100: " << full.bite.rms << " dB, at 50: " << half.bite.rms << " dB";
    EXPECT_LE(quieter, 7.0) << "RMS at 100: " << full.bite.rms << " dB, at 50: " << half.bite.rms << " dB";
}

} // namespace
