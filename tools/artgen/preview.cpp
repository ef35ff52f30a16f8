// A picture of the street as a player sees it, for the README and for
// judging the art together: every layer, the monster in a back drain, cars in
// both lanes and one passer-by of each kind.
#include "preview.hpp"

#include "art.hpp"
#include "grid.hpp"

namespace mog::art {

namespace {

constexpr int canvasWidth = 167;
constexpr int canvasHeight = 92;
constexpr int blockWidth = 7;
constexpr int blockHeight = 8;
constexpr int scrollX = -74; // canvas x of street x 0
constexpr int backWalkerTop = 16;
constexpr int frontWalkerTop = 63;
constexpr int farLaneTop = 43;
constexpr int nearLaneTop = 59;

struct Walker {
    int kind;
    int streetX; // the figure's middle column
    bool facingLeft;
    int step;
};

// Passers-by are drawn about their middle column (x - 7); facing left they
// are mirrored about it.
void drawWalker(sf::Image& canvas, const sf::Image& sheet, const Walker& w, int top)
{
    blendPart(canvas, sheet, 30 * w.kind + 15 * w.step, 0, 15, 27, scrollX + w.streetX - 7, top, w.facingLeft);
}

sf::Image enlarge(const sf::Image& canvas)
{
    sf::Image big = blankImage(canvasWidth * blockWidth, canvasHeight * blockHeight);
    for (int y = 0; y < canvasHeight * blockHeight; ++y)
        for (int x = 0; x < canvasWidth * blockWidth; ++x)
            big.setPixel(
                static_cast<unsigned>(x),
                static_cast<unsigned>(y),
                canvas.getPixel(static_cast<unsigned>(x / blockWidth), static_cast<unsigned>(y / blockHeight)));
    return big;
}

} // namespace

sf::Image makeStreetPreview(const std::map<std::string, sf::Image>& images)
{
    const sf::Image& people = images.at("personnages.png");
    const sf::Image& car = images.at("voiture.png");
    const int carWidth = static_cast<int>(car.getSize().x);
    sf::Image canvas = blankImage(canvasWidth, canvasHeight, sf::Color::Black);

    blend(canvas, images.at("decor_arriere.png"), scrollX, 0);
    for (const Walker& w : {Walker{0, 93, false, 0}, Walker{2, 140, true, 1}, Walker{4, 222, true, 0}})
        drawWalker(canvas, people, w, backWalkerTop);
    blend(canvas, images.at("decor_millieu.png"), scrollX, 0);
    blend(canvas, images.at("monstre_arriere_cache.png"), scrollX + backHoleLeft(2), backHoleTop);
    // A car driving left is mirrored and ends at its x; one driving right starts there.
    blend(canvas, car, scrollX + 132 - carWidth, farLaneTop, true);
    blend(canvas, car, scrollX + 172, nearLaneTop);
    blend(canvas, images.at("decor_avant.png"), scrollX, 0);
    for (const Walker& w : {Walker{1, 110, false, 1}, Walker{3, 200, true, 0}})
        drawWalker(canvas, people, w, frontWalkerTop);
    return enlarge(canvas);
}

} // namespace mog::art
