#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mog {

// The records file's first line: the format's name and version.
inline const std::string recordsHeader = "gutterbite records 1";
// The most passers-by a run counts; more would not fit the game-over screen.
constexpr std::int32_t maxEatenCounted = 99999;

// A run's result: from "Start" to its game over, Escape or the window closed.
struct RunResult {
    // The highest level reached, counted from 1 (level index + 1).
    std::int32_t level = 1;
    // The passers-by eaten over the whole run.
    std::int32_t eaten = 0;
    // When the run started, local time, "YYYY-MM-DD HH:MM".
    std::string date;
};

// Whether run a ranks above run b: a higher level, or the same level and more eaten.
bool betterRun(const RunResult& a, const RunResult& b);

// One line of the records file, e.g. "level 3 eaten 27 on 2026-12-16 09:40", without its
// line break.
std::string runLine(const RunResult& run);

// The sound runs of a records file's text, in the file's order, and what was wrong with the
// rest: empty when nothing was.
struct ParsedRecords {
    std::vector<RunResult> runs;
    std::string problem;
};

ParsedRecords parseRecords(const std::string& text);

// The whole file for these runs: the header, then one line per run.
std::string recordsText(const std::vector<RunResult>& runs);

} // namespace mog
