#pragma once
#include <SFML/Graphics/Image.hpp>

// The makers of every picture the game loads. Each returns a finished image
// of the size the game expects; main.cpp writes them out under their file names.
namespace mog::art {

sf::Image makeFont();   // font.png, 640 x 7
sf::Image makeEmblem(); // emblem.png, the splash picture

struct StreetLayers {
    sf::Image far;    // decor_arriere.png: opaque, the whole scene
    sf::Image middle; // decor_millieu.png: back kerb and road
    sf::Image near;   // decor_avant.png: front gutter, kerb and holes
};
StreetLayers makeStreet();

sf::Image makeCar();     // voiture.png
sf::Image makePeople();  // personnages.png, five kinds x two steps
sf::Image makeLifebar(); // lifebar.png

sf::Image makeMonsterWalk();                      // monstre.png
sf::Image makeMonsterBackBite();                  // monstre_arriere.png
sf::Image makeMonsterFrontBite();                 // monstre_avant.png
sf::Image makeMonsterBackLurk();                  // monstre_arriere_cache.png
sf::Image makeMonsterFrontLurk();                 // monstre_avant_cache.png
sf::Image makeMenuMonster();                      // menu_monster.png
sf::Image makeIcon(const sf::Image& menuMonster); // icon.png, 64 x 64, window and desktop

// Street geometry shared by the street painter and the preview.
constexpr int streetWidth = 370; // five back-row holes, 74 pixels apart
constexpr int streetHeight = 92;
constexpr int holeWidth = 26;
constexpr int backHoleTop = 53, backHoleHeight = 3;
constexpr int frontHoleTop = 82, frontHoleHeight = 10;
inline int backHoleLeft(int i)
{
    return 6 + 74 * i;
}
inline int frontHoleLeft(int i)
{
    return 43 + 74 * i;
}

} // namespace mog::art
