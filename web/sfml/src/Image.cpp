/*
 * Holds a picture in memory as RGBA bytes, four to a pixel, with rows from the top and no padding
 * between them. Both loaders have stb decode a PNG into that layout, hand the result to create(),
 * which copies it, and then free stb's buffer. The editing methods work in place on the same
 * bytes, finding a pixel at (y * width + x) * 4. size and pixels change together: an empty image
 * has size 0 by 0 and no bytes.
 */
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cstring>

// stb's own code is not held to the game's warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_IMPLEMENTATION_WARNING
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace sf {

namespace {

std::string lowerCaseExtension(const std::string& filename)
{
    const std::size_t dot = filename.rfind('.');
    // Without a dot the extension is empty, and with several the last one counts: "a.b.PNG" gives
    // "png".
    std::string extension = dot == std::string::npos ? "" : filename.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        // Only A to Z are changed, whatever the locale; other bytes pass through.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return extension;
}

} // namespace

void Image::create(unsigned int width, unsigned int height, const Color& color)
{
    // One zero side empties the whole image, so a size such as 0 by 5 is never kept.
    if (width == 0 || height == 0) {
        size = Vector2u();
        pixels.clear();
        return;
    }
    size = Vector2u(width, height);
    pixels.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
}

void Image::create(unsigned int width, unsigned int height, const Uint8* source)
{
    if (source == nullptr || width == 0 || height == 0) {
        size = Vector2u();
        pixels.clear();
        return;
    }
    size = Vector2u(width, height);
    // The source must hold width * height * 4 bytes; they are copied, so the caller keeps its
    // buffer.
    pixels.assign(source, source + std::size_t(width) * height * 4);
}

bool Image::loadFromFile(const std::string& filename)
{
    // Emptied before decoding, so a failed load leaves an empty image rather than the former
    // picture.
    pixels.clear();
    size = Vector2u();
    int width = 0;
    int height = 0;
    int channels = 0;
    // STBI_rgb_alpha makes stb give four bytes a pixel whatever the file holds, as create()
    // expects; channels receives the file's own count and is not used.
    unsigned char* data = stbi_load(filename.c_str(), &width, &height, &channels, STBI_rgb_alpha);
    if (data == nullptr || width <= 0 || height <= 0) {
        // Accepts nullptr, so this one branch serves both a failed decode and an unusable size.
        stbi_image_free(data);
        err() << "Failed to load image \"" << filename << "\". Reason: " << stbi_failure_reason() << std::endl;
        return false;
    }
    create(static_cast<unsigned>(width), static_cast<unsigned>(height), data);
    stbi_image_free(data);
    return true;
}

bool Image::loadFromMemory(const void* data, std::size_t dataSize)
{
    pixels.clear();
    size = Vector2u();
    if (data == nullptr || dataSize == 0) {
        err() << "Failed to load image from memory, no data provided" << std::endl;
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* decoded = stbi_load_from_memory(static_cast<const unsigned char*>(data),
                                                   static_cast<int>(dataSize),
                                                   &width,
                                                   &height,
                                                   &channels,
                                                   STBI_rgb_alpha);
    if (decoded == nullptr || width <= 0 || height <= 0) {
        stbi_image_free(decoded);
        err() << "Failed to load image from memory. Reason: " << stbi_failure_reason() << std::endl;
        return false;
    }
    create(static_cast<unsigned>(width), static_cast<unsigned>(height), decoded);
    stbi_image_free(decoded);
    return true;
}

bool Image::saveToFile(const std::string& filename) const
{
    // PNG is the one format written; an empty image or another extension goes straight to the
    // error below.
    if (!pixels.empty() && lowerCaseExtension(filename) == "png") {
        const int width = static_cast<int>(size.x);
        const int height = static_cast<int>(size.y);
        // A stride of 0 tells stb that the rows follow each other without gaps.
        if (stbi_write_png(filename.c_str(), width, height, 4, pixels.data(), 0) != 0)
            return true;
    }
    err() << "Failed to save image \"" << filename << "\"" << std::endl;
    return false;
}

void Image::createMaskFromColor(const Color& color, Uint8 alpha)
{
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Alpha must match as well: a pixel of the same red, green and blue but another alpha is
        // left alone.
        if (pixels[i] == color.r && pixels[i + 1] == color.g && pixels[i + 2] == color.b && pixels[i + 3] == color.a)
            pixels[i + 3] = alpha;
    }
}

void Image::copy(const Image& source, unsigned int destX, unsigned int destY, const IntRect& sourceRect,
                 bool applyAlpha)
{
    if (source.size.x == 0 || source.size.y == 0 || size.x == 0 || size.y == 0)
        return;
    IntRect area = sourceRect;
    // An empty rectangle stands for the whole source.
    if (area.width == 0 || area.height == 0)
        area = IntRect(0, 0, static_cast<int>(source.size.x), static_cast<int>(source.size.y));
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    // Cut to what the source has right of left: with a source 64 wide and left 48, a width of 32
    // becomes 16.
    area.width = std::min(area.width, static_cast<int>(source.size.x) - area.left);
    area.height = std::min(area.height, static_cast<int>(source.size.y) - area.top);
    // Cut again to the room left in this image. A destination at or past the edge gives zero or
    // less, and the loops below then do nothing.
    const int width = std::min(area.width, static_cast<int>(size.x) - static_cast<int>(destX));
    const int height = std::min(area.height, static_cast<int>(size.y) - static_cast<int>(destY));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Uint8* from = &source.pixels[(std::size_t(area.top + y) * source.size.x + area.left + x) * 4];
            Uint8* to = &pixels[(std::size_t(destY + y) * size.x + destX + x) * 4];
            if (!applyAlpha) {
                // Without blending the source pixel replaces the target, its alpha included.
                std::memcpy(to, from, 4);
                continue;
            }
            // Source over target: colour 200 at alpha 128 over 100 gives (200 * 128 + 100 * 127) /
            // 255 = 150.
            const int alpha = from[3];
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<Uint8>((from[channel] * alpha + to[channel] * (255 - alpha)) / 255);
            // The coverage left open by the source is filled by the target's own alpha, so an
            // opaque target stays opaque: 128 + 255 * 127 / 255 = 255.
            to[3] = static_cast<Uint8>(alpha + to[3] * (255 - alpha) / 255);
        }
    }
}

