#pragma once

#include "save/RunRules.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace mog {

// The records file's first line: the format's name and version. Version 2 gives each run
// its identity; the runs of version 1 are read as they are. Version 3 adds the hearts of a
// run that did not start with 3; a file whose runs all did is still written as version 2,
// which every copy of the game reads.
inline const std::string recordsHeader = "gutterbite records 2";
inline const std::string firstRecordsHeader = "gutterbite records 1";
inline const std::string heartsRecordsHeader = "gutterbite records 3";
// The most passers-by a run counts; more would not fit the game-over screen.
constexpr std::int32_t maxEatenCounted = 99999;

// A run's result: from "Start" to its game over, Escape or the window closed.
struct RunResult {
    // The highest level reached, counted from 1 (level index + 1).
    std::int32_t level = 1;
    // The passers-by eaten over the whole run.
    std::int32_t eaten = 0;
    // When the run started, local time, "YYYY-MM-DD HH:MM:SS" ("YYYY-MM-DD HH:MM" in the
    // runs of version 1).
    std::string date;
    // The game that played it, a few letters of its own each time the game starts: with the
    // date, the run's identity. Empty in the runs of version 1, which are nobody's.
    std::string player;
    // The hearts it started with; runs are only compared with runs of the same hearts. The
    // runs of versions 1 and 2 had 3.
    std::int32_t hearts = classicHearts;
};

// Whether run a ranks above run b: a higher level, or the same level and more eaten.
bool betterRun(const RunResult& a, const RunResult& b);

// One line of the records file, e.g. "level 3 eaten 27 on 2026-12-16 09:40:12 by 5f0c2a9e",
// with " hearts 5" after it for a run of 5 hearts, without its line break.
std::string runLine(const RunResult& run);

// What a rewrite keeps of the way the file was written: the UTF-8 byte-order mark some
// editors put first, and the line end, "\r\n" when the first line has one.
struct RecordsLayout {
    std::string byteOrderMark;
    std::string lineEnd = "\n";
};

// The sound runs of a records file's text, in the file's order, what was wrong with the rest
// (empty when nothing was), and the file's layout.
struct ParsedRecords {
    std::vector<RunResult> runs;
    std::string problem;
    RecordsLayout layout;
};

// Reads the runs as a player's editor may leave them: blanks anywhere between the words and
// at the ends, blank lines, CRLF, a byte-order mark, "hearts 3" written out. When the text
// is only the start of a larger file, its cut last line is no run and is dropped.
ParsedRecords parseRecords(const std::string& text, bool lastLineCut = false);

// The whole file for these runs: the header, then one line per run, laid out so.
std::string recordsText(const std::vector<RunResult>& runs, const RecordsLayout& layout = {});

} // namespace mog
