/*
 * Provides elapsed time, sleeping and the error stream on top of the standard library. Clock
 * counts microseconds on the steady clock, so changes to the system's time do not disturb it.
 */
#include <SFML/System/Clock.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/System/Sleep.hpp>

#include <chrono>
#include <iostream>
#include <thread>

namespace sf {

const Time Time::Zero;

namespace {

Int64 nowMicroseconds()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceStart).count();
}

} // namespace

Clock::Clock()
    : start(nowMicroseconds())
{
}

Time Clock::getElapsedTime() const
{
    return microseconds(nowMicroseconds() - start);
}

Time Clock::restart()
{
    // One reading ends the old interval and starts the new one, so no time is lost between
    // restarts.
    const Int64 now = nowMicroseconds();
    const Time elapsed = microseconds(now - start);
    start = now;
    return elapsed;
}

void sleep(Time duration)
{
    // Zero and negative durations return at once.
    if (duration > Time::Zero)
        std::this_thread::sleep_for(std::chrono::microseconds(duration.asMicroseconds()));
}

std::ostream& err()
{
    // A stream of its own over cerr's buffer, so that redirecting it leaves std::cerr alone.
    static std::ostream stream(std::cerr.rdbuf());
    return stream;
}

} // namespace sf
