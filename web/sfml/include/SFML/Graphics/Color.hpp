/*
 * Holds a colour as four bytes and converts it to and from one 32-bit number with red in the top
 * byte and alpha in the lowest. Alpha defaults to 255, opaque.
 */
#pragma once

#include <SFML/Config.hpp>

namespace sf {

class Color {
public:
    constexpr Color()
        : r(0),
          g(0),
          b(0),
          a(255)
    {
    }
    constexpr Color(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha = 255)
        : r(red),
          g(green),
          b(blue),
          a(alpha)
    {
    }
    // Each cast keeps the low 8 bits left by the shift: 0xFF800040 gives 255, 128, 0 and 64. Being
    // explicit, it stops a bare integer from silently becoming a colour.
    explicit constexpr Color(Uint32 color)
        : r(static_cast<Uint8>(color >> 24)),
          g(static_cast<Uint8>(color >> 16)),
          b(static_cast<Uint8>(color >> 8)),
          a(static_cast<Uint8>(color))
    {
    }

    constexpr Uint32 toInteger() const
    {
        // Widened before shifting, since a Uint8 promotes to signed int, which 255 << 24 would
        // overflow.
        return (static_cast<Uint32>(r) << 24) | (static_cast<Uint32>(g) << 16) | (static_cast<Uint32>(b) << 8) | a;
    }

    static const Color Black;
    static const Color White;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Magenta;
    static const Color Cyan;
    static const Color Transparent;

    Uint8 r;
    Uint8 g;
    Uint8 b;
    Uint8 a;
};

bool operator==(const Color& left, const Color& right);
bool operator!=(const Color& left, const Color& right);
// Sums and differences clamp to 0..255; a product is each component's, divided by 255 and
// rounded down.
Color operator+(const Color& left, const Color& right);
Color operator-(const Color& left, const Color& right);
// 128 times 128 gives 16384 / 255, so 64; a component of 255 leaves the other unchanged.
Color operator*(const Color& left, const Color& right);
Color& operator+=(Color& left, const Color& right);
Color& operator-=(Color& left, const Color& right);
Color& operator*=(Color& left, const Color& right);

} // namespace sf
