#pragma once

#include "save/PlayerFile.hpp"
#include "save/RecordsFormat.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace mog {

// How many of the best runs of each number of hearts are kept.
constexpr std::size_t keptRuns = 10;

// The player's runs: the one under way, and the best ones, kept in the records file of the
// data folder. Saved when a level is completed and when a run ends, so that a crash loses at
// most the level in progress. Only startRun begins a run: every other call does nothing
// while none is under way. Every save reads the file again under its lock and puts this
// game's runs, known by their identity, among the other runs there, so that two games played
// at once keep each other's runs. While another game holds the lock, the runs wait here.
class Records {
public:
    PlayerFile file;
    // The best runs of each number of hearts, best first, ties in the order they were played:
    // the file's, as last read, and this session's, whether or not the file could be written.
    std::vector<RunResult> best;
    // The run under way, from "Start" to its end.
    std::optional<RunResult> run;
    // The run that ended last, and whether it became the best of its hearts, until the next
    // one starts.
    std::optional<RunResult> ended;
    bool endedIsBest = false;
    // A save found another game's lock, or the file held by another program: this game's runs
    // are not in the file yet.
    bool saveOwed = false;
    // The last load found the file held by another program: it is read again on later steps.
    bool readOwed = false;

    Records();

    // Reads the file; a damaged one is set aside and its sound runs written back at once.
    void load();
    void startRun(std::int32_t hearts = classicHearts);
    void reachLevel(std::int32_t level);
    void countEaten();
    void levelCompleted();
    // Ranks the run under way among the best and saves them.
    void endRun();
    // Tries the save that is owed once, without waiting, or else the read that is owed;
    // nothing when neither is.
    void saveAgain();
    // The best runs that started with these hearts, best first.
    std::vector<RunResult> bestWith(std::int32_t hearts) const;

private:
    // This game's own letters in the file: its runs are those it played.
    std::string player;
    // The other runs in the file, best first, as last read.
    std::vector<RunResult> others;
    // This session's ended runs, its own best ones: the rest can never rank in the file.
    std::vector<RunResult> played;
    // The file's byte-order mark and line end, as last read.
    RecordsLayout layout;
    // Whether the other runs are the file's: not while the system keeps its text from the game,
    // which then never calls a run a new best.
    bool othersKnown = true;

    void save();
    // The other runs and this session's, ranked and cut to the best ones.
    std::vector<RunResult> ranked(bool withRunUnderWay) const;
    // The other games' runs in the file's text, read again under the lock; a damaged file is
    // set aside first.
    std::vector<RunResult> othersIn(const std::optional<std::string>& text);
};

} // namespace mog
