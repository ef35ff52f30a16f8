#pragma once

#include <filesystem>
#include <string>

namespace mog {

// The text as a message can show it: a control character (an escape sequence's ESC among
// them), DEL and a byte that is not part of UTF-8 become \n, \t, \r, \\ or \xHH, so that
// a name from a file, an argument or the environment can never move the terminal's cursor
// or change its colours. Everything else, UTF-8 letters included, stays as it is.
std::string printable(const std::string& text);

// A path as a message can show it: each name made printable, and the separators as they are.
// On Windows the separator is a backslash, which is never part of a name: it stays single.
std::string printablePath(const std::filesystem::path& path);

} // namespace mog
