#pragma once

#include <string>

namespace mog {

// The local time now in the strftime format given, for dates a person reads.
std::string localTimeNow(const char* format);

} // namespace mog
