/*
 * Draws a rectangle of a texture as four vertices, placed by Transformable. Position and texture
 * coordinates have separate update methods, both working on the same vertex array.
 */
#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/Vertex.hpp>

namespace sf {

class Texture;

class Sprite : public Drawable, public Transformable {
public:
    Sprite();
    explicit Sprite(const Texture& texture);
    Sprite(const Texture& texture, const IntRect& rectangle);

    void setTexture(const Texture& texture, bool resetRect = false);
    void setTextureRect(const IntRect& rectangle);
    void setColor(const Color& color);
    const Texture* getTexture() const { return texture; }
    const IntRect& getTextureRect() const { return textureRect; }
    // Reads the first corner only, so the four vertices must be kept the same colour.
    const Color& getColor() const { return vertices[0].color; }
    FloatRect getLocalBounds() const;
    FloatRect getGlobalBounds() const;

protected:
    void draw(RenderTarget& target, RenderStates states) const override;

private:
    void updatePositions();
    void updateTexCoords();

    // A triangle strip, corners top left, bottom left, top right, bottom right.
    Vertex vertices[4];
    // A bare pointer, null without a texture; the texture must stay alive and at the same address
    // while the sprite uses it.
    const Texture* texture = nullptr;
    IntRect textureRect;
};

} // namespace sf
