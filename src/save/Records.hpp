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
// while none is under way.
class Records {
public:
    PlayerFile file;
    // The best runs, best first, ties in the order they were played: the file's and this
    // session's, whether or not the file could be written.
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
    void save();
};

} // namespace mog
