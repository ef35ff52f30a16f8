/*
 * Joins a position, a colour and texture coordinates into one point of a primitive. Whatever a
 * constructor is not given defaults to white and to texture coordinates (0, 0).
 */
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {

class Vertex {
public:
    Vertex()
        : position(0, 0),
          color(255, 255, 255),
          texCoords(0, 0)
    {
    }
    // Not explicit, so a Vector2f can stand where a Vertex is expected: append(Vector2f(3, 4)) on
    // a VertexArray adds a white vertex at (3, 4).
    Vertex(const Vector2f& thePosition)
        : position(thePosition),
          color(255, 255, 255),
          texCoords(0, 0)
    {
    }
    Vertex(const Vector2f& thePosition, const Color& theColor)
        : position(thePosition),
          color(theColor),
          texCoords(0, 0)
    {
    }
    Vertex(const Vector2f& thePosition, const Vector2f& theTexCoords)
        : position(thePosition),
          color(255, 255, 255),
          texCoords(theTexCoords)
    {
    }
    Vertex(const Vector2f& thePosition, const Color& theColor, const Vector2f& theTexCoords)
        : position(thePosition),
          color(theColor),
          texCoords(theTexCoords)
    {
    }

    Vector2f position;
    Color color;
    Vector2f texCoords;
};

} // namespace sf
