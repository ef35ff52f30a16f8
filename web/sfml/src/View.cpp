/*
 * Keeps a centre, a size and a rotation in degrees, and turns them into the matrix that takes
 * world points to the -1..1 range. Both this matrix and its inverse are worked out afresh at each
 * request, so the setters have nothing to mark as changed.
 */
#include <SFML/Graphics/View.hpp>

#include <cmath>

namespace sf {

View::View()
    : View(FloatRect(0, 0, 1000, 1000))
{
}

View::View(const FloatRect& rectangle)
{
    reset(rectangle);
}

View::View(const Vector2f& theCenter, const Vector2f& theSize)
    : center(theCenter),
      size(theSize)
{
}

void View::setCenter(float x, float y)
{
    center = Vector2f(x, y);
}

void View::setCenter(const Vector2f& newCenter)
{
    center = newCenter;
}

void View::setSize(float width, float height)
{
    size = Vector2f(width, height);
}

void View::setSize(const Vector2f& newSize)
{
    size = newSize;
}

void View::setRotation(float angle)
{
    // fmod keeps the sign, so a negative rest needs a full turn added: -450 gives -90, then 270.
    rotation = std::fmod(angle, 360.f);
    if (rotation < 0)
        rotation += 360.f;
}

void View::setViewport(const FloatRect& newViewport)
{
    viewport = newViewport;
}

// The viewport stays as it was.
void View::reset(const FloatRect& rectangle)
{
    center = Vector2f(rectangle.left + rectangle.width / 2.f, rectangle.top + rectangle.height / 2.f);
    size = Vector2f(rectangle.width, rectangle.height);
    rotation = 0;
}

const Transform& View::getTransform() const
{
    // Rotate about the centre, then map the rectangle onto -1..1 with y turned up.
    const float angle = rotation * 3.141592654f / 180.f;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const float tx = -center.x * cosine - center.y * sine + center.x;
    const float ty = center.x * sine - center.y * cosine + center.y;
    // Neither size may be zero. With the default view a is 0.002 and c is -1, so x = 0 lands on -1
    // and x = 1000 on 1.
    const float a = 2.f / size.x;
    const float b = -2.f / size.y;
    const float c = -a * center.x;
    const float d = -b * center.y;
    transform = Transform(a * cosine, a * sine, a * tx + c, -b * sine, b * cosine, b * ty + d, 0.f, 0.f, 1.f);
    // This refers to a member, which the next call here or to getInverseTransform() overwrites.
    return transform;
}

const Transform& View::getInverseTransform() const
{
    inverse = getTransform().getInverse();
    return inverse;
}

} // namespace sf