void Image::setPixel(unsigned int x, unsigned int y, const Color& color)
{
    // No bounds check: x and y must lie inside the image, here and in getPixel().
    Uint8* pixel = &pixels[(std::size_t(y) * size.x + x) * 4];
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = color.a;
}

Color Image::getPixel(unsigned int x, unsigned int y) const
{
    const Uint8* pixel = &pixels[(std::size_t(y) * size.x + x) * 4];
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]);
}

const Uint8* Image::getPixelsPtr() const
{
    if (pixels.empty()) {
        err() << "Trying to access the pixels of an empty image" << std::endl;
        return nullptr;
    }
    // The pointer holds until the pixels are resized or replaced, as by create() or a load.
    return pixels.data();
}

void Image::flipHorizontally()
{
    for (unsigned y = 0; y < size.y; ++y) {
        // Stops at half the width, since going on would swap the pixels back. With a width of 5,
        // columns 0 and 1 trade with 4 and 3, and column 2 stays.
        for (unsigned x = 0; x < size.x / 2; ++x) {
            Uint8* left = &pixels[(std::size_t(y) * size.x + x) * 4];
            Uint8* right = &pixels[(std::size_t(y) * size.x + size.x - 1 - x) * 4];
            std::swap_ranges(left, left + 4, right);
        }
    }
}

void Image::flipVertically()
{
    const std::size_t rowSize = std::size_t(size.x) * 4;
    // Whole rows trade places up to the middle; with an odd height the middle row stays.
    for (unsigned y = 0; y < size.y / 2; ++y) {
        auto top = pixels.begin() + static_cast<std::ptrdiff_t>(y * rowSize);
        auto bottom = pixels.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * rowSize);
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowSize), bottom);
    }
}

} // namespace sf
