/*
 * Converts through localtime_r, which fills the caller's own tm, not a shared one.
 */
#include "os/LocalTime.hpp"

namespace mog {

std::tm localCalendar(std::time_t moment)
{
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

} // namespace mog
