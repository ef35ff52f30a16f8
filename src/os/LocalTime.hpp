#pragma once

#include <ctime>
#include <string>

namespace mog {

// The local time now in the strftime format given, for dates a person reads.
std::string localTimeNow(const char* format);

// The moment as a date and time where the player is: the one call the systems name
// differently, each safe beside other threads.
std::tm localCalendar(std::time_t moment);

} // namespace mog
