#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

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
// on a level that wants one kind, a picture of that kind, right to left.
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
        count += "/" + std::to_string(level().eatTarget);
    const std::string levelName = "Level " + std::to_string(levelIndex + 1);
    glyphSprite.setColor(sf::Color::White);
    right -= textWidth(glyphSprite, count);
    drawStreetText(target, count, right, progressTextY);
    right -= progressGap + textWidth(glyphSprite, levelName);
    drawStreetText(target, levelName, right, progressTextY);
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
