#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <string>
#include <vector>

namespace sf {

class RenderTarget;
class RenderTexture;
class Window;

// An image to draw from. Its pixels stay in memory the right way up; a render texture's are
// marked flipped, as OpenGL keeps them, because that changes which texel a coordinate on a
// texel's very edge picks.
class Texture {
public:
    Texture() = default;

    bool create(unsigned int width, unsigned int height);
    bool loadFromFile(const std::string& filename, const IntRect& area = IntRect());
    bool loadFromMemory(const void* data, std::size_t size, const IntRect& area = IntRect());
    bool loadFromImage(const Image& image, const IntRect& area = IntRect());

    Vector2u getSize() const { return size; }
    Image copyToImage() const;

    void update(const Uint8* pixels);
    void update(const Uint8* pixels, unsigned int width, unsigned int height, unsigned int x, unsigned int y);
    void update(const Texture& texture);
    void update(const Texture& texture, unsigned int x, unsigned int y);
    void update(const Image& image);
    void update(const Image& image, unsigned int x, unsigned int y);
    // Copies a drawing window's picture (a RenderWindow's; a bare Window has none).
    void update(const Window& window);
    void update(const Window& window, unsigned int x, unsigned int y);

    void setSmooth(bool smooth) { smoothed = smooth; }
    bool isSmooth() const { return smoothed; }
    void setSrgb(bool) { }
    bool isSrgb() const { return false; }
    void setRepeated(bool repeated) { repeating = repeated; }
    bool isRepeated() const { return repeating; }
    bool generateMipmap() { return false; }
    void swap(Texture& right);

    static unsigned int getMaximumSize() { return 8192; }

private:
    friend class RenderTarget;
    friend class RenderTexture;

    Vector2u size;
    std::vector<Uint8> pixels;
    bool smoothed = false;
    bool repeating = false;
    bool flipped = false;
};

} // namespace sf
