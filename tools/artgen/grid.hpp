#pragma once
#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

namespace mog::art {

// A picture written as text: one string per row, one palette character per
// pixel (see palette.hpp).
using Grid = std::vector<std::string>;

// A new image of the given size filled with one colour (transparent by default).
sf::Image blankImage(unsigned width, unsigned height, sf::Color fill = sf::Color::Transparent);

// Paints the grid's non-clear pixels with their top-left corner at (x, y);
// pixels that fall outside the image are dropped.
void drawGrid(sf::Image& image, const Grid& grid, int x, int y);

// Same, mirrored left to right.
void drawGridMirrored(sf::Image& image, const Grid& grid, int x, int y);

void fillRect(sf::Image& image, int x, int y, int width, int height, sf::Color colour);

// Sets one pixel if it lies inside the image.
void plot(sf::Image& image, int x, int y, sf::Color colour);

// Draws src over dst at (x, y) with alpha blending, optionally mirrored.
void blend(sf::Image& dst, const sf::Image& src, int x, int y, bool mirrored = false);

// Draws the rectangle (sx, sy, w, h) of src over dst at (x, y), optionally mirrored.
void blendPart(sf::Image& dst, const sf::Image& src, int sx, int sy, int w, int h, int x, int y, bool mirrored = false);

// Writes a PNG; exits the program if the file cannot be written.
void savePng(const sf::Image& image, const std::string& path);

} // namespace mog::art

namespace mog::art {

// A tiny fixed-seed generator for scattering windows, stars and road flecks:
// the same seed always paints the same street, on every machine.
class Dice {
public:
    explicit Dice(unsigned seed)
        : state(seed)
    {
    }
    // A number in 0 .. bound - 1.
    int roll(int bound)
    {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<unsigned>(bound));
    }

private:
    unsigned state;
};

} // namespace mog::art
