#pragma once

#include "save/PlayerFile.hpp"
#include "save/RecordsFormat.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace mog {

// How many of the best runs are kept.
constexpr std::size_t keptRuns = 10;

// The player's runs: the one under way, and the best ones, kept in the records file of the
// data folder. Saved when a level is completed and when a run ends, so that a crash loses at
// most the level in progress. Only startRun begins a run: every other call does nothing
// while none is under way. Every save reads the file again under its lock and adds this
// game's runs to the ones there, so that two games played at once keep each other's runs.
class Records {
public:
    PlayerFile file;
    // The best runs, best first, ties in the order they were played: the file's, as last read,
    // and this session's, whether or not the file could be written.
    std::vector<RunResult> best;
    // The run under way, from "Start" to its end.
    std::optional<RunResult> run;
    // The run that ended last, and whether it became the best, until the next one starts.
    std::optional<RunResult> ended;
    bool endedIsBest = false;

    Records();

    // Reads the file; a damaged one is set aside and its sound runs written back at once.
    void load();
    void startRun();
    void reachLevel(std::int32_t level);
    void countEaten();
    void levelCompleted();
    // Ranks the run under way among the best and saves them.
    void endRun();

private:
    // This session's ended runs, its own best ones: the rest can never rank in the file.
    std::vector<RunResult> played;
    // This session's runs as the file got them at the last save. Found there again, they are
    // replaced by what they are now; another game's run with the same result is another run.
    std::vector<RunResult> written;

    void save();
    // The file's runs, from its text read again under the lock, with this session's written
    // runs taken out; a damaged file is set aside first.
    std::vector<RunResult> othersIn(const std::optional<std::string>& text);
};

} // namespace mog
