/*
 * Stores position, rotation, scale and origin, and turns them into a matrix only when one is asked
 * for. Each change marks both the matrix and its inverse stale, and the getters rebuild what is
 * stale. Code that writes these fields directly must set both flags too.
 */
#include <SFML/Graphics/Transformable.hpp>

#include <cmath>

namespace sf {

Transformable::Transformable() = default;

Transformable::~Transformable() = default;

void Transformable::setPosition(float x, float y)
{
    position = Vector2f(x, y);
    transformStale = inverseStale = true;
}

void Transformable::setPosition(const Vector2f& newPosition)
{
    setPosition(newPosition.x, newPosition.y);
}

void Transformable::setRotation(float angle)
{
    // The angle is kept from 0 up to 360. fmod keeps the sign, hence the correction: 450 becomes
    // 90, and -90 becomes 270.
    rotation = std::fmod(angle, 360.f);
    if (rotation < 0)
        rotation += 360.f;
    transformStale = inverseStale = true;
}

void Transformable::setScale(float factorX, float factorY)
{
    scaleFactors = Vector2f(factorX, factorY);
    transformStale = inverseStale = true;
}

void Transformable::setScale(const Vector2f& factors)
{
    setScale(factors.x, factors.y);
}

void Transformable::setOrigin(float x, float y)
{
    origin = Vector2f(x, y);
    transformStale = inverseStale = true;
}

void Transformable::setOrigin(const Vector2f& newOrigin)
{
    setOrigin(newOrigin.x, newOrigin.y);
}

void Transformable::move(float offsetX, float offsetY)
{
    setPosition(position.x + offsetX, position.y + offsetY);
}

void Transformable::move(const Vector2f& offset)
{
    move(offset.x, offset.y);
}

// Scale and rotate about the origin, then move the origin to the position.
const Transform& Transformable::getTransform() const
{
    if (transformStale) {
        // The negated angle is balanced by the signs of the sine terms below, so the turn matches
        // Transform::rotate().
        const float angle = -rotation * 3.141592654f / 180.f;
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        const float sxc = scaleFactors.x * cosine;
        const float syc = scaleFactors.y * cosine;
        const float sxs = scaleFactors.x * sine;
        const float sys = scaleFactors.y * sine;
        // Chosen so that the origin lands on the position: with scale 2, no rotation, origin x 5
        // and position x 100, tx is 90 and 5 * 2 + 90 is 100.
        const float tx = -origin.x * sxc - origin.y * sys + position.x;
        const float ty = origin.x * sxs - origin.y * syc + position.y;
        transform = Transform(sxc, sys, tx, -sxs, syc, ty, 0.f, 0.f, 1.f);
        transformStale = false;
    }
    return transform;
}

const Transform& Transformable::getInverseTransform() const
{
    if (inverseStale) {
        // Going through getTransform() refreshes a stale matrix before it is inverted.
        inverse = getTransform().getInverse();
        inverseStale = false;
    }
    return inverse;
}

} // namespace sf
