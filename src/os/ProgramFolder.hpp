#pragma once

#include <string>

namespace mog {

// The folder holding the real executable, ending with its separator, however the program was
// started (through a symbolic link, or by name from PATH). Where the system cannot say, the
// folder of the path the program was started by.
std::string programFolder(const std::string& startPath);

// Makes the executable's folder the working directory, so ./res is found; false on failure.
bool enterProgramFolder(const std::string& startPath);

} // namespace mog
