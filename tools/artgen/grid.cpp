/*
 * Pixel work on sf::Image in memory: filling, drawing text grids, blending one image over another
 * and saving the result. Grids and rectangles reach the image through plot, which drops whatever
 * falls outside, so callers may draw partly over an edge. Blending does its own clipping, because
 * it must also read the pixel underneath.
 */
#include "grid.hpp"

#include "palette.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace mog::art {

sf::Image blankImage(unsigned width, unsigned height, sf::Color fill)
{
    sf::Image image;
    image.create(width, height, fill);
    return image;
}

void plot(sf::Image& image, int x, int y, sf::Color colour)
{
    const sf::Vector2u size = image.getSize();
    // setPixel does no bounds check of its own, and a negative coordinate would turn into a huge
    // one in the unsigned cast below.
    if (x < 0 || y < 0 || x >= static_cast<int>(size.x) || y >= static_cast<int>(size.y))
        return;
    image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), colour);
}

static void drawGridImpl(sf::Image& image, const Grid& grid, int x, int y, bool mirrored)
{
    for (std::size_t row = 0; row < grid.size(); ++row) {
        const std::string& line = grid[row];
        const int width = static_cast<int>(line.size());
        for (int col = 0; col < width; ++col) {
            const char key = line[static_cast<std::size_t>(col)];
            if (isClear(key))
                continue;
            // Mirroring uses this row's own length: with x = 10 and four characters, column 0
            // lands on 13 and column 3 on 10. Rows of unequal length would therefore lose their
            // alignment.
            const int px = mirrored ? x + width - 1 - col : x + col;
            plot(image, px, y + static_cast<int>(row), colourOf(key));
        }
    }
}

void drawGrid(sf::Image& image, const Grid& grid, int x, int y)
{
    drawGridImpl(image, grid, x, y, false);
}

void drawGridMirrored(sf::Image& image, const Grid& grid, int x, int y)
{
    drawGridImpl(image, grid, x, y, true);
}

void fillRect(sf::Image& image, int x, int y, int width, int height, sf::Color colour)
{
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px)
            plot(image, px, py, colour);
}

static sf::Uint8 mix(sf::Uint8 under, sf::Uint8 over, unsigned alpha)
{
    // Alpha 255 gives over, 0 gives under; 200 over 100 at alpha 128 gives 38300 / 255 = 150,
    // rounded down.
    return static_cast<sf::Uint8>((over * alpha + under * (255 - alpha)) / 255);
}

void blendPart(sf::Image& dst, const sf::Image& src, int sx, int sy, int w, int h, int x, int y, bool mirrored)
{
    const sf::Vector2u size = dst.getSize();
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const int px = mirrored ? x + w - 1 - col : x + col;
            const int py = y + row;
            // Only the destination is clipped; the source rectangle must lie wholly inside src.
            if (px < 0 || py < 0 || px >= static_cast<int>(size.x) || py >= static_cast<int>(size.y))
                continue;
            const sf::Color over = src.getPixel(static_cast<unsigned>(sx + col), static_cast<unsigned>(sy + row));
            if (over.a == 0)
                continue;
            const sf::Color under = dst.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py));
            const sf::Color out(mix(under.r, over.r, over.a),
                                mix(under.g, over.g, over.a),
                                mix(under.b, over.b, over.a),
                                static_cast<sf::Uint8>(std::max<unsigned>(under.a, over.a)));
            dst.setPixel(static_cast<unsigned>(px), static_cast<unsigned>(py), out);
        }
    }
}

void blend(sf::Image& dst, const sf::Image& src, int x, int y, bool mirrored)
{
    const sf::Vector2u size = src.getSize();
    blendPart(dst, src, 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), x, y, mirrored);
}

void savePng(const sf::Image& image, const std::string& path)
{
    // SFML picks the format from the path's extension, so the path must end in .png.
    if (!image.saveToFile(path)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace mog::art
