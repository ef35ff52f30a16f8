/*
 * Represents durations as a signed 64-bit count of microseconds, made through seconds(),
 * milliseconds() or microseconds(). Comparisons, sums and whole-number scaling work on that count
 * exactly, while scaling by a float goes through float seconds and can round.
 */
#pragma once

#include <SFML/Config.hpp>

namespace sf {

// A span of time, kept in microseconds.
class Time {
public:
    Time() = default;

    // Divides as double so that only the final step rounds to float.
    float asSeconds() const { return static_cast<float>(static_cast<double>(micro) / 1000000.0); }
    // Drops the remainder towards zero: 1999 microseconds give 1, and -1500 give -1. Int32 holds
    // about 24.8 days of milliseconds.
    Int32 asMilliseconds() const { return static_cast<Int32>(micro / 1000); }
    Int64 asMicroseconds() const { return micro; }

    static const Time Zero;

private:
    friend Time seconds(float amount);
    friend Time milliseconds(Int32 amount);
    friend Time microseconds(Int64 amount);

    // Private and explicit, so a bare number can't become a Time without naming its unit.
    explicit Time(Int64 microseconds)
        : micro(microseconds)
    {
    }

    Int64 micro = 0;
};

inline Time seconds(float amount)
{
    // The product is a float with 24 significant bits, so above about 16.8 seconds single
    // microseconds are lost. The cast then cuts off any fraction.
    return Time(static_cast<Int64>(amount * 1000000));
}

inline Time milliseconds(Int32 amount)
{
    // Widened before multiplying: 3000000 ms is 3000000000 microseconds, too many for an Int32.
    return Time(static_cast<Int64>(amount) * 1000);
}

inline Time microseconds(Int64 amount)
{
    return Time(amount);
}

inline bool operator==(Time left, Time right)
{
    return left.asMicroseconds() == right.asMicroseconds();
}
inline bool operator!=(Time left, Time right)
{
    return left.asMicroseconds() != right.asMicroseconds();
}
inline bool operator<(Time left, Time right)
{
    return left.asMicroseconds() < right.asMicroseconds();
}
inline bool operator>(Time left, Time right)
{
    return left.asMicroseconds() > right.asMicroseconds();
}
inline bool operator<=(Time left, Time right)
{
    return left.asMicroseconds() <= right.asMicroseconds();
}
inline bool operator>=(Time left, Time right)
{
    return left.asMicroseconds() >= right.asMicroseconds();
}
inline Time operator-(Time right)
{
    return microseconds(-right.asMicroseconds());
}
inline Time operator+(Time left, Time right)
{
    return microseconds(left.asMicroseconds() + right.asMicroseconds());
}
inline Time operator-(Time left, Time right)
{
    return microseconds(left.asMicroseconds() - right.asMicroseconds());
}
inline Time& operator+=(Time& left, Time right)
{
    return left = left + right;
}
inline Time& operator-=(Time& left, Time right)
{
    return left = left - right;
}
// A plain int converts equally well to float and to Int64, so time * 2 is ambiguous; write 2.f or
// Int64(2).
inline Time operator*(Time left, float right)
{
    return seconds(left.asSeconds() * right);
}
inline Time operator*(Time left, Int64 right)
{
    return microseconds(left.asMicroseconds() * right);
}
inline Time operator*(float left, Time right)
{
    return right * left;
}
inline Time operator*(Int64 left, Time right)
{
    return right * left;
}
inline Time operator/(Time left, float right)
{
    return seconds(left.asSeconds() / right);
}
// Whole division, cutting towards zero: 10 microseconds / 4 gives 2. The divisor must not be zero.
inline Time operator/(Time left, Int64 right)
{
    return microseconds(left.asMicroseconds() / right);
}
// A ratio without a unit: 3 seconds / 2 seconds gives 1.5.
inline float operator/(Time left, Time right)
{
    return left.asSeconds() / right.asSeconds();
}
// The remainder takes the sign of left: -7 % 3 gives -1. The right side must not be zero.
inline Time operator%(Time left, Time right)
{
    return microseconds(left.asMicroseconds() % right.asMicroseconds());
}

} // namespace sf
