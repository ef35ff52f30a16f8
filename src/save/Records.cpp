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

// Puts the run among the ranked runs, after those as good as it, and keeps the best ones;
// returns whether it came first.
bool rank(std::vector<RunResult>& runs, const RunResult& run)
{
    const auto place = std::upper_bound(runs.begin(), runs.end(), run, betterRun);
    const bool first = place == runs.begin();
    runs.insert(place, run);
    if (runs.size() > keptRuns)
        runs.resize(keptRuns);
    return first;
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
        save();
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
    endedIsBest = rank(best, *run);
    ended = run;
    run.reset();
    save();
}

void Records::save()
{
    std::vector<RunResult> runs = best;
    if (run)
        rank(runs, *run);
    file.write(recordsText(runs));
}

} // namespace mog
