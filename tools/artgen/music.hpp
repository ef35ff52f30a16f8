#pragma once
#include <string>

namespace mog::art {

// The title theme (a seamless loop) and the splash jingle.
void writeTheme(const std::string& path);
void writeJingle(const std::string& path);

} // namespace mog::art
