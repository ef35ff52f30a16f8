/*
 * Implements 2D transforms as a 3x3 matrix stored inside a 4x4 one. The nine-argument constructor
 * alone lays out the elements, at indices 0, 1, 3, 4, 5, 7, 12, 13 and 15, and the other functions
 * read them from there. Translating, rotating and scaling each build a small matrix and hand it to
 * combine(), which multiplies on the right, so the step added last acts on a point first.
 */
#include <SFML/Graphics/Transform.hpp>

#include <algorithm>
#include <cmath>

namespace sf {

const Transform Transform::Identity;

Transform::Transform()
    : Transform(1, 0, 0, 0, 1, 0, 0, 0, 1)
{
}

// Row-major arguments into OpenGL's column-major 4x4 layout, z left alone.
Transform::Transform(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21, float a22)
    : matrix{a00, a10, 0.f, a20, a01, a11, 0.f, a21, 0.f, 0.f, 1.f, 0.f, a02, a12, 0.f, a22}
{
}

// Cofactors divided by the determinant. Doubling both axes and moving x by 10 has the inverse
// scale 0.5 and offset -5.
Transform Transform::getInverse() const
{
    const float* m = matrix;
    const float det = m[0] * (m[15] * m[5] - m[7] * m[13]) - m[1] * (m[15] * m[4] - m[7] * m[12]) +
        m[3] * (m[13] * m[4] - m[5] * m[12]);
    // A scale of zero, for example, flattens the plane and cannot be undone; the caller gets the
    // identity, with no sign of failure.
    if (det == 0.f)
        return Identity;
    return Transform((m[15] * m[5] - m[7] * m[13]) / det,
                     -(m[15] * m[4] - m[7] * m[12]) / det,
                     (m[13] * m[4] - m[5] * m[12]) / det,
                     -(m[15] * m[1] - m[3] * m[13]) / det,
                     (m[15] * m[0] - m[3] * m[12]) / det,
                     -(m[13] * m[0] - m[1] * m[12]) / det,
                     (m[7] * m[1] - m[3] * m[5]) / det,
                     -(m[7] * m[0] - m[3] * m[4]) / det,
                     (m[5] * m[0] - m[1] * m[4]) / det);
}

Vector2f Transform::transformPoint(float x, float y) const
{
    // The bottom row is not applied, so the result is right only while that row is 0, 0, 1, as the
    // operations below leave it.
    return Vector2f(matrix[0] * x + matrix[4] * y + matrix[12], matrix[1] * x + matrix[5] * y + matrix[13]);
}

Vector2f Transform::transformPoint(const Vector2f& point) const
{
    return transformPoint(point.x, point.y);
}

FloatRect Transform::transformRect(const FloatRect& rectangle) const
{
    // After a rotation any corner may be outermost, so all four are mapped and boxed. A 10 by 10
    // square at the origin turned by 45 degrees gives left -7.07, top 0 and about 14.14 for both
    // sides.
    const Vector2f points[] = {transformPoint(rectangle.left, rectangle.top),
                               transformPoint(rectangle.left, rectangle.top + rectangle.height),
                               transformPoint(rectangle.left + rectangle.width, rectangle.top),
                               transformPoint(rectangle.left + rectangle.width, rectangle.top + rectangle.height)};
    // Starting from a real corner rather than zero keeps the origin out of boxes that do not
    // contain it.
    float left = points[0].x;
    float top = points[0].y;
    float right = points[0].x;
    float bottom = points[0].y;
    for (const Vector2f& point : points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    return FloatRect(left, top, right - left, bottom - top);
}

Transform& Transform::combine(const Transform& transform)
{
    // The product is complete in a temporary before it is assigned, so combining a transform with
    // itself works.
    const float* a = matrix;
    const float* b = transform.matrix;
    *this = Transform(a[0] * b[0] + a[4] * b[1] + a[12] * b[3],
                      a[0] * b[4] + a[4] * b[5] + a[12] * b[7],
                      a[0] * b[12] + a[4] * b[13] + a[12] * b[15],
                      a[1] * b[0] + a[5] * b[1] + a[13] * b[3],
                      a[1] * b[4] + a[5] * b[5] + a[13] * b[7],
                      a[1] * b[12] + a[5] * b[13] + a[13] * b[15],
                      a[3] * b[0] + a[7] * b[1] + a[15] * b[3],
                      a[3] * b[4] + a[7] * b[5] + a[15] * b[7],
                      a[3] * b[12] + a[7] * b[13] + a[15] * b[15]);
    return *this;
}

Transform& Transform::translate(float x, float y)
{
    // The offset is measured in the space built up so far: after scale(2, 2), translate(10, 0)
    // moves points by 20.
    return combine(Transform(1, 0, x, 0, 1, y, 0, 0, 1));
}

Transform& Transform::translate(const Vector2f& offset)
{
    return translate(offset.x, offset.y);
}

Transform& Transform::rotate(float angle)
{
    // Angles are in degrees. A turn of 90 takes (1, 0) to (0, 1), which is clockwise where y
    // points down.
    const float radians = angle * 3.141592654f / 180.f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return combine(Transform(cosine, -sine, 0, sine, cosine, 0, 0, 0, 1));
}

Transform& Transform::rotate(float angle, float centerX, float centerY)
{
    const float radians = angle * 3.141592654f / 180.f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The offset is the centre minus the rotated centre, so the centre stays put. For centre (10,
    // 0) and 90 degrees it is (10, -10): the centre turns to (0, 10) and is moved back to (10, 0).
    return combine(Transform(cosine,
                             -sine,
                             centerX * (1 - cosine) + centerY * sine,
                             sine,
                             cosine,
                             centerY * (1 - cosine) - centerX * sine,
                             0,
                             0,
                             1));
}

Transform& Transform::rotate(float angle, const Vector2f& center)
{
    return rotate(angle, center.x, center.y);
}

Transform& Transform::scale(float scaleX, float scaleY)
{
    return combine(Transform(scaleX, 0, 0, 0, scaleY, 0, 0, 0, 1));
}

Transform& Transform::scale(float scaleX, float scaleY, float centerX, float centerY)
{
    // The same idea for scaling: factor 3 about x = 10 needs offset -20, and 10 * 3 - 20 is 10
    // again.
    return combine(Transform(scaleX, 0, centerX * (1 - scaleX), 0, scaleY, centerY * (1 - scaleY), 0, 0, 1));
}

Transform& Transform::scale(const Vector2f& factors)
{
    return scale(factors.x, factors.y);
}

Transform& Transform::scale(const Vector2f& factors, const Vector2f& center)
{
    return scale(factors.x, factors.y, center.x, center.y);
}

Transform operator*(const Transform& left, const Transform& right)
{
    // Works on a copy, so the left operand is unchanged.
    return Transform(left).combine(right);
}

Transform& operator*=(Transform& left, const Transform& right)
{
    return left.combine(right);
}

Vector2f operator*(const Transform& left, const Vector2f& right)
{
    return left.transformPoint(right);
}

bool operator==(const Transform& left, const Transform& right)
{
    // An exact comparison of all sixteen floats: transforms that should agree may differ by
    // rounding and count as unequal.
    return std::equal(left.getMatrix(), left.getMatrix() + 16, right.getMatrix());
}

bool operator!=(const Transform& left, const Transform& right)
{
    return !(left == right);
}

} // namespace sf
