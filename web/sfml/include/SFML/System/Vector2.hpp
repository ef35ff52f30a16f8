/*
 * Supplies a pair of numbers with component-by-component arithmetic, used for positions and sizes.
 * Operators follow the rules of T itself, including wrapping for unsigned and truncation for int.
 */
#pragma once

namespace sf {

template <typename T>
class Vector2 {
public:
    Vector2()
        : x(0),
          y(0)
    {
    }

    Vector2(T X, T Y)
        : x(X),
          y(Y)
    {
    }

    // Explicit because it can lose information: (2.9, -2.9) as Vector2i is (2, -2). A negative
    // float must not be converted to Vector2u.
    template <typename U>
    explicit Vector2(const Vector2<U>& vector)
        : x(static_cast<T>(vector.x)),
          y(static_cast<T>(vector.y))
    {
    }

    T x;
    T y;
};

template <typename T>
Vector2<T> operator-(const Vector2<T>& right)
{
    return Vector2<T>(-right.x, -right.y);
}

template <typename T>
Vector2<T>& operator+=(Vector2<T>& left, const Vector2<T>& right)
{
    left.x += right.x;
    left.y += right.y;
    return left;
}

template <typename T>
Vector2<T>& operator-=(Vector2<T>& left, const Vector2<T>& right)
{
    left.x -= right.x;
    left.y -= right.y;
    return left;
}

template <typename T>
Vector2<T> operator+(const Vector2<T>& left, const Vector2<T>& right)
{
    return Vector2<T>(left.x + right.x, left.y + right.y);
}

template <typename T>
Vector2<T> operator-(const Vector2<T>& left, const Vector2<T>& right)
{
    // In a Vector2u a negative difference wraps: 2 - 3 gives 4294967295 with 32-bit ints.
    return Vector2<T>(left.x - right.x, left.y - right.y);
}

// T is deduced from both operands and must match, so a Vector2f takes 2.f and not 2.
template <typename T>
Vector2<T> operator*(const Vector2<T>& left, T right)
{
    return Vector2<T>(left.x * right, left.y * right);
}

template <typename T>
Vector2<T> operator*(T left, const Vector2<T>& right)
{
    return Vector2<T>(right.x * left, right.y * left);
}

// The factor is taken by value, so v *= v.x multiplies both parts by the old x: (2, 3) becomes (4,
// 6).
template <typename T>
Vector2<T>& operator*=(Vector2<T>& left, T right)
{
    left.x *= right;
    left.y *= right;
    return left;
}

// Integer vectors cut towards zero: (7, -7) / 2 gives (3, -3). An integer divisor must not be
// zero.
template <typename T>
Vector2<T> operator/(const Vector2<T>& left, T right)
{
    return Vector2<T>(left.x / right, left.y / right);
}

template <typename T>
Vector2<T>& operator/=(Vector2<T>& left, T right)
{
    left.x /= right;
    left.y /= right;
    return left;
}

template <typename T>
bool operator==(const Vector2<T>& left, const Vector2<T>& right)
{
    // Exact comparison, so floats that differ by a rounding error are unequal.
    return left.x == right.x && left.y == right.y;
}

template <typename T>
bool operator!=(const Vector2<T>& left, const Vector2<T>& right)
{
    return !(left == right);
}

typedef Vector2<int> Vector2i;
typedef Vector2<unsigned int> Vector2u;
typedef Vector2<float> Vector2f;

} // namespace sf
