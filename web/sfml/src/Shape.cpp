/*
 * Turns a shape's points into two vertex arrays, a triangle fan for the fill and a strip for the
 * outline, and draws them. update() does the full rebuild in a fixed order: positions and box
 * first, then colours, texture coordinates and outline, which read what came before. The setters
 * redo only the part they affect, and draw() just submits the arrays as they stand. The texture is
 * kept as a bare pointer, so it has to live as long as the shape draws with it.
 */
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shape.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cmath>

namespace sf {

namespace {

// The unit normal of the edge from one point to the next.
Vector2f edgeNormal(const Vector2f& from, const Vector2f& to)
{
    // A quarter turn of the edge: from (0, 0) to (10, 0) gives (0, 10), then (0, 1) once scaled to
    // length one. Which side it faces depends on the winding of the points.
    Vector2f normal(from.y - to.y, to.x - from.x);
    const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    // Two coinciding points have no direction; the zero vector goes back instead of a division by
    // zero.
    if (length != 0.f)
        normal /= length;
    return normal;
}

float dot(const Vector2f& a, const Vector2f& b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace

Shape::Shape() = default;

Shape::~Shape() = default;

void Shape::setTexture(const Texture* newTexture, bool resetRect)
{
    // The rectangle follows the texture when asked to, or when this is the first texture and no
    // rectangle was set. A null texture leaves the rectangle alone.
    if (newTexture != nullptr && (resetRect || (texture == nullptr && textureRect == IntRect()))) {
        const Vector2u size = newTexture->getSize();
        setTextureRect(IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)));
    }
    texture = newTexture;
}

void Shape::setTextureRect(const IntRect& rect)
{
    textureRect = rect;
    updateTexCoords();
}

void Shape::setFillColor(const Color& color)
{
    fillColor = color;
    updateFillColors();
}

void Shape::setOutlineColor(const Color& color)
{
    outlineColor = color;
    updateOutlineColors();
}

void Shape::setOutlineThickness(float thickness)
{
    outlineThickness = thickness;
    // Thickness moves the outline's vertices and changes the bounds, so recolouring is not enough.
    update();
}

FloatRect Shape::getLocalBounds() const
{
    return bounds;
}

FloatRect Shape::getGlobalBounds() const
{
    return getTransform().transformRect(getLocalBounds());
}

// The fill is a fan around the centre of the points' box, closed by the first point again.
void Shape::update()
{
    const std::size_t count = getPointCount();
    if (count < 3) {
        vertices.resize(0);
        outlineVertices.resize(0);
        return;
    }
    // Slot 0 is the centre, slots 1 to count the points, and the last slot repeats the first
    // point: four points make six vertices.
    vertices.resize(count + 2);
    for (std::size_t i = 0; i < count; ++i)
        vertices[i + 1].position = getPoint(i);
    vertices[count + 1].position = vertices[1].position;
    // The centre slot borrows a real point while the box is measured, or its old position could
    // stretch the box.
    vertices[0].position = vertices[1].position;
    insideBounds = vertices.getBounds();
    vertices[0].position.x = insideBounds.left + insideBounds.width / 2;
    vertices[0].position.y = insideBounds.top + insideBounds.height / 2;
    updateFillColors();
    updateTexCoords();
    updateOutline();
}

void Shape::draw(RenderTarget& target, RenderStates states) const
{
    states.transform *= getTransform();
    states.texture = texture;
    target.draw(vertices, states);
    if (outlineThickness != 0) {
        // The outline is plain colour, so the fill's texture must not reach it.
        states.texture = nullptr;
        target.draw(outlineVertices, states);
    }
}

void Shape::updateFillColors()
{
    for (std::size_t i = 0; i < vertices.getVertexCount(); ++i)
        vertices[i].color = fillColor;
}

void Shape::updateTexCoords()
{
    for (std::size_t i = 0; i < vertices.getVertexCount(); ++i) {
        // The vertex's place in the box as a fraction, with 0 for a box that has no extent. With
        // left 10 and width 40, x = 20 gives 0.25; a texture rectangle at left 100, width 64 then
        // yields 116.
        const float x = insideBounds.width > 0 ? (vertices[i].position.x - insideBounds.left) / insideBounds.width : 0;
        const float y = insideBounds.height > 0 ? (vertices[i].position.y - insideBounds.top) / insideBounds.height : 0;
        vertices[i].texCoords.x = static_cast<float>(textureRect.left) + static_cast<float>(textureRect.width) * x;
        vertices[i].texCoords.y = static_cast<float>(textureRect.top) + static_cast<float>(textureRect.height) * y;
    }
}

// A strip of two vertices a point: the point, and the point pushed out along the mean of its
// two edges' outward normals, far enough that the band is as thick as asked on both edges.
void Shape::updateOutline()
{
    if (outlineThickness == 0.f) {
        outlineVertices.clear();
        bounds = insideBounds;
        return;
    }
    // Undoes the centre and the closing vertex. It needs at least two vertices, which update()
    // ensures by returning early for fewer than three points.
    const std::size_t count = vertices.getVertexCount() - 2;
    outlineVertices.resize((count + 1) * 2);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = i + 1;
        // The first point's predecessor is the last point, at slot count. The successor needs no
        // such case, as the closing vertex repeats the first point.
        const Vector2f previous = i == 0 ? vertices[count].position : vertices[index - 1].position;
        const Vector2f point = vertices[index].position;
        const Vector2f next = vertices[index + 1].position;
        Vector2f before = edgeNormal(previous, point);
        Vector2f after = edgeNormal(point, next);
        // A normal facing the centre is turned round, so points may be listed in either direction.
        if (dot(before, vertices[0].position - point) > 0)
            before = -before;
        if (dot(after, vertices[0].position - point) > 0)
            after = -after;
        // At a square's corner with normals (0, -1) and (1, 0) the factor is 1 and the sum (1,
        // -1), so thickness 5 moves the corner by (5, -5). On a straight run the normals are
        // equal, the factor is 2 and the result is the normal itself.
        const float factor = 1.f + (before.x * after.x + before.y * after.y);
        const Vector2f normal = (before + after) / factor;
        outlineVertices[i * 2 + 0].position = point;
        outlineVertices[i * 2 + 1].position = point + normal * outlineThickness;
    }
    outlineVertices[count * 2 + 0].position = outlineVertices[0].position;
    outlineVertices[count * 2 + 1].position = outlineVertices[1].position;
    updateOutlineColors();
    bounds = outlineVertices.getBounds();
}

void Shape::updateOutlineColors()
{
    for (std::size_t i = 0; i < outlineVertices.getVertexCount(); ++i)
        outlineVertices[i].color = outlineColor;
}

} // namespace sf
