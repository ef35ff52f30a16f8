#pragma once

#include "game/StreetActor.hpp"
#include "game/Tables.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace mog {

// The rules of the street that the game plays by and the demo player looks ahead with.

// Out of a hole the monster walks in the band of rows 56 to 82 under the street; a back
// hole holds it at row 55, a front hole at row 83.
constexpr std::int32_t bandTop = 56;
constexpr std::int32_t bandBottom = 82;
constexpr std::int32_t backHoleRow = 55;
constexpr std::int32_t frontHoleRow = 83;
constexpr std::int32_t noHole = -1;

// The hole whose rectangle holds the point strictly inside, or noHole.
inline std::int32_t holeAt(std::int32_t x, std::int32_t y)
{
    std::int32_t found = noHole;
    for (std::size_t i = 0; i < holeRects.size(); ++i) {
        const sf::IntRect& hole = holeRects[i];
        if (hole.left < x && x < hole.left + hole.width && hole.top < y && y < hole.top + hole.height)
            found = static_cast<std::int32_t>(i);
    }
    return found;
}

// The row the monster stays in: held in its hole, or kept in the band.
inline std::int32_t heldRow(std::int32_t y, bool inHole)
{
    return inHole ? std::clamp(y, backHoleRow, frontHoleRow) : std::clamp(y, bandTop, bandBottom);
}

// Below this row the monster is in front of the road's middle and bites the front sidewalk.
constexpr std::int32_t frontRowsBelow = 69;

// A bite lasts this many steps; passers-by over the middle of the hole are held until the
// timer comes down to eatStep, and eaten in that step.
constexpr std::int32_t biteLength = 32;
constexpr std::int32_t eatStep = 16;
// Passers-by walking towards a bite turn back and hurry; caught ones stand practically still
// but keep their direction.
constexpr double fleeFactor = -1.2;
constexpr double caughtFactor = 1e-8;

// The middle of the hole, as fractions of its width, is where the bite catches.
struct BiteZone {
    double left;
    double right;

    explicit BiteZone(const sf::IntRect& hole)
        : left(hole.left + 0.3 * hole.width),
          right(hole.left + 0.7 * hole.width)
    {
    }
    bool contains(double x) const { return left < x && x < right; }
};

// What a bite from the monster's hole reaches: the passers-by of its sidewalk over the middle
// of the hole. Below frontRowsBelow the monster is in a front hole.
struct BiteReach {
    std::int32_t lane;
    BiteZone zone;

    BiteReach(std::int32_t holeIndex, std::int32_t monsterY)
        : lane(monsterY > frontRowsBelow ? frontSidewalk : backSidewalk),
          zone(holeRects[static_cast<std::size_t>(holeIndex)])
    {
    }
    bool reaches(std::int32_t sidewalk, double x) const { return sidewalk == lane && zone.contains(x); }
};

// Where a passer-by stands after its next step: a bite begun now first bites there.
inline double nextX(const StreetActor& passerBy)
{
    return passerBy.x + passerBy.speed;
}

inline bool walksTowards(double x, double speed, std::int32_t monsterX)
{
    return (x < monsterX && speed > 0) || (x > monsterX && speed < 0);
}

// A car driving right reaches the monster only below row 65; one driving left only down to
// row 69. The middle of a car, as fractions of its length, is what hits.
constexpr std::int32_t nearLaneBelow = 65;
constexpr std::int32_t farLaneDownTo = 69;

inline bool carHits(std::int32_t lane, double carX, double carLength, std::int32_t monsterX, std::int32_t monsterY)
{
    constexpr double hitFrom = 0.2;
    constexpr double hitTo = 0.8;
    if (lane == nearLane)
        return monsterY > nearLaneBelow && carX + hitFrom * carLength < monsterX && monsterX < carX + hitTo * carLength;
    return monsterY <= farLaneDownTo && carX - hitTo * carLength < monsterX && monsterX < carX - hitFrom * carLength;
}

} // namespace mog
