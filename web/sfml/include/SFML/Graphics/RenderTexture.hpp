#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace sf {

struct ContextSettings;

// A picture drawn off screen: display() puts what was drawn into its texture.
class RenderTexture : public RenderTarget {
public:
    RenderTexture();
    ~RenderTexture() override;

    bool create(unsigned int width, unsigned int height, bool depthBuffer = false);
    // The settings ask for depth and stencil buffers and antialiasing, none of which the
    // stand-in has.
    bool create(unsigned int width, unsigned int height, const ContextSettings& settings);

    void setSmooth(bool smooth) { texture.setSmooth(smooth); }
    bool isSmooth() const { return texture.isSmooth(); }
    void setRepeated(bool repeated) { texture.setRepeated(repeated); }
    bool isRepeated() const { return texture.isRepeated(); }
    bool generateMipmap() { return false; }
    bool setActive(bool active = true) override;
    void display();
    Vector2u getSize() const override { return texture.getSize(); }
    const Texture& getTexture() const { return texture; }

private:
    Texture texture;
};

} // namespace sf
