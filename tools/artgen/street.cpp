// The street, side on, at night: sky and buildings, the back pavement, the
// back kerb with its five gutter drains, the road, and the front kerb and
// pavement with four open pits. It is painted as one opaque picture (the far
// layer, also the title menu's background) and then cut into the middle layer
// (back kerb and road) and the near layer (front gutter and pavement).
#include "art.hpp"
#include "grid.hpp"
#include "palette.hpp"

namespace mog::art {

namespace {

// Rows of the scene, top to bottom.
constexpr int skyLow = 14;   // the sky lightens a little from here down
constexpr int ground = 36;   // buildings end, back pavement begins
constexpr int backKerb = 44; // kerb top; the middle layer starts here
constexpr int roadTop = 47;
constexpr int laneLine = 66;    // centre line between the two lanes
constexpr int frontGutter = 80; // the near layer starts here
constexpr int frontKerb = 82;
constexpr int frontPavement = 84;

sf::Color c(char key)
{
    return colourOf(key);
}

void paintSky(sf::Image& img, Dice& dice)
{
    for (int y = 0; y < ground; ++y)
        for (int x = 0; x < streetWidth; ++x) {
            // A dithered seam between the two sky shades.
            const bool low = y > skyLow || (y == skyLow && (x % 2 == 0)) || (y == skyLow - 1 && x % 4 == 0);
            img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), c(low ? '2' : '1'));
        }
    for (int i = 0; i < 40; ++i) {
        const int x = dice.roll(streetWidth), y = dice.roll(20);
        plot(img, x, y, c(i % 5 == 0 ? 'w' : i % 3 == 0 ? 'B' : '5'));
    }
}

// The moon sits right of the menu's title so that the title stays on plain sky.
void paintMoon(sf::Image& img)
{
    const Grid moon = {
        "...YYYY...",
        "..YYYYYYw.",
        ".YY9YYYYYw",
        ".YYYYYY9YY",
        ".YYYYYYYYY",
        ".Y9YYYYYYY",
        "..YYYYY9Y.",
        "...YYYYY..",
    };
    drawGrid(img, moon, 140, 2);
}

struct Building {
    int width;
    int top;
    char wall;
};

void paintWindows(sf::Image& img, Dice& dice, int left, int width, int top)
{
    for (int wy = top + 3; wy + 3 < ground - 8; wy += 6)
        for (int wx = left + 2; wx + 3 <= left + width - 2; wx += 5) {
            const int r = dice.roll(10);
            const char glass = r < 3 ? 'Y' : r < 4 ? 'y' : r < 5 ? 'C' : '1';
            fillRect(img, wx, wy, 3, 3, c(glass));
            if (glass != '1')
                plot(img, wx, wy + 2, c('x')); // a sill shadow under lit glass
        }
}

// Every other building has a shop with a lit window and a neon strip.
void paintShop(sf::Image& img, Dice& dice, int left, int width)
{
    static const char neon[] = {'m', 'c', 'g', 'p', 'r'};
    const char strip = neon[dice.roll(5)];
    fillRect(img, left + 2, ground - 8, width - 4, 1, c(strip));
    fillRect(img, left + 3, ground - 6, width - 10, 5, c('Y'));
    fillRect(img, left + 3, ground - 2, width - 10, 1, c('x'));
    fillRect(img, left + width - 6, ground - 6, 3, 6, c('d')); // door
}

void paintBuildings(sf::Image& img, Dice& dice)
{
    static const Building kinds[] = {
        {34, 12, '4'},
        {26, 20, '3'},
        {40, 9, '4'},
        {22, 17, '3'},
        {30, 14, '4'},
        {36, 22, '3'},
        {28, 8, '4'},
        {24, 16, '3'},
    };
    int x = -3, i = 0;
    while (x < streetWidth) {
        const Building& b = kinds[i % 8];
        fillRect(img, x, b.top, b.width, ground - b.top, c(b.wall));
        fillRect(img, x, b.top, b.width, 1, c('5'));                      // roof edge catches the moon
        fillRect(img, x + b.width - 1, b.top, 1, ground - b.top, c('2')); // gap between houses
        paintWindows(img, dice, x, b.width, b.top);
        if (i % 2 == 0)
            paintShop(img, dice, x, b.width);
        x += b.width;
        ++i;
    }
}

