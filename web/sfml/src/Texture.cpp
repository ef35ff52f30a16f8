/*
 * Keeps a texture's pixels in ordinary memory, four bytes a pixel, row after row without padding.
 * Files and memory blocks are decoded to an Image, and loadFromImage() then has create() allocate
 * the storage before copying rows into it. The update() overloads lead to the one that takes raw
 * pixels with a size and a position, where the bounds are checked.
 */
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cstring>

namespace sf {

bool Texture::create(unsigned int width, unsigned int height)
{
    // A refused size leaves the present size and pixels untouched.
    if (width == 0 || height == 0 || width > getMaximumSize() || height > getMaximumSize()) {
        err() << "Failed to create texture, invalid size (" << width << "x" << height << ")" << std::endl;
        return false;
    }
    size = Vector2u(width, height);
    // Every byte starts at zero, so a new texture is fully transparent.
    pixels.assign(std::size_t(width) * height * 4, 0);
    flipped = false;
    return true;
}

bool Texture::loadFromFile(const std::string& filename, const IntRect& area)
{
    Image image;
    return image.loadFromFile(filename) && loadFromImage(image, area);
}

bool Texture::loadFromMemory(const void* data, std::size_t dataSize, const IntRect& area)
{
    Image image;
    return image.loadFromMemory(data, dataSize) && loadFromImage(image, area);
}

bool Texture::loadFromImage(const Image& image, const IntRect& area)
{
    const int width = static_cast<int>(image.getSize().x);
    const int height = static_cast<int>(image.getSize().y);
    IntRect rectangle = area;
    // An empty area, or one that covers the whole image, means the whole image.
    if (area.width == 0 || area.height == 0 ||
        (area.left <= 0 && area.top <= 0 && area.width >= width && area.height >= height))
        rectangle = IntRect(0, 0, width, height);
    // The corner is clamped first because the size limits depend on it. In an image 100 wide, left
    // 80 and width 50 leave a width of 20.
    rectangle.left = std::max(rectangle.left, 0);
    rectangle.top = std::max(rectangle.top, 0);
    rectangle.width = std::min(rectangle.width, width - rectangle.left);
    rectangle.height = std::min(rectangle.height, height - rectangle.top);
    // An area beyond the image ends up with a zero or negative size; cast to unsigned, a negative
    // one becomes huge, and create() turns both down.
    if (!create(static_cast<unsigned>(rectangle.width), static_cast<unsigned>(rectangle.height)))
        return false;
    const Uint8* source = image.getPixelsPtr();
    const std::size_t rowBytes = std::size_t(rectangle.width) * 4;
    for (int y = 0; y < rectangle.height; ++y) {
        // The source steps by the full image width and the destination by the rectangle's, so each
        // row is copied on its own.
        const Uint8* row = source + (std::size_t(rectangle.top + y) * width + rectangle.left) * 4;
        std::memcpy(&pixels[y * rowBytes], row, rowBytes);
    }
    return true;
}

Image Texture::copyToImage() const
{
    Image image;
    // A texture that was never created gives back an empty image.
    if (!pixels.empty())
        image.create(size.x, size.y, pixels.data());
    return image;
}

void Texture::update(const Uint8* source)
{
    update(source, size.x, size.y, 0, 0);
}

void Texture::update(const Uint8* source, unsigned int width, unsigned int height, unsigned int x, unsigned int y)
{
    // A region that does not fit is dropped whole, not clipped: in a texture 64 wide, x = 40 with
    // width 30 reaches 70 and nothing is copied.
    if (source == nullptr || x + width > size.x || y + height > size.y)
        return;
    for (unsigned row = 0; row < height; ++row)
        std::memcpy(&pixels[(std::size_t(y + row) * size.x + x) * 4], source + std::size_t(row) * width * 4, width * 4);
    flipped = false;
}

void Texture::update(const Texture& texture)
{
    update(texture, 0, 0);
}

void Texture::update(const Texture& texture, unsigned int x, unsigned int y)
{
    // An empty source is passed on as null, which the raw overload ignores.
    update(texture.pixels.empty() ? nullptr : texture.pixels.data(), texture.size.x, texture.size.y, x, y);
}

void Texture::update(const Image& image)
{
    update(image.getPixelsPtr(), image.getSize().x, image.getSize().y, 0, 0);
}

void Texture::update(const Image& image, unsigned int x, unsigned int y)
{
    update(image.getPixelsPtr(), image.getSize().x, image.getSize().y, x, y);
}

void Texture::update(const Window& window)
{
    update(window, 0, 0);
}

void Texture::update(const Window& window, unsigned int x, unsigned int y)
{
    if (const auto* drawing = dynamic_cast<const RenderWindow*>(&window))
        update(drawing->capture(), x, y);
}

void Texture::swap(Texture& right)
{
    // Size, pixels and flags belong together and must all change hands; the vectors trade storage
    // without copying pixels.
    std::swap(size, right.size);
    std::swap(pixels, right.pixels);
    std::swap(smoothed, right.smoothed);
    std::swap(repeating, right.repeating);
    std::swap(flipped, right.flipped);
}

} // namespace sf
