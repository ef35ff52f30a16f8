#pragma once

#include <SFML/System/Time.hpp>

namespace sf {

// Measures the time since it started or was last restarted, on a monotonic clock.
class Clock {
public:
    Clock();

    Time getElapsedTime() const;
    Time restart();

private:
    Int64 start;
};

} // namespace sf
