/*
 * Represents 2D moves, turns and scalings as one matrix that can be combined, inverted and applied
 * to points or rectangles.
 */
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {

// A 3x3 affine matrix, kept as the 4x4 column-major matrix OpenGL would be given.
class Transform {
public:
    Transform();
    Transform(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21, float a22);

    // Points into this object, so it is valid only while the Transform lives and shows later
    // changes to it. In column-major order the translation sits at indexes 12 and 13.
    const float* getMatrix() const { return matrix; }
    Transform getInverse() const;
    Vector2f transformPoint(float x, float y) const;
    Vector2f transformPoint(const Vector2f& point) const;
    // A FloatRect has no angle, so a turned rectangle can only come back as an upright box: a unit
    // square turned by 45 degrees needs one about 1.41 wide.
    FloatRect transformRect(const FloatRect& rectangle) const;

    Transform& combine(const Transform& transform);
    Transform& translate(float x, float y);
    Transform& translate(const Vector2f& offset);
    Transform& rotate(float angle);
    Transform& rotate(float angle, float centerX, float centerY);
    Transform& rotate(float angle, const Vector2f& center);
    Transform& scale(float scaleX, float scaleY);
    Transform& scale(float scaleX, float scaleY, float centerX, float centerY);
    Transform& scale(const Vector2f& factors);
    Transform& scale(const Vector2f& factors, const Vector2f& center);

    static const Transform Identity;

private:
    float matrix[16];
};

Transform operator*(const Transform& left, const Transform& right);
Transform& operator*=(Transform& left, const Transform& right);
Vector2f operator*(const Transform& left, const Vector2f& right);
bool operator==(const Transform& left, const Transform& right);
bool operator!=(const Transform& left, const Transform& right);

} // namespace sf
