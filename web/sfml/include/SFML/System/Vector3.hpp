/*
 * Supplies three numbers with component-by-component arithmetic, in the manner of Vector2 but with
 * fewer operators: no division and no compound assignment.
 */
#pragma once

namespace sf {

template <typename T>
class Vector3 {
public:
    Vector3()
        : x(0),
          y(0),
          z(0)
    {
    }

    Vector3(T X, T Y, T Z)
        : x(X),
          y(Y),
          z(Z)
    {
    }

    // Converts only when asked, since casts to int cut off fractions: (1.9, -1.9, 0.5) becomes (1,
    // -1, 0).
    template <typename U>
    explicit Vector3(const Vector3<U>& vector)
        : x(static_cast<T>(vector.x)),
          y(static_cast<T>(vector.y)),
          z(static_cast<T>(vector.z))
    {
    }

    T x;
    T y;
    T z;
};

template <typename T>
Vector3<T> operator-(const Vector3<T>& right)
{
    return Vector3<T>(-right.x, -right.y, -right.z);
}

template <typename T>
Vector3<T> operator+(const Vector3<T>& left, const Vector3<T>& right)
{
    return Vector3<T>(left.x + right.x, left.y + right.y, left.z + right.z);
}

template <typename T>
Vector3<T> operator-(const Vector3<T>& left, const Vector3<T>& right)
{
    return Vector3<T>(left.x - right.x, left.y - right.y, left.z - right.z);
}

// The vector comes first and the factor must be exactly T: write v * 2.f for a Vector3f.
template <typename T>
Vector3<T> operator*(const Vector3<T>& left, T right)
{
    return Vector3<T>(left.x * right, left.y * right, left.z * right);
}

// Compares exactly; a NaN part makes a vector unequal even to itself, and operator!= then gives
// true.
template <typename T>
bool operator==(const Vector3<T>& left, const Vector3<T>& right)
{
    return left.x == right.x && left.y == right.y && left.z == right.z;
}

template <typename T>
bool operator!=(const Vector3<T>& left, const Vector3<T>& right)
{
    return !(left == right);
}

typedef Vector3<int> Vector3i;
typedef Vector3<float> Vector3f;

} // namespace sf
