#include "save/Records.hpp"

#include "save/LocalTime.hpp"
#include "save/XdgFolders.hpp"

#include <algorithm>

namespace mog {

namespace {
// Empty when there is no data folder.
std::filesystem::path recordsPath()
{
    const std::filesystem::path folder = dataFolder();
    return folder.empty() ? folder : folder / "records";
}

// Puts the run among the ranked runs, after those as good as it, and keeps the best ones.
void rank(std::vector<RunResult>& runs, const RunResult& run)
{
    runs.insert(std::upper_bound(runs.begin(), runs.end(), run, betterRun), run);
    if (runs.size() > keptRuns)
        runs.resize(keptRuns);
}

// Takes one run equal to this one out of the runs, when there is one.
void removeOne(std::vector<RunResult>& runs, const RunResult& run)
{
    const auto found = std::find_if(runs.begin(), runs.end(), [&](const RunResult& other) {
        return other.level == run.level && other.eaten == run.eaten && other.date == run.date;
    });
    if (found != runs.end())
        runs.erase(found);
}
} // namespace

Records::Records()
    : file("records", recordsPath())
{
}

void Records::load()
{
    const std::optional<std::string> text = file.read();
    if (!text)
        return;
    ParsedRecords parsed = parseRecords(*text);
    std::stable_sort(parsed.runs.begin(), parsed.runs.end(), betterRun);
    if (parsed.runs.size() > keptRuns)
        parsed.runs.resize(keptRuns);
    best = std::move(parsed.runs);
    if (!parsed.problem.empty() || file.damaged) {
        file.setAside(parsed.problem);
        // The sound runs go back, beside any that another game saved meanwhile; a damaged
        // file that stays where it was is not written over (and not read twice).
        file.update([&](const std::optional<std::string>& now) {
            std::vector<RunResult> runs = file.keepOriginal ? std::vector<RunResult>() : othersIn(now);
            for (const RunResult& kept : best)
                rank(runs, kept);
            best = runs;
            return recordsText(runs);
        });
    }
}

void Records::startRun()
{
    run = RunResult{1, 0, localTimeNow("%Y-%m-%d %H:%M")};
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
    // Only a run better than every other is a new best: an equal one ranks after it.
    endedIsBest = best.front().level == ended->level && best.front().eaten == ended->eaten &&
        (best.size() == 1 || betterRun(best[0], best[1]));
}

void Records::save()
{
    std::vector<RunResult> ours = played;
    if (run)
        ours.push_back(*run);
    const bool saved = file.update([&](const std::optional<std::string>& text) {
        best = othersIn(text);
        for (const RunResult& mine : played)
            rank(best, mine);
        std::vector<RunResult> runs = best;
        if (run)
            rank(runs, *run);
        return recordsText(runs);
    });
    if (saved)
        written = ours;
}

std::vector<RunResult> Records::othersIn(const std::optional<std::string>& text)
{
    if (!text)
        return {};
    ParsedRecords parsed = parseRecords(*text);
    if (!parsed.problem.empty())
        file.setAside(parsed.problem);
    for (const RunResult& mine : written)
        removeOne(parsed.runs, mine);
    std::stable_sort(parsed.runs.begin(), parsed.runs.end(), betterRun);
    if (parsed.runs.size() > keptRuns)
        parsed.runs.resize(keptRuns);
    return parsed.runs;
}

} // namespace mog
