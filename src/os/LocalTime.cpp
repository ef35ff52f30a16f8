/*
 * Formats the current local time; a result longer than 63 characters comes back empty.
 */
#include "os/LocalTime.hpp"

namespace mog {

std::string localTimeNow(const char* format)
{
    const std::tm local = localCalendar(std::time(nullptr));
    char text[64];
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

} // namespace mog
