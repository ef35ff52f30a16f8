#pragma once

#include "game/LevelSpec.hpp"
#include "save/RunRules.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mog {

// Slots of Ingame::textures, in loading order.
enum TextureSlot : std::size_t {
    backTexture,
    middleTexture,
    frontTexture,
    carTexture,
    passerByTexture,
    monsterBackTexture,
    monsterFrontTexture,
    monsterTexture,
    backLurkTexture,
    frontLurkTexture,
    lifebarTexture,
    fontTexture,
    textureCount
};

inline const std::array<std::string, textureCount> texturePaths = {
    "./res/decor_arriere.png",
    "./res/decor_millieu.png",
    "./res/decor_avant.png",
    "./res/voiture.png",
    "./res/personnages.png",
    "./res/monstre_arriere.png",
    "./res/monstre_avant.png",
    "./res/monstre.png",
    "./res/monstre_arriere_cache.png",
    "./res/monstre_avant_cache.png",
    "./res/lifebar.png",
    "./res/font.png",
};

// The nine holes in backdrop pixels: 0 to 4 in the back row, 5 to 8 in the front row.
inline const std::array<sf::IntRect, 9> holeRects = {{
    {6, 53, 26, 3},
    {80, 53, 26, 3},
    {154, 53, 26, 3},
    {228, 53, 26, 3},
    {302, 53, 26, 3},
    {43, 82, 26, 10},
    {117, 82, 26, 10},
    {191, 82, 26, 10},
    {265, 82, 26, 10},
}};
constexpr int lastBackHole = 4;

inline const sf::IntRect& holeRect(std::int32_t holeIndex)
{
    return holeRects[static_cast<std::size_t>(holeIndex)];
}

// The rows the passers-by of each sidewalk stand at, the tops of their figures.
constexpr float backSidewalkY = 16;
constexpr float frontSidewalkY = 63;
// The street's text, one line under another.
constexpr int lineHeight = 8;

// Passer-by kinds, also the columns of the passer-by sheet.
inline const std::array<std::string, 5> kindNames = {
    "green shirt guys",
    "teal shirt women",
    "sexy black wear dude",
    "hot pink girl",
    "strange guy with no face",
};
constexpr int anyKind = -1;
// Each kind has two walking cells side by side on the passer-by sheet.
constexpr int passerByCellWidth = 15;
constexpr int passerByCellHeight = 27;
constexpr int passerByKindStride = 2 * passerByCellWidth;
constexpr int endless = -1;

inline constexpr std::array<LevelSpec, levelCount> levelTable = {{
    {10, 0, 10, -1, true},
    {10, 10, 10, -1, true},
    {20, 0, 5, 0, true},
    {20, 10, 5, 3, true},
    {30, 20, 20, -1, true},
    {20, 20, 5, 2, true},
    {30, 20, 5, 4, true},
    {30, 30, 20, -1, true},
    {30, 30, 10, 1, true},
    {40, 35, 10, 3, true},
    {40, 35, -1, 4, true},
}};

// Every row can be played: speeds are drawn with rand() % spread, so a spread of 0 would
// divide by zero (a car spread of 0 means no cars, and no draw); a target is a count or
// endless; a required kind is a kind or any.
constexpr bool playable(const LevelSpec& row)
{
    return row.passerSpeed > 0 && row.carSpeed >= 0 && (row.eatTarget > 0 || row.eatTarget == endless) &&
        row.requiredKind >= anyKind &&
        row.requiredKind < static_cast<std::int32_t>(std::tuple_size<decltype(kindNames)>::value);
}

constexpr bool allPlayable(const std::array<LevelSpec, 11>& table)
{
    for (const LevelSpec& row : table) {
        if (!playable(row))
            return false;
    }
    return true;
}
static_assert(allPlayable(levelTable), "a level row has a speed spread, target or kind out of range");

// The monster's bite figure for biteTimer / 4: it rises through 0..3 and sinks back.
constexpr std::array<int, 9> biteFrames = {0, 1, 2, 3, 3, 2, 1, 0, 0};

} // namespace mog
