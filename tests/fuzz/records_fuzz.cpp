// The records reader on any text: it must neither crash nor read out of bounds, and what it
// keeps must be what the game writes: written back and read again, the same runs, no fault.
#include "save/RecordsFormat.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const mog::ParsedRecords parsed = mog::parseRecords(std::string(reinterpret_cast<const char*>(data), size));
    const mog::ParsedRecords again = mog::parseRecords(mog::recordsText(parsed.runs));
    if (!again.problem.empty() || again.runs.size() != parsed.runs.size())
        std::abort();
    for (std::size_t i = 0; i < again.runs.size(); ++i) {
        if (mog::runLine(again.runs[i]) != mog::runLine(parsed.runs[i]))
            std::abort();
    }
    return 0;
}
