// A picture of the street as a player sees it, for the README and for
// judging the art together: every layer, the monster in a back drain, cars in
// both lanes and one passer-by of each kind.
#include "preview.hpp"

#include "art.hpp"
#include "grid.hpp"

namespace mog::art {

namespace {

constexpr int kCanvasWidth = 167;
constexpr int kCanvasHeight = 92;
constexpr int kBlockWidth = 7;
constexpr int kBlockHeight = 8;
constexpr int kScrollX = -74;          // canvas x of street x 0
constexpr int kBackWalkerTop = 16;
constexpr int kFrontWalkerTop = 63;
constexpr int kFarLaneTop = 43;
constexpr int kNearLaneTop = 59;

struct Walker {
    int kind;
    int streetX;    // the figure's middle column
    bool facingLeft;
    int step;
};

// Passers-by are drawn about their middle column (x - 7); facing left they
// are mirrored about it.
void drawWalker(sf::Image& canvas, const sf::Image& sheet, const Walker& w, int top) {
    blendPart(canvas, sheet, 30 * w.kind + 15 * w.step, 0, 15, 27, kScrollX + w.streetX - 7, top,
              w.facingLeft);
}

sf::Image enlarge(const sf::Image& canvas) {
    sf::Image big = blankImage(kCanvasWidth * kBlockWidth, kCanvasHeight * kBlockHeight);
    for (int y = 0; y < kCanvasHeight * kBlockHeight; ++y)
        for (int x = 0; x < kCanvasWidth * kBlockWidth; ++x)
            big.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                         canvas.getPixel(static_cast<unsigned>(x / kBlockWidth),
                                         static_cast<unsigned>(y / kBlockHeight)));
    return big;
}

} // namespace

sf::Image makeStreetPreview(const std::map<std::string, sf::Image>& images) {
    const sf::Image& people = images.at("personnages.png");
    const sf::Image& car = images.at("voiture.png");
    const int carWidth = static_cast<int>(car.getSize().x);
    sf::Image canvas = blankImage(kCanvasWidth, kCanvasHeight, sf::Color::Black);

    blend(canvas, images.at("decor_arriere.png"), kScrollX, 0);
    for (const Walker& w : {Walker{0, 93, false, 0}, Walker{2, 140, true, 1}, Walker{4, 222, true, 0}})
        drawWalker(canvas, people, w, kBackWalkerTop);
    blend(canvas, images.at("decor_millieu.png"), kScrollX, 0);
    blend(canvas, images.at("monstre_arriere_cache.png"), kScrollX + backHoleLeft(2), kBackHoleTop);
    // A car driving left is mirrored and ends at its x; one driving right starts there.
    blend(canvas, car, kScrollX + 132 - carWidth, kFarLaneTop, true);
    blend(canvas, car, kScrollX + 172, kNearLaneTop);
    blend(canvas, images.at("decor_avant.png"), kScrollX, 0);
    for (const Walker& w : {Walker{1, 110, false, 1}, Walker{3, 200, true, 0}})
        drawWalker(canvas, people, w, kFrontWalkerTop);
    return enlarge(canvas);
}

} // namespace mog::art
