#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transform.hpp>

namespace sf {

// The part of the world shown on a target, and where on the target it goes (the viewport, in
// fractions of the target).
class View {
public:
    View();
    explicit View(const FloatRect& rectangle);
    View(const Vector2f& center, const Vector2f& size);

    void setCenter(float x, float y);
    void setCenter(const Vector2f& center);
    void setSize(float width, float height);
    void setSize(const Vector2f& size);
    void setRotation(float angle);
    void setViewport(const FloatRect& viewport);
    void reset(const FloatRect& rectangle);
    const Vector2f& getCenter() const { return center; }
    const Vector2f& getSize() const { return size; }
    float getRotation() const { return rotation; }
    const FloatRect& getViewport() const { return viewport; }

    // From the world to OpenGL's -1..1 square, y up.
    const Transform& getTransform() const;
    const Transform& getInverseTransform() const;

private:
    Vector2f center;
    Vector2f size;
    float rotation = 0;
    FloatRect viewport{0, 0, 1, 1};
    // Worked out again at each call, kept here so that a reference can be given.
    mutable Transform transform;
    mutable Transform inverse;
};

} // namespace sf
