#pragma once

#include <string>
#include <vector>

namespace mog {

// The UTF-8 byte-order mark that some editors put first in a file; no part of its first line.
inline const std::string byteOrderMark = "\xEF\xBB\xBF";

// The lines of a player's file, without their "\n" (a "\r" before it stays). The last line of a
// file cut at its size limit is left out: it may end anywhere.
std::vector<std::string> linesOf(const std::string& text, bool lastLineCut = false);

} // namespace mog
