#pragma once

#include <string>
#include <vector>

namespace mog {

// The lines of a player's file, without their "\n" (a "\r" before it stays). The last line of a
// file cut at its size limit is left out: it may end anywhere.
std::vector<std::string> linesOf(const std::string& text, bool lastLineCut);

} // namespace mog
