#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <string>

namespace mog {

namespace {
// The progress stands in the top right corner, in the sky above the back sidewalk's
// passers-by (who stand from row 16): no hole and no part of the monster reaches above row
// 12, the health bar and the objective's first line keep the left half, and the bottom
// row, where the front holes are, stays clear.
constexpr int progressRight = 165;
constexpr int progressTextY = 2;
constexpr int progressGap = 6;
// The wanted kind's standing passer-by, cut to its head and shirt so that it fits the band.
constexpr int standingCell = 1;
constexpr int kindPictureY = 1;
constexpr int kindPictureRows = 11;
} // namespace

// The level, the eaten count out of the target (the count alone on the endless level) and,
// on a level that wants one kind, a picture of that kind, right to left. A bite that eats
// two at once, or one during the congratulation, takes the count past the target: the
// progress never reads more than the target.
void Ingame::drawProgress(sf::RenderTarget& target)
{
    int right = progressRight;
    if (level().requiredKind != anyKind) {
        right -= passerByCellWidth;
        drawWantedKind(target, right);
        right -= progressGap;
    }
    std::string count = std::to_string(eatenCount);
    if (level().eatTarget != endless)
        count = std::to_string(std::min(eatenCount, level().eatTarget)) + "/" + std::to_string(level().eatTarget);
    const std::string levelName = "Level " + std::to_string(levelIndex + 1);
    glyphSprite.setColor(sf::Color::White);
    const int countX = right - textWidth(glyphSprite, count);
    const int levelX = countX - progressGap - textWidth(glyphSprite, levelName);
    drawProgressBacking(target, levelX, right);
    drawStreetText(target, count, countX, progressTextY);
    drawStreetText(target, levelName, levelX, progressTextY);
}

// One dark band under the whole line, edges included, so that no star shows through the
// gaps between its words and splits them.
void Ingame::drawProgressBacking(sf::RenderTarget& target, int left, int right)
{
    sf::RectangleShape backing({static_cast<float>(right - left + 1), static_cast<float>(glyphHeight + 2)});
    backing.setPosition(static_cast<float>(left - 1), progressTextY - 1);
    backing.setFillColor(textEdgeColour);
    target.draw(backing);
}

// Edged like the text, so that a dark figure shows on the night sky.
void Ingame::drawWantedKind(sf::RenderTarget& target, int x)
{
    sf::Sprite picture(textures[passerByTexture],
                       {passerByKindStride * level().requiredKind + passerByCellWidth * standingCell,
                        0,
                        passerByCellWidth,
                        kindPictureRows});
    picture.setColor(textEdgeColour);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            picture.setPosition(static_cast<float>(x + dx), static_cast<float>(kindPictureY + dy));
            target.draw(picture);
        }
    }
    picture.setColor(sf::Color::White);
    picture.setPosition(static_cast<float>(x), kindPictureY);
    target.draw(picture);
}

} // namespace mog
