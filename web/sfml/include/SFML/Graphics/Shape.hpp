/*
 * Turns the points a subclass supplies into two vertex arrays, one for the fill and one for the
 * outline. The subclass answers getPointCount() and getPoint(), and Transformable holds the
 * placement. RenderTarget reaches the private draw() through Drawable.
 */
#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/VertexArray.hpp>

namespace sf {

class Texture;

// A convex outline of points, drawn as a fan filled from its centre and an outline band of
// the given thickness (outwards when positive, inwards when negative).
class Shape : public Drawable, public Transformable {
public:
    ~Shape() override;

    void setTexture(const Texture* texture, bool resetRect = false);
    void setTextureRect(const IntRect& rect);
    void setFillColor(const Color& color);
    void setOutlineColor(const Color& color);
    void setOutlineThickness(float thickness);
    const Texture* getTexture() const { return texture; }
    const IntRect& getTextureRect() const { return textureRect; }
    const Color& getFillColor() const { return fillColor; }
    const Color& getOutlineColor() const { return outlineColor; }
    float getOutlineThickness() const { return outlineThickness; }
    virtual std::size_t getPointCount() const = 0;
    virtual Vector2f getPoint(std::size_t index) const = 0;
    FloatRect getLocalBounds() const;
    FloatRect getGlobalBounds() const;

protected:
    Shape();
    // Protected for subclasses to call once their points are known or have changed. The base
    // constructor can't do it for them, since the point methods are still pure virtual while it
    // runs.
    void update();

private:
    void draw(RenderTarget& target, RenderStates states) const override;
    void updateFillColors();
    void updateTexCoords();
    void updateOutline();
    void updateOutlineColors();

    // Null means no texture. The shape does not own it, so the texture must outlive the shape's
    // use of it.
    const Texture* texture = nullptr;
    IntRect textureRect;
    Color fillColor{255, 255, 255};
    Color outlineColor{255, 255, 255};
    float outlineThickness = 0;
    VertexArray vertices{TriangleFan};
    VertexArray outlineVertices{TriangleStrip};
    FloatRect insideBounds;
    FloatRect bounds;
};

} // namespace sf
