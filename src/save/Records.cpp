#include "save/Records.hpp"

#include "os/LocalTime.hpp"
#include "os/PlayerFolders.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <random>

namespace mog {

namespace {
// Empty when there is no data folder.
std::filesystem::path recordsPath()
{
    const std::filesystem::path folder = dataFolder();
    return folder.empty() ? folder : folder / "records";
}

// A game's own letters: eight hexadecimal digits, from the system's randomness rather than
// the game's draws, which stay the same for the same input.
std::string newPlayer()
{
    char letters[9];
    std::snprintf(letters, sizeof letters, "%08x", static_cast<unsigned>(std::random_device()()));
    return letters;
}

// Drops from the ranked runs those that have keptRuns better ones of their hearts.
void keepBest(std::vector<RunResult>& runs)
{
    std::vector<RunResult> kept;
    std::map<std::int32_t, std::size_t> counted;
    for (const RunResult& run : runs) {
        if (++counted[run.hearts] <= keptRuns)
            kept.push_back(run);
    }
    runs = std::move(kept);
}

// The best of the runs, best first, ties in their order.
std::vector<RunResult> bestOf(std::vector<RunResult> runs)
{
    std::stable_sort(runs.begin(), runs.end(), betterRun);
    keepBest(runs);
    return runs;
}

// Puts the run among the ranked runs, after those as good as it, and keeps the best ones.
void rank(std::vector<RunResult>& runs, const RunResult& run)
{
    runs.insert(std::upper_bound(runs.begin(), runs.end(), run, betterRun), run);
    keepBest(runs);
}
} // namespace

Records::Records()
    : file("records", recordsPath()),
      player(newPlayer())
{
}

void Records::load()
{
    const std::optional<std::string> text = file.read();
    readOwed = file.busy;
    othersKnown = !file.textWithheld();
    if (!text && file.readProblem.empty())
        return;
    const ParsedRecords parsed = text ? parseRecords(*text, file.lastReadCut) : ParsedRecords();
    others = bestOf(parsed.runs);
    // Read late, the file's runs join this session's.
    best = ranked(false);
    // A damaged file is set aside under the lock, after reading it again (another game may
    // have mended it meanwhile), and its sound runs are written back.
    if (!file.readProblem.empty() || !parsed.problem.empty())
        save();
}

void Records::startRun(std::int32_t hearts)
{
    run = RunResult{1, 0, localTimeNow("%Y-%m-%d %H:%M:%S"), player, hearts};
    ended.reset();
    endedIsBest = false;
}

void Records::reachLevel(std::int32_t level)
{
    if (run)
        run->level = std::max(run->level, level);
}

void Records::countEaten()
{
    if (run)
        run->eaten = std::min(run->eaten + 1, maxEatenCounted);
}

void Records::levelCompleted()
{
    if (run)
        save();
}

void Records::endRun()
{
    // A game that was no run (none was started) shows no result.
    if (!run) {
        ended.reset();
        return;
    }
    ended = run;
    rank(played, *run);
    run.reset();
    save();
    // Only a run better than every other of its hearts is a new best: an equal one ranks after
    // it.
    const std::vector<RunResult> alike = bestWith(ended->hearts);
    endedIsBest = othersKnown && alike.front().level == ended->level && alike.front().eaten == ended->eaten &&
        (alike.size() == 1 || betterRun(alike[0], alike[1]));
}

void Records::saveAgain()
{
    if (saveOwed)
        save();
    else if (readOwed)
        load();
}

void Records::save()
{
    const SaveOutcome outcome = file.update([&](const std::optional<std::string>& text) {
        others = othersIn(text);
        othersKnown = true;
        readOwed = false;
        return recordsText(ranked(true), layout);
    });
    saveOwed = outcome == SaveOutcome::Busy;
    best = ranked(false);
}

std::vector<RunResult> Records::bestWith(std::int32_t hearts) const
{
    std::vector<RunResult> alike;
    std::copy_if(best.begin(), best.end(), std::back_inserter(alike), [&](const RunResult& run) {
        return run.hearts == hearts;
    });
    return alike;
}

std::vector<RunResult> Records::ranked(bool withRunUnderWay) const
{
    std::vector<RunResult> runs = others;
    for (const RunResult& mine : played)
        rank(runs, mine);
    if (withRunUnderWay && run)
        rank(runs, *run);
    return runs;
}

std::vector<RunResult> Records::othersIn(const std::optional<std::string>& text)
{
    layout = {};
    if (!text)
        return {};
    ParsedRecords parsed = parseRecords(*text, file.lastReadCut);
    layout = parsed.layout;
    if (!parsed.problem.empty())
        file.setAside(parsed.problem);
    // This game's runs there are put back as they are now.
    parsed.runs.erase(std::remove_if(parsed.runs.begin(),
                                     parsed.runs.end(),
                                     [&](const RunResult& other) { return other.player == player; }),
                      parsed.runs.end());
    return bestOf(std::move(parsed.runs));
}

} // namespace mog
