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
constexpr int kSkyLow = 14;        // the sky lightens a little from here down
constexpr int kGround = 36;        // buildings end, back pavement begins
constexpr int kBackKerb = 44;      // kerb top; the middle layer starts here
constexpr int kRoadTop = 47;
constexpr int kLaneLine = 66;      // centre line between the two lanes
constexpr int kFrontGutter = 80;   // the near layer starts here
constexpr int kFrontKerb = 82;
constexpr int kFrontPavement = 84;

sf::Color c(char key) { return colourOf(key); }

void paintSky(sf::Image& img, Dice& dice) {
    for (int y = 0; y < kGround; ++y)
        for (int x = 0; x < kStreetWidth; ++x) {
            // A dithered seam between the two sky shades.
            const bool low = y > kSkyLow || (y == kSkyLow && (x % 2 == 0)) ||
                             (y == kSkyLow - 1 && x % 4 == 0);
            img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), c(low ? '2' : '1'));
        }
    for (int i = 0; i < 40; ++i) {
        const int x = dice.roll(kStreetWidth), y = dice.roll(20);
        plot(img, x, y, c(i % 5 == 0 ? 'w' : i % 3 == 0 ? 'B' : '5'));
    }
}

// The moon sits right of the menu's title so that the title stays on plain sky.
void paintMoon(sf::Image& img) {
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

void paintWindows(sf::Image& img, Dice& dice, int left, int width, int top) {
    for (int wy = top + 3; wy + 3 < kGround - 8; wy += 6)
        for (int wx = left + 2; wx + 3 <= left + width - 2; wx += 5) {
            const int r = dice.roll(10);
            const char glass = r < 3 ? 'Y' : r < 4 ? 'y' : r < 5 ? 'C' : '1';
            fillRect(img, wx, wy, 3, 3, c(glass));
            if (glass != '1')
                plot(img, wx, wy + 2, c('x')); // a sill shadow under lit glass
        }
}

// Every other building has a shop with a lit window and a neon strip.
void paintShop(sf::Image& img, Dice& dice, int left, int width) {
    static const char neon[] = {'m', 'c', 'g', 'p', 'r'};
    const char strip = neon[dice.roll(5)];
    fillRect(img, left + 2, kGround - 8, width - 4, 1, c(strip));
    fillRect(img, left + 3, kGround - 6, width - 10, 5, c('Y'));
    fillRect(img, left + 3, kGround - 2, width - 10, 1, c('x'));
    fillRect(img, left + width - 6, kGround - 6, 3, 6, c('d')); // door
}

void paintBuildings(sf::Image& img, Dice& dice) {
    static const Building kinds[] = {
        {34, 12, '4'}, {26, 20, '3'}, {40, 9, '4'}, {22, 17, '3'},
        {30, 14, '4'}, {36, 22, '3'}, {28, 8, '4'}, {24, 16, '3'},
    };
    int x = -3, i = 0;
    while (x < kStreetWidth) {
        const Building& b = kinds[i % 8];
        fillRect(img, x, b.top, b.width, kGround - b.top, c(b.wall));
        fillRect(img, x, b.top, b.width, 1, c('5'));        // roof edge catches the moon
        fillRect(img, x + b.width - 1, b.top, 1, kGround - b.top, c('2')); // gap between houses
        paintWindows(img, dice, x, b.width, b.top);
        if (i % 2 == 0)
            paintShop(img, dice, x, b.width);
        x += b.width;
        ++i;
    }
}

void paintLamp(sf::Image& img, int x) {
    fillRect(img, x, 12, 1, kBackKerb - 12, c('8'));
    fillRect(img, x - 1, 41, 3, 2, c('7'));
    const Grid head = {
        ".888.",
        "8YYY8",
        ".Y.Y.",
    };
    drawGrid(img, head, x - 2, 10);
}

void paintBackPavement(sf::Image& img) {
    fillRect(img, 0, kGround, kStreetWidth, kBackKerb - kGround, c('5'));
    fillRect(img, 0, kGround, kStreetWidth, 1, c('4'));      // shadow at the wall's foot
    for (int x = 7; x < kStreetWidth; x += 12)                // paving joints
        fillRect(img, x, kGround + 2, 1, kBackKerb - kGround - 2, c('4'));
    for (int i = 0; i < 5; ++i)
        paintLamp(img, backHoleLeft(i) + kHoleWidth + 24);
}

void paintRoad(sf::Image& img, Dice& dice) {
    fillRect(img, 0, kBackKerb, kStreetWidth, 1, c('9'));     // kerb top
    fillRect(img, 0, kBackKerb + 1, kStreetWidth, 2, c('7')); // kerb face
    fillRect(img, 0, kRoadTop, kStreetWidth, kFrontGutter - kRoadTop, c('6'));
    fillRect(img, 0, kRoadTop, kStreetWidth, 1, c('d'));      // the kerb's shadow
    for (int i = 0; i < 260; ++i) {                           // worn asphalt
        const int x = dice.roll(kStreetWidth), y = kRoadTop + 1 + dice.roll(kFrontGutter - kRoadTop - 1);
        plot(img, x, y, c(i % 3 == 0 ? 'd' : '7'));
    }
    for (int x = 4; x < kStreetWidth; x += 18)
        fillRect(img, x, kLaneLine, 10, 1, c('x'));
}

void paintBackDrain(sf::Image& img, int left) {
    fillRect(img, left - 1, kBackHoleTop - 1, kHoleWidth + 2, 1, c('8'));
    fillRect(img, left, kBackHoleTop, kHoleWidth, kBackHoleHeight, c('k'));
    fillRect(img, left + 1, kBackHoleTop + kBackHoleHeight - 1, kHoleWidth - 2, 1, c('U'));
    fillRect(img, left - 1, kBackHoleTop + kBackHoleHeight, kHoleWidth + 2, 1, c('7'));
}

void paintFront(sf::Image& img) {
    fillRect(img, 0, kFrontGutter, kStreetWidth, 2, c('d'));
    fillRect(img, 0, kFrontKerb, kStreetWidth, 1, c('9'));
    fillRect(img, 0, kFrontKerb + 1, kStreetWidth, 1, c('8'));
    fillRect(img, 0, kFrontPavement, kStreetWidth, kStreetHeight - kFrontPavement, c('5'));
    for (int x = 3; x < kStreetWidth; x += 14)
        fillRect(img, x, kFrontPavement, 1, kStreetHeight - kFrontPavement, c('4'));
}

// An open pit in the front pavement: a metal rim around darkness.
void paintFrontPit(sf::Image& img, int left) {
    fillRect(img, left, kFrontHoleTop, kHoleWidth, kFrontHoleHeight, c('8'));
    fillRect(img, left + 1, kFrontHoleTop + 1, kHoleWidth - 2, kFrontHoleHeight - 1, c('k'));
    fillRect(img, left + 1, kFrontHoleTop + 1, kHoleWidth - 2, 1, c('d'));
    fillRect(img, left + 2, kStreetHeight - 1, kHoleWidth - 4, 1, c('U'));
}

// Copies the rows first .. last of the scene; everything else stays transparent.
sf::Image cutRows(const sf::Image& scene, int first, int last) {
    sf::Image layer = blankImage(kStreetWidth, kStreetHeight);
    layer.copy(scene, 0, static_cast<unsigned>(first),
               sf::IntRect(0, first, kStreetWidth, last - first + 1));
    return layer;
}

} // namespace

StreetLayers makeStreet() {
    Dice dice(1979);
    sf::Image scene = blankImage(kStreetWidth, kStreetHeight, c('k'));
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
    layers.middle = cutRows(scene, kBackKerb, kFrontGutter - 1);
    layers.near = cutRows(scene, kFrontGutter, kStreetHeight - 1);
    layers.far = scene;
    return layers;
}

} // namespace mog::art
