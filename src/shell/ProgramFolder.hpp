#pragma once

#include <string>

namespace mog {

// The folder holding the executable, ending with its separator, from the path the program
// was started by. A bare name (started through PATH) is looked up as the real executable.
std::string programFolder(const std::string& startPath);

// Makes the executable's folder the working directory, so ./res is found; false on failure.
bool enterProgramFolder(const std::string& startPath);

} // namespace mog
