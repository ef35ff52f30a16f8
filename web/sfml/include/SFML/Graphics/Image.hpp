/*
 * Keeps a picture in memory as a size and a byte vector that have to agree with each other.
 * create() and the loaders fill them, the other methods read or edit the pixels, and copy() brings
 * in part of another image.
 */
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <string>
#include <vector>

namespace sf {

// RGBA pixels in memory, row after row from the top; PNG files read and written through stb.
class Image {
public:
    void create(unsigned int width, unsigned int height, const Color& color = Color(0, 0, 0));
    void create(unsigned int width, unsigned int height, const Uint8* pixels);
    bool loadFromFile(const std::string& filename);
    bool loadFromMemory(const void* data, std::size_t size);
    bool saveToFile(const std::string& filename) const;

    Vector2u getSize() const { return size; }
    void createMaskFromColor(const Color& color, Uint8 alpha = 0);
    void copy(const Image& source, unsigned int destX, unsigned int destY,
              const IntRect& sourceRect = IntRect(0, 0, 0, 0), bool applyAlpha = false);
    void setPixel(unsigned int x, unsigned int y, const Color& color);
    Color getPixel(unsigned int x, unsigned int y) const;
    const Uint8* getPixelsPtr() const;
    void flipHorizontally();
    void flipVertically();

private:
    // At four bytes a pixel, a 2 by 3 image takes 24 bytes, and pixel (1, 2) starts at byte (2 * 2
    // + 1) * 4 = 20.
    Vector2u size;
    std::vector<Uint8> pixels;
};

} // namespace sf
