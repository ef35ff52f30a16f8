#include <SFML/Graphics/RenderTexture.hpp>

namespace sf {

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() = default;

bool RenderTexture::create(unsigned int width, unsigned int height, bool)
{
    if (!texture.create(width, height))
        return false;
    texture.flipped = true;
    drawInto(texture.pixels);
    resizePixels(Vector2u(width, height));
    initialize();
    return true;
}

bool RenderTexture::create(unsigned int width, unsigned int height, const ContextSettings&)
{
    return create(width, height, false);
}

bool RenderTexture::setActive(bool)
{
    return true;
}

// Everything is drawn straight into the texture, as into OpenGL's frame buffer object.
void RenderTexture::display() { }

} // namespace sf