void paintLamp(sf::Image& img, int x)
{
    fillRect(img, x, 12, 1, backKerb - 12, c('8'));
    fillRect(img, x - 1, 41, 3, 2, c('7'));
    const Grid head = {
        ".888.",
        "8YYY8",
        ".Y.Y.",
    };
    drawGrid(img, head, x - 2, 10);
}

void paintBackPavement(sf::Image& img)
{
    fillRect(img, 0, ground, streetWidth, backKerb - ground, c('5'));
    fillRect(img, 0, ground, streetWidth, 1, c('4')); // shadow at the wall's foot
    for (int x = 7; x < streetWidth; x += 12)         // paving joints
        fillRect(img, x, ground + 2, 1, backKerb - ground - 2, c('4'));
    for (int i = 0; i < 5; ++i)
        paintLamp(img, backHoleLeft(i) + holeWidth + 24);
}

void paintRoad(sf::Image& img, Dice& dice)
{
    fillRect(img, 0, backKerb, streetWidth, 1, c('9'));     // kerb top
    fillRect(img, 0, backKerb + 1, streetWidth, 2, c('7')); // kerb face
    fillRect(img, 0, roadTop, streetWidth, frontGutter - roadTop, c('6'));
    fillRect(img, 0, roadTop, streetWidth, 1, c('d')); // the kerb's shadow
    for (int i = 0; i < 260; ++i) {                    // worn asphalt
        const int x = dice.roll(streetWidth), y = roadTop + 1 + dice.roll(frontGutter - roadTop - 1);
        plot(img, x, y, c(i % 3 == 0 ? 'd' : '7'));
    }
    for (int x = 4; x < streetWidth; x += 18)
        fillRect(img, x, laneLine, 10, 1, c('x'));
}

void paintBackDrain(sf::Image& img, int left)
{
    fillRect(img, left - 1, backHoleTop - 1, holeWidth + 2, 1, c('8'));
    fillRect(img, left, backHoleTop, holeWidth, backHoleHeight, c('k'));
    fillRect(img, left + 1, backHoleTop + backHoleHeight - 1, holeWidth - 2, 1, c('U'));
    fillRect(img, left - 1, backHoleTop + backHoleHeight, holeWidth + 2, 1, c('7'));
}

void paintFront(sf::Image& img)
{
    fillRect(img, 0, frontGutter, streetWidth, 2, c('d'));
    fillRect(img, 0, frontKerb, streetWidth, 1, c('9'));
    fillRect(img, 0, frontKerb + 1, streetWidth, 1, c('8'));
    fillRect(img, 0, frontPavement, streetWidth, streetHeight - frontPavement, c('5'));
    for (int x = 3; x < streetWidth; x += 14)
        fillRect(img, x, frontPavement, 1, streetHeight - frontPavement, c('4'));
}

// An open pit in the front pavement: a metal rim around darkness.
void paintFrontPit(sf::Image& img, int left)
{
    fillRect(img, left, frontHoleTop, holeWidth, frontHoleHeight, c('8'));
    fillRect(img, left + 1, frontHoleTop + 1, holeWidth - 2, frontHoleHeight - 1, c('k'));
    fillRect(img, left + 1, frontHoleTop + 1, holeWidth - 2, 1, c('d'));
    fillRect(img, left + 2, streetHeight - 1, holeWidth - 4, 1, c('U'));
}

// Copies the rows first .. last of the scene; everything else stays transparent.
sf::Image cutRows(const sf::Image& scene, int first, int last)
{
    sf::Image layer = blankImage(streetWidth, streetHeight);
    layer.copy(scene, 0, static_cast<unsigned>(first), sf::IntRect(0, first, streetWidth, last - first + 1));
    return layer;
}

} // namespace

StreetLayers makeStreet()
{
    Dice dice(1979);
    sf::Image scene = blankImage(streetWidth, streetHeight, c('k'));
    paintSky(scene, dice);
    paintMoon(scene);
    paintBuildings(scene, dice);
    paintBackPavement(scene);
    paintRoad(scene, dice);
    for (int i = 0; i < 5; ++i)
        paintBackDrain(scene, backHoleLeft(i));
    paintFront(scene);
    for (int i = 0; i < 4; ++i)
        paintFrontPit(scene, frontHoleLeft(i));

    StreetLayers layers;
    layers.middle = cutRows(scene, backKerb, frontGutter - 1);
    layers.near = cutRows(scene, frontGutter, streetHeight - 1);
    layers.far = scene;
    return layers;
}

} // namespace mog::art
