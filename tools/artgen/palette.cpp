#include "palette.hpp"

#include <cstdio>
#include <cstdlib>

namespace mog::art {

namespace {

struct Entry {
    char key;
    sf::Color colour;
};

// The game's sixteen colours first, then the shades. Lower case is the full
// colour, upper case its light variant, digits and a few symbols the dark
// shades (mostly for the night sky, walls and asphalt).
const Entry entries[] = {
    {'k', {0, 0, 0}},       // black
    {'w', {255, 255, 255}}, // white
    {'r', {182, 31, 33}},   // red
    {'c', {77, 240, 255}},  // cyan
    {'p', {180, 63, 255}},  // purple
    {'g', {68, 226, 55}},   // green
    {'b', {26, 52, 255}},   // blue
    {'y', {220, 215, 27}},  // yellow
    {'o', {202, 84, 0}},    // orange
    {'O', {233, 176, 114}}, // light orange (skin)
    {'R', {231, 146, 147}}, // light red
    {'C', {154, 247, 253}}, // light cyan
    {'P', {224, 159, 255}}, // light purple
    {'G', {143, 228, 147}}, // light green
    {'B', {130, 144, 255}}, // light blue
    {'Y', {229, 222, 133}}, // light yellow
    // Shades.
    {'1', {8, 10, 34}},     // night sky, top
    {'2', {14, 20, 60}},    // night sky, low / deep blue
    {'3', {30, 24, 66}},    // far buildings
    {'4', {46, 38, 92}},    // near buildings
    {'5', {70, 60, 120}},   // building edges, pavement light
    {'6', {36, 36, 52}},    // asphalt
    {'7', {56, 56, 74}},    // kerb face, road wear
    {'8', {96, 96, 120}},   // kerb top, grey metal
    {'9', {160, 160, 176}}, // light grey (shine, road marks)
    {'d', {20, 20, 28}},    // shadow, inside of holes
    {'e', {90, 16, 17}},    // dark red
    {'f', {34, 113, 28}},   // dark green
    {'t', {24, 150, 160}},  // teal (dark cyan)
    {'T', {12, 90, 100}},   // dark teal
    {'u', {90, 30, 128}},   // dark purple
    {'U', {55, 18, 80}},    // deepest purple
    {'n', {110, 50, 10}},   // brown (dark orange)
    {'m', {240, 70, 170}},  // hot pink (red and purple mixed)
    {'M', {150, 30, 100}},  // dark pink
    {'v', {13, 26, 128}},   // dark blue (jeans)
    {'x', {110, 108, 14}},  // dark yellow
};

} // namespace

bool isClear(char key)
{
    return key == '.' || key == ' ';
}

sf::Color colourOf(char key)
{
    if (isClear(key))
        return sf::Color::Transparent;
    for (const Entry& e : entries)
        if (e.key == key)
            return e.colour;
    // A typo in a sprite grid is a bug in the sources: stop loudly rather
    // than write a picture with a wrong pixel.
    std::fprintf(stderr, "artgen: no palette entry for '%c'\n", key);
    std::exit(1);
}

} // namespace mog::art
