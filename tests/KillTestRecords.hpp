#pragma once

#include "save/RecordsFormat.hpp"

#include <string>
#include <vector>

namespace mog::test {

// The two records files the kill test's child writes in turn: ten runs, and three, so that a
// file cut short or mixed from both reads as neither.
inline std::string killTestRecords(int which)
{
    std::vector<RunResult> runs;
    const int count = which == 0 ? 10 : 3;
    for (int i = 0; i < count; ++i)
        runs.push_back({11 - i, 1000 * (which + 1) - i, "2026-12-16 10:0" + std::to_string(i % 10), ""});
    return recordsText(runs);
}

} // namespace mog::test
