#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <cstdint>

namespace mog {

// Lanes of cars and sidewalks of passers-by.
constexpr std::int32_t farLane = 0;
constexpr std::int32_t nearLane = 1;
constexpr std::int32_t backSidewalk = 0;
constexpr std::int32_t frontSidewalk = 1;

// One car or one passer-by crossing the street. Cars leave kind and walkPhase alone.
struct StreetActor {
    sf::Sprite sprite;
    // Backdrop pixels: left edge of a car driving right, right edge of one driving left,
    // middle column of a passer-by.
    double x = 0;
    // Cars: 1 drives right on the near lane, 0 drives left on the far lane.
    // Passers-by: 0 back sidewalk, 1 front sidewalk.
    std::int32_t lane = 0;
    // Pixels per step; positive moves right.
    double speed = 0;
    std::int32_t kind = 0;
    double walkPhase = 0;
};

} // namespace mog
