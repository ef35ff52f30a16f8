/*
 * Gives a rectangle its four corners, from the origin clockwise on a y-down picture, and calls
 * update() each time the size is set.
 */
#include <SFML/Graphics/RectangleShape.hpp>

namespace sf {

RectangleShape::RectangleShape(const Vector2f& theSize)
{
    setSize(theSize);
}

void RectangleShape::setSize(const Vector2f& newSize)
{
    size = newSize;
    update();
}

Vector2f RectangleShape::getPoint(std::size_t index) const
{
    switch (index) {
    // An index past 3 gives the origin corner too.
    default:
    case 0:
        return Vector2f(0, 0);
    case 1:
        return Vector2f(size.x, 0);
    case 2:
        return Vector2f(size.x, size.y);
    case 3:
        return Vector2f(0, size.y);
    }
}

} // namespace sf
