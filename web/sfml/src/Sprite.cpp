/*
 * Draws a rectangle of a texture as a strip of four vertices. The texture rectangle determines
 * both the sprite's size and its texture coordinates, so setTextureRect() rebuilds the two
 * together. The texture is held by pointer and must outlive the sprite's drawing.
 */
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cmath>
#include <cstdlib>

namespace sf {

Sprite::Sprite() = default;

Sprite::Sprite(const Texture& theTexture)
{
    setTexture(theTexture, true);
}

Sprite::Sprite(const Texture& theTexture, const IntRect& rectangle)
{
    setTexture(theTexture, false);
    // Comes second so that it replaces the full-size rectangle setTexture() picks for a first
    // texture.
    setTextureRect(rectangle);
}

void Sprite::setTexture(const Texture& theTexture, bool resetRect)
{
    // Later textures keep the current rectangle unless a reset is asked for.
    if (resetRect || (texture == nullptr && textureRect == IntRect())) {
        const Vector2u size = theTexture.getSize();
        setTextureRect(IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)));
    }
    texture = &theTexture;
}

void Sprite::setTextureRect(const IntRect& rectangle)
{
    if (rectangle != textureRect) {
        textureRect = rectangle;
        updatePositions();
        updateTexCoords();
    }
}

void Sprite::setColor(const Color& color)
{
    for (Vertex& vertex : vertices)
        vertex.color = color;
}

FloatRect Sprite::getLocalBounds() const
{
    // A negative size mirrors the picture without shrinking the sprite: left 32 with width -32
    // still covers 0 to 32, while its texture coordinates run from 32 back to 0.
    const float width = static_cast<float>(std::abs(textureRect.width));
    const float height = static_cast<float>(std::abs(textureRect.height));
    return FloatRect(0.f, 0.f, width, height);
}

FloatRect Sprite::getGlobalBounds() const
{
    return getTransform().transformRect(getLocalBounds());
}

void Sprite::draw(RenderTarget& target, RenderStates states) const
{
    if (texture != nullptr) {
        states.transform *= getTransform();
        states.texture = texture;
        target.draw(vertices, 4, TriangleStrip, states);
    }
}

void Sprite::updatePositions()
{
    const FloatRect bounds = getLocalBounds();
    // Top left, bottom left, top right, bottom right: in this order the strip's two triangles fill
    // the rectangle. updateTexCoords() has to use the same order.
    vertices[0].position = Vector2f(0, 0);
    vertices[1].position = Vector2f(0, bounds.height);
    vertices[2].position = Vector2f(bounds.width, 0);
    vertices[3].position = Vector2f(bounds.width, bounds.height);
}

void Sprite::updateTexCoords()
{
    const float left = static_cast<float>(textureRect.left);
    const float right = left + static_cast<float>(textureRect.width);
    const float top = static_cast<float>(textureRect.top);
    const float bottom = top + static_cast<float>(textureRect.height);
    vertices[0].texCoords = Vector2f(left, top);
    vertices[1].texCoords = Vector2f(left, bottom);
    vertices[2].texCoords = Vector2f(right, top);
    vertices[3].texCoords = Vector2f(right, bottom);
}

} // namespace sf
