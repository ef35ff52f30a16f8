/*
 * Keeps the parts of a placement separately and caches the matrix made from them, together with
 * its inverse.
 */
#pragma once

#include <SFML/Graphics/Transform.hpp>

namespace sf {

// A position, rotation, scale and origin, and the transform they make.
class Transformable {
public:
    Transformable();
    virtual ~Transformable();

    void setPosition(float x, float y);
    void setPosition(const Vector2f& position);
    void setRotation(float angle);
    void setScale(float factorX, float factorY);
    void setScale(const Vector2f& factors);
    void setOrigin(float x, float y);
    void setOrigin(const Vector2f& origin);

    const Vector2f& getPosition() const { return position; }
    float getRotation() const { return rotation; }
    const Vector2f& getScale() const { return scaleFactors; }
    const Vector2f& getOrigin() const { return origin; }

    void move(float offsetX, float offsetY);
    void move(const Vector2f& offset);

    const Transform& getTransform() const;
    const Transform& getInverseTransform() const;

private:
    Vector2f origin;
    Vector2f position;
    float rotation = 0;
    Vector2f scaleFactors{1, 1};
    // Mutable so that the const getters can refresh the caches. Each has its own flag, starting
    // true because nothing has been worked out yet; code that changes the origin, position,
    // rotation or scale has to mark both stale, or the getters would go on giving the old
    // placement.
    mutable Transform transform;
    mutable bool transformStale = true;
    mutable Transform inverse;
    mutable bool inverseStale = true;
};

} // namespace sf
