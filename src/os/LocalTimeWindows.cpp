/*
 * Converts through localtime_s, which takes the result first and the moment second.
 */
#include "os/LocalTime.hpp"

namespace mog {

std::tm localCalendar(std::time_t moment)
{
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

} // namespace mog
