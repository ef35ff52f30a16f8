/*
 * Pairs a growable list of vertices with the primitive type that says how to join them, and can be
 * drawn as a whole.
 */
#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <vector>

namespace sf {

class VertexArray : public Drawable {
public:
    VertexArray();
    explicit VertexArray(PrimitiveType type, std::size_t vertexCount = 0);

    std::size_t getVertexCount() const { return vertices.size(); }
    // The index is not checked and must be below getVertexCount(). The reference may dangle after
    // append() or resize(), which can move the vertices.
    Vertex& operator[](std::size_t index) { return vertices[index]; }
    const Vertex& operator[](std::size_t index) const { return vertices[index]; }
    void clear() { vertices.clear(); }
    // Growing adds default vertices, white at (0, 0); shrinking drops them from the end. The
    // primitive type stays.
    void resize(std::size_t vertexCount) { vertices.resize(vertexCount); }
    void append(const Vertex& vertex) { vertices.push_back(vertex); }
    void setPrimitiveType(PrimitiveType type) { primitiveType = type; }
    PrimitiveType getPrimitiveType() const { return primitiveType; }
    FloatRect getBounds() const;

protected:
    void draw(RenderTarget& target, RenderStates states) const override;

private:
    std::vector<Vertex> vertices;
    PrimitiveType primitiveType;
};

} // namespace sf
