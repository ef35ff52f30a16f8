/*
 * Defines the named colours and the arithmetic and comparison of colours. The three binary
 * operators go through one helper that works on red, green, blue and alpha alike, and the
 * assigning forms reuse them.
 */
#include <SFML/Graphics/Color.hpp>

#include <algorithm>

namespace sf {

const Color Color::Black(0, 0, 0);
const Color Color::White(255, 255, 255);
const Color Color::Red(255, 0, 0);
const Color Color::Green(0, 255, 0);
const Color Color::Blue(0, 0, 255);
const Color Color::Yellow(255, 255, 0);
const Color Color::Magenta(255, 0, 255);
const Color Color::Cyan(0, 255, 255);
const Color Color::Transparent(0, 0, 0, 0);

namespace {

template <typename Combine>
Color eachComponent(const Color& left, const Color& right, Combine combine)
{
    // The lambdas take and return int, so the narrowing to Uint8 comes only after the result is
    // back within 0 to 255.
    return Color(static_cast<Uint8>(combine(left.r, right.r)),
                 static_cast<Uint8>(combine(left.g, right.g)),
                 static_cast<Uint8>(combine(left.b, right.b)),
                 static_cast<Uint8>(combine(left.a, right.a)));
}

} // namespace

bool operator==(const Color& left, const Color& right)
{
    return left.toInteger() == right.toInteger();
}

bool operator!=(const Color& left, const Color& right)
{
    return !(left == right);
}

Color operator+(const Color& left, const Color& right)
{
    // Saturates instead of wrapping: 200 + 100 gives 255, not 44.
    return eachComponent(left, right, [](int a, int b) { return std::min(a + b, 255); });
}

Color operator-(const Color& left, const Color& right)
{
    // Alpha is subtracted too, so one opaque colour minus another has alpha 0.
    return eachComponent(left, right, [](int a, int b) { return std::max(a - b, 0); });
}

Color operator*(const Color& left, const Color& right)
{
    // White leaves a colour unchanged; 128 * 128 / 255 gives 64.
    return eachComponent(left, right, [](int a, int b) { return a * b / 255; });
}

Color& operator+=(Color& left, const Color& right)
{
    return left = left + right;
}

Color& operator-=(Color& left, const Color& right)
{
    return left = left - right;
}

Color& operator*=(Color& left, const Color& right)
{
    return left = left * right;
}

} // namespace sf
