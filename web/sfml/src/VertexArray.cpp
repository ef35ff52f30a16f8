/*
 * Holds a list of vertices and the primitive type they form, measures the box around them and
 * hands them to a render target in one call.
 */
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <algorithm>

namespace sf {

VertexArray::VertexArray()
    : primitiveType(Points)
{
}

VertexArray::VertexArray(PrimitiveType type, std::size_t vertexCount)
    : vertices(vertexCount),
      primitiveType(type)
{
}

FloatRect VertexArray::getBounds() const
{
    if (vertices.empty())
        return FloatRect();
    // Starting from the first vertex, not from zero, keeps the origin out of the box: (2, 3) and
    // (5, 1) give left 2, top 1, width 3, height 2.
    float left = vertices[0].position.x;
    float top = vertices[0].position.y;
    float right = left;
    float bottom = top;
    for (const Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    return FloatRect(left, top, right - left, bottom - top);
}

void VertexArray::draw(RenderTarget& target, RenderStates states) const
{
    if (!vertices.empty())
        target.draw(vertices.data(), vertices.size(), primitiveType, states);
}

} // namespace sf
